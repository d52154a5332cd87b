// libmpv, loaded on the first use of its API rather than with the program. It brings some two hundred
// libraries of its own (the codecs, the renderer), whose loading alone costs about 36 MiB: a launch that
// never plays anything (the windowless background check, a first frame of the home screen) pays none of
// it. The functions below stand in for libmpv's own and forward to them once the library is loaded.

#include <mpv/client.h>
#include <mpv/render.h>

#include "loaded_library.h"

#include <QLoggingCategory>

#include <dlfcn.h>

namespace {

Q_LOGGING_CATEGORY(lcMpvLibrary, "orvane.mpv")

struct Library
{
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&::mpv_error_string) errorString = nullptr;
    decltype(&::mpv_set_option_string) setOptionString = nullptr;
    decltype(&::mpv_request_log_messages) requestLogMessages = nullptr;
    decltype(&::mpv_set_wakeup_callback) setWakeupCallback = nullptr;
    decltype(&::mpv_observe_property) observeProperty = nullptr;
    decltype(&::mpv_set_property) setProperty = nullptr;
    decltype(&::mpv_set_property_string) setPropertyString = nullptr;
    decltype(&::mpv_get_property) getProperty = nullptr;
    decltype(&::mpv_free) free = nullptr;
    decltype(&::mpv_command) command = nullptr;
    decltype(&::mpv_command_async) commandAsync = nullptr;
    decltype(&::mpv_hook_add) hookAdd = nullptr;
    decltype(&::mpv_hook_continue) hookContinue = nullptr;
    decltype(&::mpv_wait_event) waitEvent = nullptr;
    decltype(&::mpv_render_context_create) renderContextCreate = nullptr;
    decltype(&::mpv_render_context_free) renderContextFree = nullptr;
    decltype(&::mpv_render_context_render) renderContextRender = nullptr;
    decltype(&::mpv_render_context_update) renderContextUpdate = nullptr;
    decltype(&::mpv_render_context_set_update_callback) renderContextSetUpdateCallback = nullptr;
    bool complete = false;
};

template<typename Function>
bool resolve(void *handle, const char *name, Function &function)
{
    // dlsym on the library's own handle finds libmpv's definition, never the one in this file.
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function)
        qCWarning(lcMpvLibrary) << "libmpv lacks" << name;
    return function != nullptr;
}

Library load()
{
    Library library;
    // Kept for the life of the process: libmpv's threads and callbacks run from it.
    void *handle = dlopen(ORVANE_MPV_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qCWarning(lcMpvLibrary) << "libmpv could not be loaded:" << dlerror();
        return library;
    }
    // Every name is looked up, so that the log lists all that are missing.
    bool complete = true;
    complete = resolve(handle, "mpv_create", library.create) && complete;
    complete = resolve(handle, "mpv_initialize", library.initialize) && complete;
    complete = resolve(handle, "mpv_terminate_destroy", library.terminateDestroy) && complete;
    complete = resolve(handle, "mpv_error_string", library.errorString) && complete;
    complete = resolve(handle, "mpv_set_option_string", library.setOptionString) && complete;
    complete = resolve(handle, "mpv_request_log_messages", library.requestLogMessages) && complete;
    complete = resolve(handle, "mpv_set_wakeup_callback", library.setWakeupCallback) && complete;
    complete = resolve(handle, "mpv_observe_property", library.observeProperty) && complete;
    complete = resolve(handle, "mpv_set_property", library.setProperty) && complete;
    complete = resolve(handle, "mpv_set_property_string", library.setPropertyString) && complete;
    complete = resolve(handle, "mpv_get_property", library.getProperty) && complete;
    complete = resolve(handle, "mpv_free", library.free) && complete;
    complete = resolve(handle, "mpv_command", library.command) && complete;
    complete = resolve(handle, "mpv_command_async", library.commandAsync) && complete;
    complete = resolve(handle, "mpv_hook_add", library.hookAdd) && complete;
    complete = resolve(handle, "mpv_hook_continue", library.hookContinue) && complete;
    complete = resolve(handle, "mpv_wait_event", library.waitEvent) && complete;
    complete = resolve(handle, "mpv_render_context_create", library.renderContextCreate) && complete;
    complete = resolve(handle, "mpv_render_context_free", library.renderContextFree) && complete;
    complete = resolve(handle, "mpv_render_context_render", library.renderContextRender) && complete;
    complete = resolve(handle, "mpv_render_context_update", library.renderContextUpdate) && complete;
    complete
        = resolve(handle, "mpv_render_context_set_update_callback", library.renderContextSetUpdateCallback) && complete;
    library.complete = complete;
    return library;
}

