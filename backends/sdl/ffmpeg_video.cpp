/*
 * Plays the picture of a video file by decoding it as a clock moves forward. The video system
 * finds the file, opens the FFmpeg libraries on the first request and shares them with each
 * decoder it makes. A decoder must pass openFile() before advance() is called. From then on
 * advance() adds to the clock, pulls frames through decodeNext() and has convert() write those
 * that are due into one RGBA buffer, which frame() lends out. One decoded frame at most waits for
 * its time.
 */
#include "backends/sdl/ffmpeg_video.h"

#include "backends/sdl/ffmpeg_library.h"
#include "engine/core/log.h"
#include "engine/resources/asset_path.h"

namespace sdl {

namespace {

// Deleters that free through the opened library, which each holds on to.
struct FormatCloser {
    const FfmpegLibrary* ff;
    // FFmpeg's free functions of this shape take the pointer's address and null it; here that
    // touches only the parameter, as unique_ptr has already given the object up.
    void operator()(AVFormatContext* f) const { ff->avformat_close_input(&f); }
};
struct CodecFreer {
    const FfmpegLibrary* ff;
    void operator()(AVCodecContext* c) const { ff->avcodec_free_context(&c); }
};
struct FrameFreer {
    const FfmpegLibrary* ff;
    void operator()(AVFrame* f) const { ff->av_frame_free(&f); }
};
struct PacketFreer {
    const FfmpegLibrary* ff;
    void operator()(AVPacket* p) const { ff->av_packet_free(&p); }
};
struct ScaleFreer {
    const FfmpegLibrary* ff;
    void operator()(SwsContext* s) const { ff->sws_freeContext(s); }
};

class FfmpegDecoder final : public engine::VideoDecoder {
  public:
    explicit FfmpegDecoder(std::shared_ptr<const FfmpegLibrary> library) : library_(std::move(library)) {}

    bool openFile(const std::string& file) {
        const FfmpegLibrary& ff = *library_;
        AVFormatContext* raw = nullptr;
        if (ff.avformat_open_input(&raw, file.c_str(), nullptr, nullptr) != 0) return false;
        // Owned only after success: on failure avformat_open_input frees the context itself.
        format_.reset(raw);
        if (ff.avformat_find_stream_info(format_.get(), nullptr) < 0) return false;
        const AVCodec* codec = nullptr;
        stream_ = ff.av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (stream_ < 0 || !codec) return false;
        codec_.reset(ff.avcodec_alloc_context3(codec));
        if (!codec_ ||
            ff.avcodec_parameters_to_context(codec_.get(), format_->streams[stream_]->codecpar) < 0)
            return false;
        if (ff.avcodec_open2(codec_.get(), codec, nullptr) < 0) return false;
        timeBase_ = av_q2d(format_->streams[stream_]->time_base);
        // The container counts in microseconds, so 12500000 becomes 12.5 s; an unknown duration
        // stays 0.
        if (format_->duration > 0) duration_ = static_cast<double>(format_->duration) / AV_TIME_BASE;
        decoded_.reset(ff.av_frame_alloc());
        packet_.reset(ff.av_packet_alloc());
        frame_.width = codec_->width;
        frame_.height = codec_->height;
        // Four bytes a pixel, so 640x360 takes 921600 bytes. The size stays fixed for the whole
        // video, and convert() scales to it.
        frame_.rgba.assign(static_cast<std::size_t>(frame_.width) * frame_.height * 4, 0);
        return decoded_ && packet_ && frame_.width > 0 && frame_.height > 0;
    }

    // Returns whether a new picture was taken up. With frames at 0.00, 0.04, 0.08 and 0.12 s and
    // the clock moved from 0 to 0.10, those at 0.04 and 0.08 are converted in turn, the later
    // overwriting the earlier, and 0.12 stays pending for a later call.
    bool advance(double seconds) override {
        clock_ += seconds;
        bool changed = false;
        // Show the last frame whose time has come; decode no further ahead than one frame.
        while (!finished_) {
            if (pendingValid_) {
                if (pendingTime_ > clock_) break;
                // This has to come before the next decodeNext(), which reuses `decoded_` and would
                // lose the waiting picture.
                convert();
                pendingValid_ = false;
                changed = true;
            }
            if (!decodeNext()) {
                finished_ = true;
            }
        }
        return changed;
    }
    bool isFinished() const override { return finished_ && !pendingValid_; }
    const engine::PixelFrame& frame() const override { return frame_; }
    double duration() const override { return duration_; }

