/*
 * Opens FFmpeg's shared libraries with dlopen and fills a table of function pointers from them by
 * name. The first open() builds the file names from the major versions in FFmpeg's headers and
 * passes them to the second, which does the loading. The result is whole or nothing: a library
 * that will not open, or a name that is not found, gives null with the reason in `error`. The
 * handles close when the table's last owner lets go.
 */
#include "backends/sdl/ffmpeg_library.h"

#include <dlfcn.h>

#include <array>

extern "C" {
#include <libavutil/macros.h>
}

namespace sdl {

namespace {

// Name "x" with major "3" gives "libx.so.3". The major must match the headers, since the entry
// points are called with the headers' types.
std::string soname(const char* name, const char* major) {
    return std::string("lib") + name + ".so." + major;
}

}  // namespace

FfmpegLibrary::~FfmpegLibrary() {
    // The last one opened is closed first, so a library goes before those it needs.
    for (auto handle = handles_.rbegin(); handle != handles_.rend(); ++handle) dlclose(*handle);
}

std::shared_ptr<const FfmpegLibrary> FfmpegLibrary::open(std::string& error) {
    const std::array<std::string, 4> files = {
        soname("avutil", AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)),
        soname("swscale", AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)),
        soname("avcodec", AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)),
        soname("avformat", AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)),
    };
    return open(files, error);
}

std::shared_ptr<const FfmpegLibrary> FfmpegLibrary::open(std::span<const std::string> files,
                                                         std::string& error) {
    // The private constructor rules out make_shared. From here on, an early return also closes the
    // handles gathered so far.
    std::shared_ptr<FfmpegLibrary> library(new FfmpegLibrary());
    for (const std::string& file : files) {
        // They stay mapped once opened: an unload would take code that FFmpeg's own threads and
        // statics may still point into.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle) {
            const char* why = dlerror();
            error = why ? why : file + " cannot be opened";
            return nullptr;
        }
        library->handles_.push_back(handle);
    }
    // Each entry point from whichever of the libraries has it.
    bool complete = true;
    const auto take = [&](const char* name, auto& entry) {
        for (void* handle : library->handles_)
            if (void* found = dlsym(handle, name)) {
                entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(found);
                return;
            }
        // Only the first missing name is reported; the remaining lookups leave `error` alone.
        if (complete) error = std::string("FFmpeg has no ") + name;
        complete = false;
    };
    FfmpegLibrary& l = *library;
    take("avformat_open_input", l.avformat_open_input);
    take("avformat_close_input", l.avformat_close_input);
    take("avformat_find_stream_info", l.avformat_find_stream_info);
    take("av_find_best_stream", l.av_find_best_stream);
    take("av_read_frame", l.av_read_frame);
    take("avcodec_alloc_context3", l.avcodec_alloc_context3);
    take("avcodec_free_context", l.avcodec_free_context);
    take("avcodec_parameters_to_context", l.avcodec_parameters_to_context);
    take("avcodec_open2", l.avcodec_open2);
    take("avcodec_send_packet", l.avcodec_send_packet);
    take("avcodec_receive_frame", l.avcodec_receive_frame);
    take("av_packet_alloc", l.av_packet_alloc);
    take("av_packet_free", l.av_packet_free);
    take("av_packet_unref", l.av_packet_unref);
    take("av_frame_alloc", l.av_frame_alloc);
    take("av_frame_free", l.av_frame_free);
    take("sws_getCachedContext", l.sws_getCachedContext);
    take("sws_freeContext", l.sws_freeContext);
    take("sws_scale", l.sws_scale);
    if (!complete) return nullptr;
    return library;
}

}  // namespace sdl