// The loaded library, or null when it is missing or incomplete: then no player is ever created, and no
// other function is reached.
const Library *library()
{
    return orvane::loadedOnce<Library, load>();
}

const Library &created()
{
    // Every function but mpv_create and mpv_error_string takes what only a loaded library handed out.
    return *library();
}

} // namespace

namespace orvane {

bool loadMpvLibrary()
{
    return library() != nullptr;
}

} // namespace orvane

extern "C" {

mpv_handle *mpv_create(void)
{
    const Library *loaded = library();
    return loaded ? loaded->create() : nullptr;
}

const char *mpv_error_string(int error)
{
    const Library *loaded = library();
    return loaded ? loaded->errorString(error) : "libmpv is not available";
}

int mpv_initialize(mpv_handle *ctx)
{
    return created().initialize(ctx);
}

void mpv_terminate_destroy(mpv_handle *ctx)
{
    created().terminateDestroy(ctx);
}

int mpv_set_option_string(mpv_handle *ctx, const char *name, const char *data)
{
    return created().setOptionString(ctx, name, data);
}

int mpv_request_log_messages(mpv_handle *ctx, const char *min_level)
{
    return created().requestLogMessages(ctx, min_level);
}

void mpv_set_wakeup_callback(mpv_handle *ctx, void (*cb)(void *d), void *d)
{
    created().setWakeupCallback(ctx, cb, d);
}

int mpv_observe_property(mpv_handle *mpv, uint64_t reply_userdata, const char *name, mpv_format format)
{
    return created().observeProperty(mpv, reply_userdata, name, format);
}

int mpv_set_property(mpv_handle *ctx, const char *name, mpv_format format, void *data)
{
    return created().setProperty(ctx, name, format, data);
}

int mpv_set_property_string(mpv_handle *ctx, const char *name, const char *data)
{
    return created().setPropertyString(ctx, name, data);
}

int mpv_get_property(mpv_handle *ctx, const char *name, mpv_format format, void *data)
{
    return created().getProperty(ctx, name, format, data);
}

void mpv_free(void *data)
{
    created().free(data);
}

int mpv_command(mpv_handle *ctx, const char **args)
{
    return created().command(ctx, args);
}

int mpv_command_async(mpv_handle *ctx, uint64_t reply_userdata, const char **args)
{
    return created().commandAsync(ctx, reply_userdata, args);
}

int mpv_hook_add(mpv_handle *ctx, uint64_t reply_userdata, const char *name, int priority)
{
    return created().hookAdd(ctx, reply_userdata, name, priority);
}

int mpv_hook_continue(mpv_handle *ctx, uint64_t id)
{
    return created().hookContinue(ctx, id);
}

mpv_event *mpv_wait_event(mpv_handle *ctx, double timeout)
{
    return created().waitEvent(ctx, timeout);
}

int mpv_render_context_create(mpv_render_context **res, mpv_handle *mpv, mpv_render_param *params)
{
    return created().renderContextCreate(res, mpv, params);
}

void mpv_render_context_free(mpv_render_context *ctx)
{
    created().renderContextFree(ctx);
}

int mpv_render_context_render(mpv_render_context *ctx, mpv_render_param *params)
{
    return created().renderContextRender(ctx, params);
}

uint64_t mpv_render_context_update(mpv_render_context *ctx)
{
    return created().renderContextUpdate(ctx);
}

void mpv_render_context_set_update_callback(mpv_render_context *ctx, mpv_render_update_fn callback, void *callback_ctx)
{
    created().renderContextSetUpdateCallback(ctx, callback, callback_ctx);
}

} // extern "C"
