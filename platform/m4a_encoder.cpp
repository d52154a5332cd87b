/*
 * Turns 16-bit samples into a complete MPEG-4 file held in a byte array, using FFmpeg for both the
 * encoding and the muxing. Samples are scaled to float and queue in m_pending until a whole frame
 * is there; encodeFrame() sends it to the encoder, and drain() moves the packets that come out
 * into the muxer, which writes through the callbacks of MemoryFile. The calls must come as open(),
 * any number of write(), then finish(), which flushes both stages and gives the bytes away. Each
 * step returns an empty text to go on, or a message that stops the chain.
 */
#include "m4a_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
}

#include <algorithm>
#include <cstring>

namespace orvane {

namespace {

QString describe(const char *step, int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromUtf8(text));
}

// The muxer's output: a growing buffer it may seek back into to fill in sizes.
struct MemoryFile
{
    QByteArray bytes;
    int64_t position = 0;

    // Writes at the current position, which after a seek may lie inside the bytes already there:
    // these are overwritten, and the buffer grows only by what goes past its end. With 100 bytes
    // held and the position at 90, a write of 20 resizes to 110.
    static int write(void *opaque, uint8_t *data, int size)
    {
        auto *file = static_cast<MemoryFile *>(opaque);
        const int64_t end = file->position + size;
        if (end > file->bytes.size())
            file->bytes.resize(end);
        std::memcpy(file->bytes.data() + file->position, data, size_t(size));
        file->position = end;
        return size;
    }

    static int64_t seek(void *opaque, int64_t offset, int whence)
    {
        auto *file = static_cast<MemoryFile *>(opaque);
        // A size query is answered without moving the position; the muxer's next write must still
        // land where it was.
        if (whence & AVSEEK_SIZE)
            return file->bytes.size();
        int64_t target = offset;
        // AVSEEK_FORCE is a flag that may be added to whence, so it is masked out before
        // comparing. What matches neither case counts from the start.
        if ((whence & ~AVSEEK_FORCE) == SEEK_CUR)
            target = file->position + offset;
        else if ((whence & ~AVSEEK_FORCE) == SEEK_END)
            target = file->bytes.size() + offset;
        if (target < 0)
            return AVERROR(EINVAL);
        file->position = target;
        return target;
    }
};

constexpr int ioBufferBytes = 64 * 1024;

} // namespace

// Owns every FFmpeg object of one encoding. The I/O context holds the address of `file`, so a
// Codec must stay where it was allocated; moving the unique_ptr that owns it is fine, as that
// leaves the object in place.
struct M4aEncoder::Codec
{
    MemoryFile file;
    AVCodecContext *encoder = nullptr;
    AVFormatContext *format = nullptr;
    AVIOContext *io = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    bool headerWritten = false;

    ~Codec()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&encoder);
        if (format)
            avformat_free_context(format);
        // With custom I/O the format context does not free its pb, so it is freed here, after the
        // format that refers to it. The buffer is taken from io->buffer because FFmpeg may have
        // replaced the one given at allocation.
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
};

// Defined here rather than in the header because destroying the unique_ptr needs the complete
// Codec type.
M4aEncoder::M4aEncoder() = default;
M4aEncoder::~M4aEncoder() = default;

// Builds everything in a local Codec and installs it in m_codec only at the end, so an early
// return frees what was made and leaves the members as they were.
QString M4aEncoder::open()
{
    auto codec = std::make_unique<Codec>();
    const AVCodec *aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!aac)
        return QStringLiteral("no AAC encoder is available");
    codec->encoder = avcodec_alloc_context3(aac);
    codec->frame = av_frame_alloc();
    codec->packet = av_packet_alloc();
    if (!codec->encoder || !codec->frame || !codec->packet)
        return QStringLiteral("out of memory for the AAC encoder");
    AVCodecContext *encoder = codec->encoder;
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder->sample_rate = sampleRate;
    encoder->bit_rate = bitRate;
    encoder->time_base = {1, sampleRate};
    av_channel_layout_default(&encoder->ch_layout, channels);

    if (const int error = avformat_alloc_output_context2(&codec->format, nullptr, "mp4", nullptr); error < 0)
        return describe("the MPEG-4 muxer", error);
    // Must be decided before avcodec_open2(), which then puts the codec's setup data in extradata
    // for the file's header instead of into the stream.
    if (codec->format->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int error = avcodec_open2(encoder, aac, nullptr); error < 0)
        return describe("the AAC encoder", error);

    // The buffer has to come from av_malloc(), since FFmpeg may free or reallocate it. Until the
    // I/O context exists nobody else owns it, hence the av_free() on failure, which accepts null.
    auto *buffer = static_cast<unsigned char *>(av_malloc(ioBufferBytes));
    codec->io = buffer
        ? avio_alloc_context(buffer, ioBufferBytes, 1, &codec->file, nullptr, &MemoryFile::write, &MemoryFile::seek)
        : nullptr;
    if (!codec->io) {
        av_free(buffer);
        return QStringLiteral("out of memory for the MPEG-4 muxer");
    }
    codec->format->pb = codec->io;
    codec->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    codec->stream = avformat_new_stream(codec->format, nullptr);
    if (!codec->stream)
        return QStringLiteral("out of memory for the MPEG-4 muxer");
    codec->stream->time_base = encoder->time_base;
    if (const int error = avcodec_parameters_from_context(codec->stream->codecpar, encoder); error < 0)
        return describe("the audio stream", error);
    if (const int error = avformat_write_header(codec->format, nullptr); error < 0)
        return describe("the MPEG-4 header", error);
    codec->headerWritten = true;

    codec->frame->format = encoder->sample_fmt;
    codec->frame->sample_rate = sampleRate;
    // frame_size is set by avcodec_open2(), so the frame can be sized and its buffer allocated
    // only after that call.
    codec->frame->nb_samples = encoder->frame_size;
    av_channel_layout_copy(&codec->frame->ch_layout, &encoder->ch_layout);
    if (const int error = av_frame_get_buffer(codec->frame, 0); error < 0)
        return describe("the audio frame", error);
    m_codec = std::move(codec);
    m_pending.clear();
    m_samples = 0;
    m_encoded = 0;
    return {};
}

