/*
 * Turns a map of named picture lists into sequences and shows one picture of the current sequence,
 * moving on as time passes. While the node is in a tree and playing, arm() registers tick() in the
 * animation phase, together with untilNextFrame(), which tells when the picture will next change.
 * tick() collects time in elapsed_, counted in frames rather than seconds, and steps through
 * setFrame(), which keeps frame_ inside the current sequence. currentTexture() and draw() rely on
 * that range.
 */
#include "engine/canvas/animated_sprite.h"

#include <algorithm>

#include "engine/canvas/painter.h"
#include "engine/canvas/sprite.h"
#include "engine/core/scene_tree.h"

namespace engine {

const ClassInfo& AnimatedSprite::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<AnimatedSprite, Node2D>("AnimatedSprite", [](ClassInfo& c) {
        c.property("frames", &AnimatedSprite::frames, &AnimatedSprite::setFrames);
        c.property("animation", &AnimatedSprite::animation, &AnimatedSprite::setAnimation);
        c.property("frame", &AnimatedSprite::frame, &AnimatedSprite::setFrame);
        c.property("speed", &AnimatedSprite::speed, &AnimatedSprite::setSpeed);
        c.property("playing", &AnimatedSprite::isPlaying, &AnimatedSprite::setPlaying);
        c.property("centered", &AnimatedSprite::isCentered, &AnimatedSprite::setCentered);
        c.property("offset", &AnimatedSprite::offset, &AnimatedSprite::setOffset);
        c.property("flip_h", &AnimatedSprite::flipH, &AnimatedSprite::setFlipH);
        c.property("flip_v", &AnimatedSprite::flipV, &AnimatedSprite::setFlipV);
        c.bind("play", &AnimatedSprite::play);
        c.bind("stop", &AnimatedSprite::stop);
        c.bind("is_playing", &AnimatedSprite::isPlaying);
        c.signal("animation_finished");
        c.signal("frame_changed");
    });
    return info;
}

// A plain list keeps the sequence defaults, speed 0 and looping; a map overrides only the keys it
// holds.
void AnimatedSprite::setFrames(VariantMap frames) {
    framesData_ = std::move(frames);
    sequences_.clear();
    for (const auto& [name, value] : framesData_) {
        Sequence seq;
        const VariantList* list = &value.toList();
        if (value.type() == Variant::Type::Map) {
            const VariantMap& m = value.toMap();
            if (auto it = m.find("frames"); it != m.end()) list = &it->second.toList();
            if (auto it = m.find("speed"); it != m.end()) seq.speed = it->second.toReal();
            if (auto it = m.find("loop"); it != m.end()) seq.loop = it->second.toBool();
        }
        for (const Variant& v : *list) seq.textures.push_back(v.toString());
        sequences_.emplace(name, std::move(seq));
    }
    // Fits the old index to the new lists, since currentTexture() indexes without a check: frame 5
    // with a new list of 3 becomes 2, and "frame_changed" is told.
    setFrame(frame_);
    markDirty();
}

const AnimatedSprite::Sequence* AnimatedSprite::current() const {
    auto it = sequences_.find(animation_);
    return it == sequences_.end() ? nullptr : &it->second;
}

int AnimatedSprite::frameCount() const {
    const Sequence* s = current();
    return s ? static_cast<int>(s->textures.size()) : 0;
}

const std::string& AnimatedSprite::currentTexture() const {
    static const std::string kNone;
    const Sequence* s = current();
    if (!s || s->textures.empty()) return kNone;
    return s->textures[static_cast<std::size_t>(frame_)];
}

void AnimatedSprite::setAnimation(std::string name) {
    // Asking for the current name keeps the frame and the elapsed time, so play() with the same
    // name goes on from where it stopped rather than starting over.
    if (name == animation_) return;
    animation_ = std::move(name);
    frame_ = 0;
    elapsed_ = 0.0;
    markDirty();
}

void AnimatedSprite::setFrame(int frame) {
    const int count = frameCount();
    // Without pictures the index falls to 0, so a frame set before its sequence exists is not
    // remembered.
    const int clamped = count == 0 ? 0 : std::clamp(frame, 0, count - 1);
    if (clamped == frame_) return;
    frame_ = clamped;
    markDirty();
    emitSignal("frame_changed");
}

void AnimatedSprite::setPlaying(bool v) {
    if (v == playing_) return;
    playing_ = v;
    if (playing_)
        arm();
    else if (tree())
        tree()->removeTicker(TickPhase::Animations, *this);
}

void AnimatedSprite::play(std::string name) {
    if (!name.empty()) setAnimation(std::move(name));
    setPlaying(true);
}

void AnimatedSprite::setCentered(bool v) {
    centered_ = v;
    markDirty();
}
void AnimatedSprite::setOffset(Vec2 v) {
    offset_ = v;
    markDirty();
}
void AnimatedSprite::setFlipH(bool v) {
    flipH_ = v;
    markDirty();
}
void AnimatedSprite::setFlipV(bool v) {
    flipV_ = v;
    markDirty();
}

void AnimatedSprite::enterTree() {
    arm();
}
void AnimatedSprite::exitTree() {
    tree()->removeTicker(TickPhase::Animations, *this);
}

// playing_ can be set outside a tree, so both setPlaying() and enterTree() come here. Leaving the
// tree drops the ticker but not playing_, and entering again resumes playback.
void AnimatedSprite::arm() {
    if (tree() && playing_)
        tree()->addTicker(
            TickPhase::Animations, *this, [this](double dt) { tick(dt); }, true,
            [this] { return untilNextFrame(); });
}

double AnimatedSprite::untilNextFrame() const {
    const Sequence* s = current();
    if (!s || s->textures.empty()) return SceneTree::kNoChange;
    const double fps = s->speed > 0.0 ? s->speed : speed_;
    if (fps <= 0.0) return SceneTree::kNoChange;
    // At 5 frames a second with elapsed_ at 0.25 this gives 0.75 / 5 = 0.15 seconds. A handler
    // that stops playback during a long tick can leave elapsed_ at 1 or more, hence the floor at
    // 0.
    return std::max(0.0, 1.0 - elapsed_) / fps;
}

void AnimatedSprite::tick(double dt) {
    const Sequence* s = current();
    const int count = frameCount();
    if (!s || count == 0) return;
    const double fps = s->speed > 0.0 ? s->speed : speed_;
    if (fps <= 0.0) return;
    elapsed_ += dt * fps;
    // A long step can pass several frames: 0.25 s at 12 a second adds 3. playing_ is tested each
    // time round because a signal handler, or the end of the sequence, may have stopped playback.
    while (elapsed_ >= 1.0 && playing_) {
        elapsed_ -= 1.0;
        if (frame_ + 1 < count) {
            setFrame(frame_ + 1);
        } else if (s->loop) {
            setFrame(0);
            emitSignal("animation_finished");
        } else {
            // Stopped before the signal goes out, so that a handler calling play() is not undone
            // afterwards.
            setPlaying(false);
            emitSignal("animation_finished");
        }
    }
}

void AnimatedSprite::draw(Painter& painter) const {
    const std::string& path = currentTexture();
    if (path.empty()) return;
    const Vec2 size = imageSizeFor(*this, path);
    Vec2 topLeft = offset_;
    if (centered_) topLeft -= size / 2.0;
    drawPicture(painter, path, {topLeft, size}, {}, flipH_, flipV_, 0.0);
}

}  // namespace engine
