// The sound server's client library and the codec libraries, loaded when a voice note is first recorded
// rather than with the program. The codecs bring about a hundred libraries of their own, whose loading
// and whose symbols, searched by every later load (the GL driver's among them), a launch would otherwise
// pay for before its first frame. The functions below stand in for the libraries' own and forward to
// them once they are loaded; until then, and when they are missing, each fails as the library's own does
// for want of memory or a device.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
#include <pulse/error.h>
#include <pulse/simple.h>
}

#include "loaded_library.h"

#include <QLoggingCategory>

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>

namespace {

Q_LOGGING_CATEGORY(lcCodecLibrary, "orvane.voice")

// Each function as the library names it, found through the muxer's library (which needs the codecs' and
// the utilities') or the sound server's simple client (which needs the client's).
#define ORVANE_CODEC_FUNCTIONS(X)                                                                                      \
    X(av_strerror)                                                                                                     \
    X(av_malloc)                                                                                                       \
    X(av_free)                                                                                                         \
    X(av_freep)                                                                                                        \
    X(av_frame_alloc)                                                                                                  \
    X(av_frame_free)                                                                                                   \
    X(av_frame_get_buffer)                                                                                             \
    X(av_frame_make_writable)                                                                                          \
    X(av_channel_layout_default)                                                                                       \
    X(av_channel_layout_copy)                                                                                          \
    X(av_packet_alloc)                                                                                                 \
    X(av_packet_free)                                                                                                  \
    X(av_packet_rescale_ts)                                                                                            \
    X(avcodec_find_encoder)                                                                                            \
    X(avcodec_alloc_context3)                                                                                          \
    X(avcodec_free_context)                                                                                            \
    X(avcodec_open2)                                                                                                   \
    X(avcodec_parameters_from_context)                                                                                 \
    X(avcodec_send_frame)                                                                                              \
    X(avcodec_receive_packet)                                                                                          \
    X(avformat_alloc_output_context2)                                                                                  \
    X(avformat_free_context)                                                                                           \
    X(avformat_new_stream)                                                                                             \
    X(avformat_write_header)                                                                                           \
    X(av_interleaved_write_frame)                                                                                      \
    X(av_write_trailer)                                                                                                \
    X(avio_alloc_context)                                                                                              \
    X(avio_context_free)                                                                                               \
    X(avio_flush)
#define ORVANE_SOUND_FUNCTIONS(X)                                                                                      \
    X(pa_simple_new)                                                                                                   \
    X(pa_simple_read)                                                                                                  \
    X(pa_simple_free)                                                                                                  \
    X(pa_strerror)

struct Library
{
// Taking each type from the library's header keeps the pointer in step with the declared
// signature. The members bear the same names as the global functions, hence the "::", which picks
// the declaration outside the struct.
#define ORVANE_POINTER(name) decltype(&::name) name = nullptr;
    ORVANE_CODEC_FUNCTIONS(ORVANE_POINTER)
    ORVANE_SOUND_FUNCTIONS(ORVANE_POINTER)
#undef ORVANE_POINTER
    bool complete = false;
};

// Looks up one function and stores it with the type of the field it is given. A null handle is
// treated like a missing symbol, so after a failed open each name of that library is logged and
// its pointer stays null.
template<typename Function>
bool resolve(void *handle, const char *name, Function &function)
{
    // dlsym on a library's own handle searches it and what it needs, never this file.
    function = handle ? reinterpret_cast<Function>(dlsym(handle, name)) : nullptr;
    if (!function)
        qCWarning(lcCodecLibrary) << "the voice libraries lack" << name;
    return function != nullptr;
}

// RTLD_NOW makes a library with unresolved symbols fail here rather than at some later call in the
// middle of a recording. RTLD_LOCAL keeps its symbols out of the scope that later loads search. On
// failure the result is null, which resolve accepts.
void *open(const char *name)
{
    // Kept for the life of the process: a recording's thread may still run in them.
    void *handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        qCWarning(lcCodecLibrary) << "could not load" << name << dlerror();
    return handle;
}

// Opens both libraries and fills the whole table. The result is all or nothing: with the codecs
// present but the sound client missing, complete ends up false, although the codec pointers are
// set.
Library load()
{
    Library library;
    void *codecs = open(ORVANE_CODEC_LIBRARY);
    void *sound = open(ORVANE_SOUND_LIBRARY);
    // Every name is looked up, so that the log lists all that are missing.
    bool complete = true;
// The call to resolve stands left of "&&" so that it runs even after an earlier miss; the other
// way round, the first miss would skip the remaining lookups. For av_malloc the line becomes
// resolve(codecs, "av_malloc", library.av_malloc).
#define ORVANE_RESOLVE(handle, name) complete = resolve(handle, #name, library.name) && complete;
#define ORVANE_RESOLVE_CODEC(name) ORVANE_RESOLVE(codecs, name)
#define ORVANE_RESOLVE_SOUND(name) ORVANE_RESOLVE(sound, name)
    ORVANE_CODEC_FUNCTIONS(ORVANE_RESOLVE_CODEC)
    ORVANE_SOUND_FUNCTIONS(ORVANE_RESOLVE_SOUND)
#undef ORVANE_RESOLVE_SOUND
#undef ORVANE_RESOLVE_CODEC
#undef ORVANE_RESOLVE
    library.complete = complete;
    return library;
}

// The loaded libraries, or null when any function is missing. Loaded on the first call, from whichever
// thread makes it: a recording's own.
const Library *library()
{
    return orvane::loadedOnce<Library, load>();
}

// An array with static storage, since pa_strerror hands out a pointer to it that the caller may
// keep.
constexpr char unavailable[] = "the sound and codec libraries are not available";

} // namespace

