#pragma once
// FFmpeg's libraries, opened when the first video plays rather than linked: linked, they and the
// hundred libraries they pull in cost every launch some 30 ms of loading and their pages in memory,
// for a few cut-scenes. The entry points are taken by name from the versions the game was built with.

#include <memory>
#include <span>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace sdl {

class FfmpegLibrary {
  public:
    // The libraries the game was built against, or nothing (and why in `error`) when one is missing.
    static std::shared_ptr<const FfmpegLibrary> open(std::string& error);
    // The same from the libraries named, in the order they are to be opened (those needed first).
    static std::shared_ptr<const FfmpegLibrary> open(std::span<const std::string> files, std::string& error);

    FfmpegLibrary(const FfmpegLibrary&) = delete;
    FfmpegLibrary& operator=(const FfmpegLibrary&) = delete;
    ~FfmpegLibrary();

    decltype(&::avformat_open_input) avformat_open_input = nullptr;
    decltype(&::avformat_close_input) avformat_close_input = nullptr;
    decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
    decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
    decltype(&::av_read_frame) av_read_frame = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::av_packet_unref) av_packet_unref = nullptr;
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    decltype(&::sws_getCachedContext) sws_getCachedContext = nullptr;
    decltype(&::sws_freeContext) sws_freeContext = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;

  private:
    FfmpegLibrary() = default;
    std::vector<void*> handles_;  // dlopen handles, closed in reverse order
};

}  // namespace sdl
