/*
 * Runs queued property interpolations once per frame of the tree's Tweens phase. The interpolate
 * calls only append tracks; start() registers tick(), which writes eased values to the targets and
 * keeps the unfinished tracks for the next call. Queue before starting, because start() does
 * nothing on an empty queue or outside a tree. Stopping keeps the queue, while removeAll() empties
 * it.
 */
#include "engine/core/tween.h"

#include "engine/core/scene_tree.h"

namespace engine {

const ClassInfo& Tween::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Tween, Node>("Tween", [](ClassInfo& c) {
        c.bind("start", &Tween::start);
        c.bind("stop_all", &Tween::stopAll);
        c.bind("remove_all", &Tween::removeAll);
        c.bind("is_active", &Tween::isActive);
        c.property("playback_speed", &Tween::speedScale, &Tween::setSpeedScale);
        c.signal("tween_started");
        c.signal("tween_completed");
        c.signal("tween_all_completed");
    });
    return info;
}

void Tween::interpolateProperty(Node& target, std::string property, Variant from, Variant to, double duration,
                                Transition transition, Ease easing, double delay) {
    Track t;
    t.target = NodeRef<Node>(&target);
    t.property = std::move(property);
    t.from = std::move(from);
    t.to = std::move(to);
    t.duration = duration;
    t.delay = delay;
    t.transition = transition;
    t.easing = easing;
    tracks_.push_back(std::move(t));
}

void Tween::interpolateFromCurrent(Node& target, std::string property, Variant to, double duration,
                                   Transition transition, Ease easing, double delay) {
    interpolateProperty(target, std::move(property), Variant(), std::move(to), duration, transition, easing,
                        delay);
    // The null start value is a placeholder; tick() replaces it with the property's value once the
    // delay has passed.
    tracks_.back().fromCurrent = true;
}

void Tween::start() {
    if (tracks_.empty() || !tree()) return;
    active_ = true;
    tree()->addTicker(TickPhase::Tweens, *this, [this](double dt) { tick(dt); });
}

// Tracks keep their elapsed time, so a later start() resumes them where they stood.
void Tween::stopAll() {
    active_ = false;
    if (tree()) tree()->removeTicker(TickPhase::Tweens, *this);
}

void Tween::removeAll() {
    stopAll();
    tracks_.clear();
}

void Tween::exitTree() {
    stopAll();
}

void Tween::tick(double dt) {
    if (!active_) return;
    // Scaling the step stretches delays as well as durations: at speed 2, a delay of 1 passes in
    // 0.5.
    dt *= speed_;
    // A signal handler may free this tween, so the reference is tested after each emit in the loop
    // before members are touched again.
    const NodeRef<Node> self(this);
    std::vector<Track> running;
    running.swap(tracks_);  // handlers may queue new interpolations; they land in tracks_
    std::vector<Track> unfinished;
    for (Track& t : running) {
        Node* target = t.target.get();
        // A track whose target is gone is dropped without "tween_completed".
        if (!target) continue;
        t.elapsed += dt;
        if (t.elapsed < t.delay) {
            unfinished.push_back(std::move(t));
            continue;
        }
        if (!t.begun) {
            t.begun = true;
            if (t.fromCurrent) t.from = target->get(t.property);
            emitSignal("tween_started", {target->name(), t.property});
            if (!self) return;
        }
        const double local = t.elapsed - t.delay;
        // Testing for a zero duration first keeps the division below from dividing by zero. With
        // delay 0.5, duration 2 and elapsed 1, local is 0.5 and the eased fraction is 0.25.
        if (t.duration <= 0.0 || local >= t.duration) {
            target->set(t.property, t.to);  // finish on the exact end value
            emitSignal("tween_completed", {target->name(), t.property});
            if (!self) return;
        } else {
            target->set(t.property,
                        interpolate(t.from, t.to, ease(local / t.duration, t.transition, t.easing)));
            unfinished.push_back(std::move(t));
        }
    }
    unfinished.insert(unfinished.end(), std::make_move_iterator(tracks_.begin()),
                      std::make_move_iterator(tracks_.end()));
    tracks_.swap(unfinished);
    // If a handler stopped the tween, active_ is already false and "tween_all_completed" is not
    // sent.
    if (tracks_.empty() && active_) {
        // Stopping comes before the signal, so a handler that queues more and calls start() is not
        // stopped again afterwards.
        stopAll();
        emitSignal("tween_all_completed");
    }
}

}  // namespace engine