QString M4aEncoder::write(std::span<const int16_t> samples)
{
    if (!m_codec)
        return QStringLiteral("the encoder is not open");
    // Maps the 16-bit range to -1.0 up to just under 1.0: -32768 becomes -1.0 and 16384 becomes
    // 0.5.
    constexpr float fullScale = 32768.0F;
    for (const int16_t sample : samples)
        m_pending.push_back(float(sample) / fullScale);
    m_samples += int64_t(samples.size());
    // Leaves less than one frame pending. With a frame size of 1024, 2500 queued samples give two
    // frames and 452 stay for the next call or for finish().
    while (m_pending.size() >= size_t(m_codec->encoder->frame_size)) {
        if (QString error = encodeFrame(false); !error.isEmpty())
            return error;
    }
    return {};
}

QString M4aEncoder::encodeFrame(bool last)
{
    AVFrame *frame = m_codec->frame;
    // The encoder may still hold a reference to the buffer sent last time; this gives the frame a
    // buffer of its own before the samples are overwritten.
    if (const int error = av_frame_make_writable(frame); error < 0)
        return describe("the audio frame", error);
    const int frameSize = m_codec->encoder->frame_size;
    const int count = std::min(int(m_pending.size()), frameSize);
    auto *out = reinterpret_cast<float *>(frame->data[0]);
    std::copy_n(m_pending.begin(), count, out);
    // The encoder takes whole frames only: a short last one is filled with silence and its length kept
    // by the file's edit list, through the frame's real sample count where the encoder allows it.
    std::fill(out + count, out + frameSize, 0.0F);
    frame->nb_samples
        = last && (m_codec->encoder->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) ? count : frameSize;
    // The time base is one tick per sample, so the count of samples sent before is the time stamp:
    // 0, 1024, 2048 for frames of 1024.
    frame->pts = m_encoded;
    m_encoded += count;
    m_pending.erase(m_pending.begin(), m_pending.begin() + count);
    if (const int error = avcodec_send_frame(m_codec->encoder, frame); error < 0)
        return describe("AAC encoding", error);
    return drain();
}

QString M4aEncoder::drain()
{
    AVPacket *packet = m_codec->packet;
    for (;;) {
        const int received = avcodec_receive_packet(m_codec->encoder, packet);
        // Both are normal ends: EAGAIN means the encoder wants another frame first, EOF that it
        // has been flushed and has nothing left.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return {};
        if (received < 0)
            return describe("AAC encoding", received);
        // avformat_write_header() may have replaced the time base proposed for the stream, so the
        // stamps are converted from the encoder's to the one now in force.
        av_packet_rescale_ts(packet, m_codec->encoder->time_base, m_codec->stream->time_base);
        packet->stream_index = m_codec->stream->index;
        if (const int error = av_interleaved_write_frame(m_codec->format, packet); error < 0)
            return describe("MPEG-4 writing", error);
    }
}

QString M4aEncoder::finish(QByteArray &file)
{
    if (!m_codec)
        return QStringLiteral("the encoder is not open");
    if (!m_pending.empty()) {
        if (QString error = encodeFrame(true); !error.isEmpty())
            return error;
    }
    // A null frame tells the encoder that no more input comes, so that the drain() below also gets
    // the packets it was holding back. The trailer can be written only after these.
    if (const int error = avcodec_send_frame(m_codec->encoder, nullptr); error < 0)
        return describe("AAC encoding", error);
    if (QString error = drain(); !error.isEmpty())
        return error;
    if (const int error = av_write_trailer(m_codec->format); error < 0)
        return describe("the MPEG-4 index", error);
    // Pushes what still sits in the I/O buffer into MemoryFile; without it the bytes moved out
    // next could lack their tail. The reset afterwards makes write() and finish() refuse until
    // open() is called again.
    avio_flush(m_codec->io);
    file = std::move(m_codec->file.bytes);
    m_codec.reset();
    return {};
}

} // namespace orvane
