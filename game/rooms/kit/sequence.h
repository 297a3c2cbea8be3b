#pragma once
// A chain of story steps that reads top to bottom: run something, play an animation and wait for it,
// walk the hero somewhere, and end with a line or with the end of the step. A wait on an animation ends
// at its method track's call of the cue or at the animation's end, whichever comes first, and only
// once; a walk waits for the hero's arrival. The room frame runs the chain as the waits end.
//
//     sequence()
//         .play("aquaKnock/anim", "knockGlass", "playInkAnimation")
//         .then([this] { spreadInk(); })
//         .walk("catPos")
//         .say(Row{kInkedLine});
//
// The chain starts when the expression that builds it ends.

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "game/rooms/kit/story_ids.h"

namespace game {

struct SequenceStep {
    enum class Kind { Run, Play, Walk, Say, Unlock };
    Kind kind = Kind::Run;
    std::function<void()> run;
    std::string player, animation, cue;  // Play
    bool backwards = false;              // Play: from its end to its start
    std::string marker;                  // Walk
    long long row = 0;                   // Say
};

using SequenceSteps = std::deque<SequenceStep>;

class Sequence {
  public:
    using Start = std::function<void(SequenceSteps)>;
    explicit Sequence(Start start) : start_(std::move(start)) {}
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (start_) start_(std::move(steps_));
    }

    // Runs `step` and goes on at once.
    Sequence& then(std::function<void()> step) {
        SequenceStep& added = add(SequenceStep::Kind::Run);
        added.run = std::move(step);
        return *this;
    }
    // Plays the animation of the player at `player` (under the room node) and waits for its call of
    // `cue` or its end; without a cue, for its end.
    Sequence& play(std::string player, std::string animation, std::string cue = {}) {
        SequenceStep& added = add(SequenceStep::Kind::Play);
        added.player = std::move(player);
        added.animation = std::move(animation);
        added.cue = std::move(cue);
        return *this;
    }
    // The same, with the animation played from its end to its start.
    Sequence& playBackwards(std::string player, std::string animation, std::string cue = {}) {
        play(std::move(player), std::move(animation), std::move(cue));
        steps_.back().backwards = true;
        return *this;
    }
    // Walks the hero to positions/<marker> under the lock and waits for his arrival.
    Sequence& walk(std::string marker) {
        add(SequenceStep::Kind::Walk).marker = std::move(marker);
        return *this;
    }
    // Ends the chain with a line: the dialogue run's end ends the step.
    void say(Row row) { add(SequenceStep::Kind::Say).row = row.value; }
    // Ends the chain and the step.
    void unlock() { add(SequenceStep::Kind::Unlock); }

  private:
    SequenceStep& add(SequenceStep::Kind kind) {
        steps_.emplace_back();
        steps_.back().kind = kind;
        return steps_.back();
    }

    Start start_;
    SequenceSteps steps_;
};

}  // namespace game
