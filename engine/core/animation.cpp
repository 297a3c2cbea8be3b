#include "engine/core/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/easing.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-9;
constexpr int kMaxLoopsPerStep = 1000;

constexpr double kFrameEpsilon = 1e-6;  // in frames: a clock this close before a frame instant is on it

// Seconds of the tree's clock since its last frame instant at `fps`. Frame instants are the whole
// multiples of 1/fps on the tree's clock, so every animation at one rate steps at the same instants,
// whenever each started, and an idle room is drawn once for all of them.
double sinceFrameInstant(double clock, double fps) {
    return std::max(0.0, clock - std::floor(clock * fps + kFrameEpsilon) / fps);
}

// Seconds from `clock` to the first frame instant at least `wait` ahead and after the current one.
double untilFrameInstant(double clock, double wait, double fps) {
    const double next = std::floor(clock * fps + kFrameEpsilon) + 1.0;
    return std::max(next, std::ceil((clock + wait) * fps - kFrameEpsilon)) / fps - clock;
}

Variant valueAt(const AnimationTrack& track, double time) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Last key at or before `time`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const PropertyKey& k) { return t < k.time; });
    auto prev = next - 1;
    if (!track.interpolated || next == keys.end()) return prev->value;
    const double span = next->time - prev->time;
    return interpolate(prev->value, next->value, span > 0 ? (time - prev->time) / span : 1.0);
}
}  // namespace

const ClassInfo& AnimationPlayer::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<AnimationPlayer, Node>("AnimationPlayer", [](ClassInfo& c) {
        c.bind("play", &AnimationPlayer::play);
        c.bind("play_backwards", &AnimationPlayer::playBackwards);
        c.bind("stop", &AnimationPlayer::stop);
        c.bind("is_playing", &AnimationPlayer::isPlaying);
        c.bind("seek", &AnimationPlayer::seek);
        c.bind("has_animation", &AnimationPlayer::hasAnimation);
        c.property("playback_speed", &AnimationPlayer::speedScale, &AnimationPlayer::setSpeedScale);
        c.property("current_animation", &AnimationPlayer::currentAnimation,
                   &AnimationPlayer::setCurrentAnimation);
        c.property("root_node", &AnimationPlayer::rootPath, &AnimationPlayer::setRootPath);
        c.property("autoplay", &AnimationPlayer::autoplay, &AnimationPlayer::setAutoplay);
        c.signal("animation_started");
        c.signal("animation_finished");
    });
    return info;
}

void AnimationPlayer::addAnimation(Animation animation) {
    for (auto& track : animation.tracks) {
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const PropertyKey& a, const PropertyKey& b) { return a.time < b.time; });
        std::stable_sort(track.calls.begin(), track.calls.end(),
                         [](const MethodKey& a, const MethodKey& b) { return a.time < b.time; });
    }
    for (auto& existing : animations_) {
        if (existing.name == animation.name) {
            existing = std::move(animation);
            return;
        }
    }
    animations_.push_back(std::move(animation));
}

std::vector<std::string> AnimationPlayer::animationNames() const {
    std::vector<std::string> names;
    for (const auto& a : animations_) names.push_back(a.name);
    return names;
}

