#pragma once
// Runs a scene tree with no window on a fixed clock, takes scripted pointer input at canvas
// coordinates and tells what would be on screen. Tests and play scripts drive the game through it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_tree.h"

namespace headless {

using engine::SceneTree;
using engine::Vec2;

// One shown node with a texture or a text.
struct ShownItem {
    std::string nodePath;
    std::string texture;  // empty for text
    std::string text;     // empty for images
    bool operator==(const ShownItem&) const = default;
};

class HeadlessRunner {
  public:
    static constexpr double kDefaultStep = 1.0 / 60.0;

    explicit HeadlessRunner(SceneTree& tree, double step = kDefaultStep) : tree_(tree), step_(step) {}

    double step() const { return step_; }
    // Advances whole steps until `seconds` have passed; a remainder is kept for the next call.
    void run(double seconds);
    void advanceOneStep() { stepOnce(); }
    // Called after every step, for watchers that must see each frame (what a script saw shown).
    void setStepObserver(std::function<void()> observer) { observer_ = std::move(observer); }
    // Runs steps until `done` holds or `timeout` seconds pass; true when it held.
    template <typename Pred>
    bool runUntil(Pred&& done, double timeout) {
        for (double waited = 0.0; waited <= timeout; waited += step_) {
            if (done()) return true;
            stepOnce();
        }
        return done();
    }

    // Pointer input, delivered on the next step.
    void press(Vec2 at);
    void release(Vec2 at);
    void motion(Vec2 at);
    // Press, one step, release, one step: a quick tap.
    void tap(Vec2 at);
    // Press, hold for `seconds` (with the clock running), release.
    void hold(Vec2 at, double seconds);
    void action(const std::string& name, bool pressed);
    // Presses sent so far (taps and holds among them).
    int pressesSent() const { return presses_; }

    // What is visible now: every shown node with a texture or a text, in tree order.
    std::vector<ShownItem> drawn() const;
    bool showsText(const std::string& text) const;

    SceneTree& tree() { return tree_; }

  private:
    void stepOnce() {
        tree_.advance(step_);
        if (observer_) observer_();
    }

    SceneTree& tree_;
    double step_;
    std::function<void()> observer_;
    double carried_ = 0.0;
    int presses_ = 0;
};

}  // namespace headless
