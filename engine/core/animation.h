#pragma once
// Keyframe animations: property tracks move values, method tracks call methods at given times.

#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine {

struct PropertyKey {
    double time = 0.0;
    Variant value;
};

struct MethodKey {
    double time = 0.0;
    std::string method;
    VariantList args;
};

struct AnimationTrack {
    enum class Kind { Property, Method };
    Kind kind = Kind::Property;
    std::string path = ".";     // target, relative to the player's root node
    std::string property;       // property tracks
    bool interpolated = false;  // property tracks: blend between keys, else jump
    std::vector<PropertyKey> keys;
    std::vector<MethodKey> calls;  // method tracks, sorted by time
};

struct Animation {
    std::string name;
    double length = 1.0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    // Frames a second the animation is shown at (a small idle loop drawn like hand-made frames):
    // its values move in whole frames and hold in between. The frames fall on the tree's clock, so
    // animations at one rate change together. 0: they move at every step.
    double fps = 0.0;
};

class AnimationPlayer : public Node {
    ENGINE_CLASS(AnimationPlayer)
  public:
    explicit AnimationPlayer(std::string name = "AnimationPlayer") : Node(std::move(name)) {}

    void addAnimation(Animation animation);
    bool hasAnimation(const std::string& name) const { return find(name) != nullptr; }
    const Animation* animation(const std::string& name) const { return find(name); }
    std::vector<std::string> animationNames() const;

    // Plays `name` from its start (or its end when backwards). Playing the animation that already
    // runs in the same direction just goes on; any other play replaces the running one.
    void play(const std::string& name, double speed = 1.0, bool fromEnd = false);
    void playBackwards(const std::string& name) { play(name, -1.0, true); }
    // Stops; with reset the position goes back to the start for the next play.
    void stop(bool reset = true);
    // Goes on with the animation stopped without reset, from where it stopped; the keys at that time
    // have already fired and do not fire again.
    void resume();
    bool isPlaying() const { return playing_; }
    const std::string& currentAnimation() const { return current_; }
    // Setting the current animation by name plays it (as scenes and scripts do by property).
    void setCurrentAnimation(const std::string& name) { play(name); }
    double position() const { return position_; }
    // Jumps to a time; with update the property tracks take that time's values at once (an animation in
    // frames shows its frames again from its next step).
    void seek(double seconds, bool update = false);

    double speedScale() const { return speedScale_; }
    void setSpeedScale(double s) { speedScale_ = s; }
    const std::string& rootPath() const { return rootPath_; }
    void setRootPath(std::string p) { rootPath_ = std::move(p); }
    const std::string& autoplay() const { return autoplay_; }
    void setAutoplay(std::string name) { autoplay_ = std::move(name); }

  protected:
    void ready() override;
    void exitTree() override;

  private:
    const Animation* find(const std::string& name) const;
    void tick(double dt);
    void arm();
    // Seconds until the running animation next changes a value, calls a method or ends its pass.
    double untilNextChange() const;
    // Sets every property track's value at the animation's time `time`.
    void applyProperties(const Animation& anim, double time);
    // The time whose values the animation shows at `at`: with frames, that of the last frame instant.
    double shownTime(const Animation& anim, double at) const;
    // Fires method keys in the span; false when the playback was replaced or the node died meanwhile.
    bool fireCalls(const Animation& anim, double from, double to, bool includeFrom);
    Node* trackTarget(std::size_t trackIndex);
    void resolveTargets();

    std::vector<Animation> animations_;
    struct TrackTarget {
        NodeRef<Node> node;
        const PropertyBinding* property = nullptr;  // the track's property in the node's class, if it has it
    };
    std::vector<TrackTarget> targets_;  // per track of the current animation, found on first use
    std::string current_;
    std::string autoplay_;
    std::string rootPath_ = "..";
    double position_ = 0.0;
    double speed_ = 1.0;  // sign gives the direction of the current play
    double speedScale_ = 1.0;
    bool playing_ = false;
    bool atStart_ = false;     // the first step of a play includes keys at the starting time
    bool loopedOnce_ = false;  // the play has started a second pass
    unsigned generation_ = 0;
};

}  // namespace engine