#define ORVANE_FORWARD(name, fallback, ...)                                                                            \
    const Library *loaded = library();                                                                                 \
    return loaded ? loaded->name(__VA_ARGS__) : fallback

extern "C" {

// Written out rather than forwarded by the macro, because the fallback has to fill the caller's
// buffer as well as return a value.
int av_strerror(int errnum, char *errbuf, size_t errbuf_size)
{
    const Library *loaded = library();
    if (loaded)
        return loaded->av_strerror(errnum, errbuf, errbuf_size);
    // snprintf cuts the text to the buffer and ends it with a null character; with a size of 0 it
    // writes nothing.
    std::snprintf(errbuf, errbuf_size, "%s", unavailable);
    // Zero is what the library returns when it has found a description, so the text above is taken
    // as a valid one.
    return 0;
}

void *av_malloc(size_t size)
{
    // Null is also the library's answer when memory runs out, so a caller's usual check covers
    // both cases.
    ORVANE_FORWARD(av_malloc, nullptr, size);
}

void av_free(void *ptr)
{
    // The fallback may do nothing: av_malloc's own fallback gives out no memory that would need
    // freeing.
    ORVANE_FORWARD(av_free, void(), ptr);
}

void av_freep(void *ptr)
{
    // The library also sets the caller's pointer to null; the fallback leaves it as it is.
    ORVANE_FORWARD(av_freep, void(), ptr);
}

AVFrame *av_frame_alloc(void)
{
    ORVANE_FORWARD(av_frame_alloc, nullptr);
}

void av_frame_free(AVFrame **frame)
{
    // Takes the address of the caller's pointer, which the library clears after freeing the frame.
    // The fallback does not touch it.
    ORVANE_FORWARD(av_frame_free, void(), frame);
}

int av_frame_get_buffer(AVFrame *frame, int align)
{
    ORVANE_FORWARD(av_frame_get_buffer, AVERROR(ENOSYS), frame, align);
}

int av_frame_make_writable(AVFrame *frame)
{
    ORVANE_FORWARD(av_frame_make_writable, AVERROR(ENOSYS), frame);
}

void av_channel_layout_default(AVChannelLayout *ch_layout, int nb_channels)
{
    // There is no status to return, so a caller cannot tell from this call that the fallback left
    // the layout unchanged.
    ORVANE_FORWARD(av_channel_layout_default, void(), ch_layout, nb_channels);
}

int av_channel_layout_copy(AVChannelLayout *dst, const AVChannelLayout *src)
{
    ORVANE_FORWARD(av_channel_layout_copy, AVERROR(ENOSYS), dst, src);
}

AVPacket *av_packet_alloc(void)
{
    ORVANE_FORWARD(av_packet_alloc, nullptr);
}

void av_packet_free(AVPacket **pkt)
{
    ORVANE_FORWARD(av_packet_free, void(), pkt);
}

void av_packet_rescale_ts(AVPacket *pkt, AVRational tb_src, AVRational tb_dst)
{
    // The fallback leaves the packet's timestamps in the source time base.
    ORVANE_FORWARD(av_packet_rescale_ts, void(), pkt, tb_src, tb_dst);
}

const AVCodec *avcodec_find_encoder(enum AVCodecID id)
{
    // Null is how the library says that it has no encoder for this id, so a missing library looks
    // like a missing codec.
    ORVANE_FORWARD(avcodec_find_encoder, nullptr, id);
}

AVCodecContext *avcodec_alloc_context3(const AVCodec *codec)
{
    ORVANE_FORWARD(avcodec_alloc_context3, nullptr, codec);
}

void avcodec_free_context(AVCodecContext **avctx)
{
    ORVANE_FORWARD(avcodec_free_context, void(), avctx);
}

int avcodec_open2(AVCodecContext *avctx, const AVCodec *codec, AVDictionary **options)
{
    ORVANE_FORWARD(avcodec_open2, AVERROR(ENOSYS), avctx, codec, options);
}

int avcodec_parameters_from_context(AVCodecParameters *par, const AVCodecContext *codec)
{
    ORVANE_FORWARD(avcodec_parameters_from_context, AVERROR(ENOSYS), par, codec);
}

int avcodec_send_frame(AVCodecContext *avctx, const AVFrame *frame)
{
    ORVANE_FORWARD(avcodec_send_frame, AVERROR(ENOSYS), avctx, frame);
}

int avcodec_receive_packet(AVCodecContext *avctx, AVPacket *avpkt)
{
    // ENOSYS differs from EAGAIN and AVERROR_EOF, which the library uses for "needs more input"
    // and "fully drained". A loop that collects packets can therefore tell this failure from a
    // normal end.
    ORVANE_FORWARD(avcodec_receive_packet, AVERROR(ENOSYS), avctx, avpkt);
}

int avformat_alloc_output_context2(AVFormatContext **ctx, const AVOutputFormat *oformat, const char *format_name,
                                   const char *filename)
{
    // The fallback does not write *ctx, so the caller has to go by the status and not by the
    // pointer.
    ORVANE_FORWARD(avformat_alloc_output_context2, AVERROR(ENOSYS), ctx, oformat, format_name, filename);
}

void avformat_free_context(AVFormatContext *s)
{
    ORVANE_FORWARD(avformat_free_context, void(), s);
}

AVStream *avformat_new_stream(AVFormatContext *s, const AVCodec *c)
{
    // A stream made by the library belongs to its format context and is freed with it; null means
    // that none was added.
    ORVANE_FORWARD(avformat_new_stream, nullptr, s, c);
}

int avformat_write_header(AVFormatContext *s, AVDictionary **options)
{
    ORVANE_FORWARD(avformat_write_header, AVERROR(ENOSYS), s, options);
}

int av_interleaved_write_frame(AVFormatContext *s, AVPacket *pkt)
{
    // The library takes over the packet's reference, even when writing fails. The fallback leaves
    // the packet untouched, so it still belongs to the caller.
    ORVANE_FORWARD(av_interleaved_write_frame, AVERROR(ENOSYS), s, pkt);
}

int av_write_trailer(AVFormatContext *s)
{
    ORVANE_FORWARD(av_write_trailer, AVERROR(ENOSYS), s);
}

AVIOContext *avio_alloc_context(unsigned char *buffer, int buffer_size, int write_flag, void *opaque,
                                int (*read_packet)(void *opaque, uint8_t *buf, int buf_size),
                                int (*write_packet)(void *opaque, uint8_t *buf, int buf_size),
                                int64_t (*seek)(void *opaque, int64_t offset, int whence))
{
    // When this returns null, the buffer has not been taken over and is still the caller's to
    // free.
    ORVANE_FORWARD(avio_alloc_context, nullptr, buffer, buffer_size, write_flag, opaque, read_packet, write_packet,
                   seek);
}

void avio_context_free(AVIOContext **s)
{
    // The library frees the context but not the buffer it was given, which needs a free of its
    // own.
    ORVANE_FORWARD(avio_context_free, void(), s);
}

void avio_flush(AVIOContext *s)
{
    ORVANE_FORWARD(avio_flush, void(), s);
}

pa_simple *pa_simple_new(const char *server, const char *name, pa_stream_direction_t dir, const char *dev,
                         const char *stream_name, const pa_sample_spec *ss, const pa_channel_map *map,
                         const pa_buffer_attr *attr, int *error)
{
    // Written out because failure is reported in two places, the null result and the error code.
    const Library *loaded = library();
    if (loaded)
        return loaded->pa_simple_new(server, name, dir, dev, stream_name, ss, map, attr, error);
    // The library lets callers pass null for the error, so it is checked before the write. Passing
    // this code on to pa_strerror below gives the text about missing libraries.
    if (error)
        *error = PA_ERR_NOTSUPPORTED;
    return nullptr;
}

int pa_simple_read(pa_simple *s, void *data, size_t bytes, int *error)
{
    // The library too reports failure with a negative result. The fallback leaves *error
    // unwritten.
    ORVANE_FORWARD(pa_simple_read, -1, s, data, bytes, error);
}

void pa_simple_free(pa_simple *s)
{
    ORVANE_FORWARD(pa_simple_free, void(), s);
}

const char *pa_strerror(int error)
{
    // Both branches return text that the caller must not free.
    ORVANE_FORWARD(pa_strerror, unavailable, error);
}

} // extern "C"