const Animation* AnimationPlayer::find(const std::string& name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

void AnimationPlayer::play(const std::string& name, double speed, bool fromEnd) {
    const Animation* anim = find(name);
    if (!anim) {
        logWarning("animation '" + name + "' not found in " + path());
        return;
    }
    if (speed == 0.0) speed = 1.0;
    if (fromEnd && speed > 0.0) speed = -speed;
    const bool sameDirection = (speed > 0.0) == (speed_ > 0.0);
    if (playing_ && current_ == name && sameDirection) {
        speed_ = speed;
        return;
    }
    ++generation_;
    current_ = name;
    speed_ = speed;
    position_ = speed < 0.0 ? anim->length : 0.0;
    atStart_ = true;
    loopedOnce_ = false;
    playing_ = true;
    resolveTargets();
    emitSignal("animation_started", {name});
    if (tree() && playing_ && current_ == name) arm();
}

void AnimationPlayer::stop(bool reset) {
    playing_ = false;
    ++generation_;
    if (reset) position_ = 0.0;
    if (tree()) tree()->removeTicker(TickPhase::Animations, *this);
}

void AnimationPlayer::resume() {
    if (playing_ || !find(current_)) return;
    ++generation_;
    atStart_ = false;
    playing_ = true;
    resolveTargets();
    if (tree()) arm();
}

void AnimationPlayer::arm() {
    tree()->addTicker(
        TickPhase::Animations, *this, [this](double dt) { tick(dt); }, true,
        [this] { return untilNextChange(); });
}

double AnimationPlayer::untilNextChange() const {
    const Animation* anim = find(current_);
    const double rate = speedScale_ * std::abs(speed_);
    if (!playing_ || rate == 0.0) return SceneTree::kNoChange;
    if (!anim || rate < 0.0 || speed_ < 0.0) return 0.0;  // backward plays are short, not worth the care
    const bool framed = anim->fps > 0.0;  // shown in frames on the tree's clock (a ticker runs in a tree)
    const bool calls = std::any_of(anim->tracks.begin(), anim->tracks.end(), [](const AnimationTrack& t) {
        return t.kind == AnimationTrack::Kind::Method;
    });
    // A first step fires the keys at the start. A loop in frames that calls nothing shows a new pass on
    // the next frame instant (below), so waking at once would change nothing.
    if (atStart_ && !(framed && anim->loop && !calls && loopedOnce_)) return 0.0;
    const double at = position_;
    const double clock = tree() ? tree()->time() : 0.0;
    const double shown = shownTime(*anim, at);
    // Seconds until the shown values reach the animation's time `keyTime`; in whole frames, the first
    // frame instant on or after that.
    const auto untilShown = [&](double keyTime) {
        const double wait = std::max(0.0, keyTime - at) / rate;
        return framed ? untilFrameInstant(clock, wait, anim->fps) : wait;
    };
    // The pass ends: it loops or finishes; a loop in frames that calls nothing shows that on a frame.
    const double untilPassEnds = std::max(0.0, anim->length - at) / rate;
    double soonest =
        framed && anim->loop && !calls ? untilFrameInstant(clock, untilPassEnds, anim->fps) : untilPassEnds;
    // Still showing the last pass: its next frame shows this one.
    if (framed && shown > at + kEpsilon)
        soonest = std::min(soonest, untilFrameInstant(clock, 0.0, anim->fps));
    for (const AnimationTrack& track : anim->tracks) {
        if (track.kind == AnimationTrack::Kind::Method) {
            const auto next = std::find_if(track.calls.begin(), track.calls.end(),
                                           [at](const MethodKey& k) { return k.time > at + kEpsilon; });
            if (next != track.calls.end()) soonest = std::min(soonest, (next->time - at) / rate);
            continue;
        }
        const auto& keys = track.keys;
        const auto next = std::upper_bound(keys.begin(), keys.end(), shown + kEpsilon,
                                           [](double t, const PropertyKey& k) { return t < k.time; });
        if (next == keys.end()) continue;  // past the last key the value holds
        // Between two different keys an interpolated value moves at every step, or at every frame.
        if (track.interpolated && next != keys.begin() && !((next - 1)->value == next->value)) {
            if (anim->fps <= 0.0) return 0.0;
            soonest = std::min(soonest, untilFrameInstant(clock, 0.0, anim->fps));
            continue;
        }
        soonest = std::min(soonest, untilShown(next->time));
    }
    return soonest;
}

void AnimationPlayer::seek(double seconds, bool update) {
    const Animation* anim = find(current_);
    if (!anim) return;
    position_ = std::clamp(seconds, 0.0, anim->length);
    if (update) applyProperties(*anim, position_);
}

void AnimationPlayer::ready() {
    if (!autoplay_.empty()) play(autoplay_);
}

void AnimationPlayer::exitTree() {
    if (playing_) tree()->removeTicker(TickPhase::Animations, *this);
    playing_ = false;
}

void AnimationPlayer::resolveTargets() {
    targets_.clear();
    const Animation* anim = find(current_);
    if (!anim) return;
    targets_.resize(anim->tracks.size());
}

Node* AnimationPlayer::trackTarget(std::size_t trackIndex) {
    if (trackIndex >= targets_.size()) return nullptr;
    TrackTarget& cached = targets_[trackIndex];
    if (Node* node = cached.node.get()) return node;
    const Animation* anim = find(current_);
    Node* root = getNode(rootPath_);
    if (!anim || !root) return nullptr;
    const AnimationTrack& track = anim->tracks[trackIndex];
    Node* target = root->getNode(track.path);
    cached.node = NodeRef<Node>(target);
    cached.property =
        target && !track.property.empty() ? target->classInfo().findProperty(track.property) : nullptr;
    return target;
}

double AnimationPlayer::shownTime(const Animation& anim, double at) const {
    if (anim.fps <= 0.0) return at;
    const double length = std::max(anim.length, 0.0);
    const bool forward = speed_ > 0.0;
    // A play that ends shows its last values.
    if (!anim.loop && (forward ? at >= length - kEpsilon : at <= kEpsilon)) return at;
    if (!tree()) return std::floor(at * anim.fps + kEpsilon) / anim.fps;
    // The values of the time the animation was at on the last frame instant: they hold in between.
    double shown = at - speedScale_ * speed_ * sinceFrameInstant(tree()->time(), anim.fps);
    // Rounded so that the clock's rounding drift never moves a key across a frame.
    shown = std::round(shown * 1e7) / 1e7;
    // Before the play's first frame instant its start shows; a loop on its next pass shows the last.
    if (shown < 0.0) return anim.loop && loopedOnce_ ? shown + length : 0.0;
    if (shown > length) return anim.loop && loopedOnce_ ? shown - length : length;
    return shown;
}

void AnimationPlayer::applyProperties(const Animation& anim, double time) {
    for (std::size_t i = 0; i < anim.tracks.size(); ++i) {
        const AnimationTrack& track = anim.tracks[i];
        if (track.kind != AnimationTrack::Kind::Property || track.keys.empty()) continue;
        Node* target = trackTarget(i);
        if (!target) continue;
        // The property found once per target, not looked up by name at every frame.
        if (const PropertyBinding* property = targets_[i].property)
            property->set(*target, valueAt(track, time));
        else
            target->set(track.property, valueAt(track, time));
    }
}

bool AnimationPlayer::fireCalls(const Animation& anim, double from, double to, bool includeFrom) {
    // Collect the keys in the span from every method track, then call them in time order.
    struct Pending {
        double time;
        std::size_t track;
        const MethodKey* key;
    };
    std::vector<Pending> due;
    const double lo = std::min(from, to), hi = std::max(from, to);
    const bool forward = to >= from;
    for (std::size_t i = 0; i < anim.tracks.size(); ++i) {
        const AnimationTrack& track = anim.tracks[i];
        if (track.kind != AnimationTrack::Kind::Method) continue;
        for (const MethodKey& key : track.calls) {
            // Forward spans are (from, to]; backward spans are [to, from). The start joins when asked.
            const bool atFrom = std::abs(key.time - from) <= kEpsilon;
            const bool inside = forward ? (key.time > lo + kEpsilon && key.time <= hi + kEpsilon)
                                        : (key.time >= lo - kEpsilon && key.time < hi - kEpsilon);
            if (inside || (includeFrom && atFrom)) due.push_back({key.time, i, &key});
        }
    }
    if (due.empty()) return true;
    std::stable_sort(due.begin(), due.end(), [forward](const Pending& a, const Pending& b) {
        return forward ? a.time < b.time : a.time > b.time;
    });
    const unsigned generation = generation_;
    const NodeRef<Node> self(this);
    for (const Pending& p : due) {
        if (Node* target = trackTarget(p.track)) {
            const NodeRef<Node> targetRef(target);
            target->call(p.key->method, p.key->args);
        }
        if (!self || generation_ != generation) return false;
    }
    return true;
}

void AnimationPlayer::tick(double dt) {
    if (!playing_) return;
    const Animation* anim = find(current_);
    if (!anim) {
        stop();
        return;
    }
    const NodeRef<Node> self(this);
    const unsigned generation = generation_;
    const double step = dt * speedScale_ * std::abs(speed_);
    const bool forward = speed_ > 0.0;
    const double length = std::max(anim->length, 0.0);
    bool includeFrom = atStart_;  // keys at the very start of a pass fire on that pass
    atStart_ = false;
    double from = position_;
    double remaining = step;

    for (int loops = 0;; ++loops) {
        const double target = forward ? from + remaining : from - remaining;
        const bool pastEnd = forward ? target >= length - kEpsilon : target <= kEpsilon;
        if (!pastEnd) {
            position_ = target;
            applyProperties(*anim, shownTime(*anim, position_));
            fireCalls(*anim, from, target, includeFrom);
            return;
        }
        const double edge = forward ? length : 0.0;
        remaining -= std::abs(edge - from);
        position_ = edge;
        applyProperties(*anim, shownTime(*anim, edge));
        if (!fireCalls(*anim, from, edge, includeFrom)) return;
        if (!self || generation_ != generation) return;
        if (!anim->loop || length <= 0.0) {
            playing_ = false;
            if (tree()) tree()->removeTicker(TickPhase::Animations, *this);
            emitSignal("animation_finished", {current_});
            return;
        }
        if (loops >= kMaxLoopsPerStep) return;
        // Wrap around: the next pass starts at the other end, whose keys fire on the pass.
        from = forward ? 0.0 : length;
        includeFrom = true;
        loopedOnce_ = true;
        if (remaining <= kEpsilon) {
            position_ = from;
            atStart_ = true;
            return;
        }
    }
}

}  // namespace engine
