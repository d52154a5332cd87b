#pragma once
// A sound source the tests steer: it can hold its opening until released or refuse to open, and then
// gives a 440 Hz tone at the pace of a real device, so a recording lasts as long as the test lets it.

#include "platform/m4a_encoder.h"
#include "platform/voice_recorder.h"

#include <QByteArray>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace orvane::test {

struct ToneGate
{
    std::mutex lock;
    std::condition_variable changed;
    bool held = false;
    QString openError;
    int made = 0; // sources asked for

    void hold()
    {
        const std::lock_guard guard(lock);
        held = true;
    }
    void release()
    {
        const std::lock_guard guard(lock);
        held = false;
        changed.notify_all();
    }
};

inline int16_t toneSample(int64_t index)
{
    return int16_t(std::lround(12000 * std::sin(2 * std::numbers::pi * 440 * double(index) / M4aEncoder::sampleRate)));
}

class ToneSource final : public SampleSource
{
public:
    explicit ToneSource(std::shared_ptr<ToneGate> gate) : m_gate(std::move(gate)) {}

    QString open() override
    {
        std::unique_lock guard(m_gate->lock);
        m_gate->changed.wait(guard, [&] { return !m_gate->held; });
        return m_gate->openError;
    }
    QString read(std::span<int16_t> samples) override
    {
        std::this_thread::sleep_for(std::chrono::microseconds(samples.size() * 1'000'000 / M4aEncoder::sampleRate));
        for (int16_t &sample : samples)
            sample = toneSample(m_given++);
        return {};
    }

private:
    std::shared_ptr<ToneGate> m_gate;
    int64_t m_given = 0;
};

inline VoiceRecorder::SourceFactory toneSources(std::shared_ptr<ToneGate> gate)
{
    return [gate] {
        {
            const std::lock_guard guard(gate->lock);
            ++gate->made;
        }
        return std::make_unique<ToneSource>(gate);
    };
}

// A note of `seconds` of tone, encoded at once.
inline QByteArray toneNote(double seconds)
{
    M4aEncoder encoder;
    if (!encoder.open().isEmpty())
        return {};
    std::vector<int16_t> samples(size_t(seconds * M4aEncoder::sampleRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = toneSample(int64_t(i));
    QByteArray file;
    if (!encoder.write(samples).isEmpty() || !encoder.finish(file).isEmpty())
        return {};
    return file;
}

} // namespace orvane::test
