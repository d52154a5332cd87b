// The desktop's default audio source, read through PulseAudio's simple API. PipeWire's pulse server
// answers the same protocol, so this covers both desktops' sound servers.

#include "voice_recorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

namespace orvane {

namespace {

constexpr uint32_t sampleRate = 44100;

class PulseSource final : public SampleSource
{
public:
    ~PulseSource() override
    {
        if (m_stream)
            pa_simple_free(m_stream);
    }

    QString open() override
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, sampleRate, 1};
        // Small fragments: the recorder looks at its stop flag between reads.
        pa_buffer_attr attributes{};
        attributes.maxlength = uint32_t(-1);
        attributes.fragsize = uint32_t(VoiceRecorder::chunkSamples * sizeof(int16_t));
        int error = 0;
        m_stream = pa_simple_new(nullptr, "Orvane", PA_STREAM_RECORD, nullptr, "Voice note", &spec, nullptr,
                                 &attributes, &error);
        if (!m_stream)
            return QStringLiteral("No sound server to record from: %1").arg(QString::fromUtf8(pa_strerror(error)));
        return {};
    }

    QString read(std::span<int16_t> samples) override
    {
        int error = 0;
        if (pa_simple_read(m_stream, samples.data(), samples.size_bytes(), &error) < 0)
            return QStringLiteral("Recording failed: %1").arg(QString::fromUtf8(pa_strerror(error)));
        return {};
    }

private:
    pa_simple *m_stream = nullptr;
};

} // namespace

std::unique_ptr<SampleSource> desktopAudioSource()
{
    return std::make_unique<PulseSource>();
}

} // namespace orvane
