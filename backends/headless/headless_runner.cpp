/*
 * Drives a scene tree by queueing input and stepping a fixed clock, and reads back what it shows.
 * Input only takes effect as steps run, so the gestures put a step after the press and another
 * after the release.
 */
#include "backends/headless/headless_runner.h"

#include <functional>

namespace headless {

using engine::InputEvent;
using engine::Node;
using engine::Variant;

void HeadlessRunner::run(double seconds) {
    carried_ += seconds;
    // A tiny tolerance keeps 0.1 s from being nine steps of 1/60 instead of six.
    while (carried_ >= step_ - 1e-9) {
        stepOnce();
        carried_ -= step_;
    }
    // The tolerance can take a step slightly early and leave a tiny debt, which is dropped here.
    if (carried_ < 0.0) carried_ = 0.0;
}

void HeadlessRunner::press(Vec2 at) {
    ++presses_;
    tree_.pushInput(InputEvent::press(at));
}
void HeadlessRunner::release(Vec2 at) {
    tree_.pushInput(InputEvent::release(at));
}
void HeadlessRunner::motion(Vec2 at) {
    tree_.pushInput(InputEvent::motion(at));
}

void HeadlessRunner::tap(Vec2 at) {
    motion(at);
    press(at);
    advanceOneStep();
    release(at);
    advanceOneStep();
}

void HeadlessRunner::hold(Vec2 at, double seconds) {
    motion(at);
    press(at);
    advanceOneStep();
    // The step after the press is part of the hold: 0.5 s at 60 steps a second is 1 + 29 steps,
    // with nothing carried over from before.
    run(seconds - step_);
    release(at);
    advanceOneStep();
}

void HeadlessRunner::action(const std::string& name, bool pressed) {
    tree_.pushInput(InputEvent::actionEvent(name, pressed));
}

std::vector<ShownItem> HeadlessRunner::drawn() const {
    std::vector<ShownItem> out;
    std::function<void(const Node&)> visit = [&](const Node& node) {
        // A hidden node hides its whole subtree, so its children are not visited.
        if (!node.isVisible()) return;
        const Variant texture = node.get("texture");
        const Variant text = node.get("text");
        if ((texture.isString() && !texture.toString().empty()) ||
            (text.isString() && !text.toString().empty()))
            out.push_back({node.path(), texture.toString(), text.toString()});
        node.forEachChild(visit);
    };
    visit(tree_.root());
    return out;
}

bool HeadlessRunner::showsText(const std::string& text) const {
    for (const auto& d : drawn())
        if (d.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace headless
