#pragma once
// Encodes 16-bit mono samples at 44,100 Hz into an MPEG-4 audio file with AAC, held in memory: the form
// in which a voice note is sent. The file is muxed into a seekable buffer, so that the index can be
// written at the end as a player expects it, and nothing touches the disk.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace orvane {

class M4aEncoder
{
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 1;
    // The AAC encoder's best setting for one voice channel; more adds size, not clarity.
    static constexpr int64_t bitRate = 128'000;

    M4aEncoder();
    ~M4aEncoder();
    M4aEncoder(const M4aEncoder &) = delete;
    M4aEncoder &operator=(const M4aEncoder &) = delete;

    // Sets up the encoder and the file's header; an empty text on success, else what failed.
    QString open();
    // Takes the next samples in; an empty text on success. They are encoded a frame at a time.
    QString write(std::span<const int16_t> samples);
    // Encodes what is left, closes the file and hands it over; an empty text on success.
    QString finish(QByteArray &file);

    // The samples taken in so far.
    int64_t samples() const { return m_samples; }

private:
    struct Codec;
    QString encodeFrame(bool last);
    QString drain();

    std::unique_ptr<Codec> m_codec;
    std::vector<float> m_pending; // samples waiting for a whole frame
    int64_t m_samples = 0;
    int64_t m_encoded = 0; // samples handed to the encoder, the next frame's time stamp
};

} // namespace orvane