  private:
    // Leaves the next picture in `decoded_` and its time in `pendingTime_`, or returns false when
    // no more will come. The decoder is asked for a frame before it is fed, because one packet may
    // yield none or several.
    bool decodeNext() {
        const FfmpegLibrary& ff = *library_;
        for (;;) {
            const int got = ff.avcodec_receive_frame(codec_.get(), decoded_.get());
            if (got == 0) {
                const auto pts = decoded_->best_effort_timestamp;
                // Timestamps count in units of the stream's time base: 50 at 1/25 s is 2.0 s. A
                // frame without one is due at once.
                pendingTime_ = pts == AV_NOPTS_VALUE ? clock_ : pts * timeBase_;
                pendingValid_ = true;
                return true;
            }
            if (got == AVERROR_EOF) return false;
            if (draining_) return false;
            if (ff.av_read_frame(format_.get(), packet_.get()) < 0) {
                // The file has no more packets, but the decoder may still hold frames back. The
                // null packet makes it give them up, and the loop collects them until it reports
                // the end.
                draining_ = true;
                ff.avcodec_send_packet(codec_.get(), nullptr);
                continue;
            }
            if (packet_->stream_index == stream_) ff.avcodec_send_packet(codec_.get(), packet_.get());
            // Each packet read carries its own reference, so those of other streams, such as
            // sound, must be released too.
            ff.av_packet_unref(packet_.get());
        }
    }

    void convert() {
        const FfmpegLibrary& ff = *library_;
        // The scaler is reused while the sizes and format stay the same; otherwise FFmpeg frees it
        // and returns another. release() comes first so that reset() does not free the old one a
        // second time.
        scale_.reset(ff.sws_getCachedContext(
            scale_.release(), decoded_->width, decoded_->height, static_cast<AVPixelFormat>(decoded_->format),
            frame_.width, frame_.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scale_) return;
        uint8_t* dst[4] = {frame_.rgba.data(), nullptr, nullptr, nullptr};
        // Rows are packed without padding, matching the buffer's size; RGBA needs only the first
        // plane.
        int dstStride[4] = {frame_.width * 4, 0, 0, 0};
        ff.sws_scale(scale_.get(), decoded_->data, decoded_->linesize, 0, decoded_->height, dst, dstStride);
        ++frame_.serial;
    }

    std::shared_ptr<const FfmpegLibrary> library_;  // first: freed after everything made with it
    std::unique_ptr<AVFormatContext, FormatCloser> format_{nullptr, {library_.get()}};
    std::unique_ptr<AVCodecContext, CodecFreer> codec_{nullptr, {library_.get()}};
    std::unique_ptr<AVFrame, FrameFreer> decoded_{nullptr, {library_.get()}};
    std::unique_ptr<AVPacket, PacketFreer> packet_{nullptr, {library_.get()}};
    std::unique_ptr<SwsContext, ScaleFreer> scale_{nullptr, {library_.get()}};
    int stream_ = -1;
    double timeBase_ = 0.0;
    double duration_ = 0.0;
    double clock_ = 0.0;
    double pendingTime_ = 0.0;
    bool pendingValid_ = false;
    bool draining_ = false;
    bool finished_ = false;
    engine::PixelFrame frame_;
};

}  // namespace

std::unique_ptr<engine::VideoDecoder> FfmpegVideoSystem::open(const std::string& path) {
    const auto file = engine::resolveAssetPath(root_, path);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
        engine::logWarning("video '" + path + "' not found; it ends at once");
        return nullptr;
    }
    if (!triedLibrary_) {
        // Set before the attempt, so a failure is remembered and later videos do not search for
        // the libraries again.
        triedLibrary_ = true;
        std::string error;
        library_ = FfmpegLibrary::open(error);
        if (!library_) engine::logWarning("videos cannot be played: " + error);
    }
    if (!library_) {
        engine::logWarning("video '" + path + "' cannot be decoded; it ends at once");
        return nullptr;
    }
    auto decoder = std::make_unique<FfmpegDecoder>(library_);
    if (!decoder->openFile(file->string())) {
        engine::logWarning("video '" + path + "' cannot be decoded; it ends at once");
        return nullptr;
    }
    decoder->advance(0.0);  // the first picture is there from the start
    return decoder;
}

}  // namespace sdl
