/*
 * Steps a video decoder from a scene tree ticker and draws its current frame. play() opens the
 * decoder and registers the ticker, tick() advances it, and the end goes through finish(). stop()
 * is the common way back to idle, run before a replay, a stream change and on leaving the tree.
 */
#include "engine/media/video_player.h"

#include "engine/canvas/painter.h"
#include "engine/core/scene_tree.h"

namespace engine {

const ClassInfo& VideoPlayer::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<VideoPlayer, Node2D>("VideoPlayer", [](ClassInfo& c) {
        c.property("stream", &VideoPlayer::stream, &VideoPlayer::setStream);
        c.property("size", &VideoPlayer::size, &VideoPlayer::setSize);
        c.property("autoplay", &VideoPlayer::autoplay, &VideoPlayer::setAutoplay);
        c.bind("play", &VideoPlayer::play);
        c.bind("stop", &VideoPlayer::stop);
        c.bind("is_playing", &VideoPlayer::isPlaying);
        c.signal("finished");
    });
    return info;
}

VideoPlayer::VideoPlayer(std::string name) : Node2D(std::move(name)) {}
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setStream(std::string path) {
    if (path == stream_) return;
    stop();
    stream_ = std::move(path);
}

void VideoPlayer::setSize(Vec2 s) {
    size_ = s;
    markDirty();
}

void VideoPlayer::play() {
    stop();
    if (!tree()) return;
    VideoSystem* video = tree()->services().video;
    decoder_ = video && !stream_.empty() ? video->open(stream_) : nullptr;
    // Set even without a decoder, because finish() returns early unless playing_ is true. A stop()
    // before the deferred call runs therefore also cancels its signal.
    playing_ = true;
    if (!decoder_) {
        // Nothing to show: the video is over before it began.
        callDeferred([this] { finish(); });
        return;
    }
    tree()->addTicker(TickPhase::Animations, *this, [this](double dt) { tick(dt); });
    markDirty();
}

void VideoPlayer::stop() {
    playing_ = false;
    decoder_.reset();
    if (tree()) tree()->removeTicker(TickPhase::Animations, *this);
    markDirty();
}

void VideoPlayer::tick(double dt) {
    if (!decoder_) return;
    if (decoder_->advance(dt)) markDirty();
    if (decoder_->isFinished()) finish();
}

void VideoPlayer::finish() {
    if (!playing_) return;
    // Goes idle before the signal, so a handler that calls play() does not have its new decoder
    // reset here.
    stop();
    emitSignal("finished");
}

void VideoPlayer::ready() {
    if (autoplay_) play();
}

void VideoPlayer::exitTree() {
    stop();
}

void VideoPlayer::draw(Painter& painter) const {
    if (!decoder_) return;
    const PixelFrame& f = decoder_->frame();
    if (f.width <= 0) return;
    // Both sides must be positive for size_ to count: 0 x 90 falls back to the frame's own size.
    const Vec2 s = size_.x > 0 && size_.y > 0 ? size_ : Vec2{double(f.width), double(f.height)};
    painter.pixels(f, {{0, 0}, s});
}

}  // namespace engine
