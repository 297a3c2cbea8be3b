/*
 * Measures the window, has applyScreenFit turn the size into a fit and pushes that fit into the
 * scene: margins, layer offsets, bars and camera view sizes. attach and ready both run checkSize,
 * which stores the measurement and goes on through window_resize to applyToTree. A later resize
 * enters through refitToWindow, which clears the state first and emits "size_changed" last.
 */
#include "game/shell/screen/screen_fit_node.h"

#include <functional>

#include "engine/canvas/camera.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/node2d.h"
#include "engine/core/platform.h"
#include "engine/core/scene_tree.h"

namespace game {

using engine::ClassInfo;
using engine::Node;
using engine::Vec2;

const ClassInfo& ScreenFitNode::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<ScreenFitNode, Node>("ScreenFitNode", [](ClassInfo& c) {
        // The setters drop whatever they are given, so by name these values can be read but not
        // changed.
        c.property(
            "offsetX", +[](const ScreenFitNode& n) { return engine::Variant(n.offsetX()); },
            +[](ScreenFitNode&, engine::Variant) {});
        c.property(
            "offsetY", +[](const ScreenFitNode& n) { return engine::Variant(n.offsetY()); },
            +[](ScreenFitNode&, engine::Variant) {});
        c.property(
            "offsetXY", +[](const ScreenFitNode& n) { return engine::Variant(n.offsetXY()); },
            +[](ScreenFitNode&, engine::Variant) {});
        c.property(
            "cropped", +[](const ScreenFitNode& n) { return engine::Variant(n.cropped()); },
            +[](ScreenFitNode&, engine::Variant) {});
        c.property(
            "view_size", +[](const ScreenFitNode& n) { return engine::Variant(n.viewSize()); },
            +[](ScreenFitNode&, engine::Variant) {});
        c.bind("checkSize", &ScreenFitNode::checkSize);
        c.bind("window_resize", &ScreenFitNode::window_resize);
        c.signal("size_changed");
    });
    return info;
}

void ScreenFitNode::attach(Node& root) {
    root_ = engine::NodeRef<Node>(&root);
    // Fullscreen is requested before checkSize, so that the measurement can already take the
    // screen's size.
    if (root.get("Fullscreen").toBool()) {
        if (engine::Platform* platform = tree() ? tree()->services().platform : nullptr) {
            platform->setFullscreen(true);
            platform->setMaximized(true);
        }
    }
    checkSize();
}

void ScreenFitNode::ready() {
    // A window resized by the player is fitted as a start at that size would be.
    if (engine::Platform* platform = tree()->services().platform) {
        // The handler may run after this node is gone, so it holds a NodeRef and tests it instead
        // of capturing this.
        const engine::NodeRef<Node> self(this);
        platform->setSizeChangedHandler([self](Vec2) {
            if (auto* fit = static_cast<ScreenFitNode*>(self.get())) fit->refitToWindow();
        });
    }
    checkSize();
}

void ScreenFitNode::checkSize() {
    const engine::Platform* platform = tree() ? tree()->services().platform : nullptr;
    // A fullscreen window may not have taken the screen's size yet: the screen is what it will show.
    Vec2 size =
        platform ? (platform->isFullscreen() ? platform->screenSize() : platform->windowSize()) : Vec2{};
    // One side of zero or less replaces both sides, so width and height come from the same source.
    if (size.x <= 0.0 || size.y <= 0.0) size = fallback_;
    measured_ = size;
    window_resize();
}

void ScreenFitNode::refitToWindow() {
    // From a clean slate, so that nothing the other rule set (a margin, a layer offset, a bar) stays.
    state_ = ScreenFitState{};
    checkSize();
    // Sent after the tree is updated, so listeners that read offsetXY or viewSize get the new fit.
    emitSignal("size_changed");
}

void ScreenFitNode::window_resize() {
    applyScreenFit(state_, measured_.x, measured_.y);
    applyToTree();
}

void ScreenFitNode::applyToTree() {
    Node* root = root_.get();
    // Without an attached root the node is looked up by name; if that fails too, state_ still
    // holds the fit and only the scene stays as it was.
    if (!root && tree()) root = tree()->root().findChild("ControlViewport");
    if (!root) return;
    if (auto* r = root->getNodeAs<engine::Node2D>("."))
        r->setPosition({state_.rootLeftMargin, state_.rootTopMargin});
    if (auto* buttons = root->getNodeAs<engine::CanvasLayer>("GUI_Buttons"))
        buttons->setOffset(state_.buttonLayerOffset);
    if (Node* bars = root->getNode("GUI_Center/BlackBarsViewPort1")) bars->setVisible(state_.wideBarsShown);
    if (Node* bars = root->getNode("GUI_Center/BlackBarsViewPort2")) bars->setVisible(state_.narrowBarsShown);
    if (Node* centre = root->getNode("GUI_Center")) centre->set("sent_size", state_.viewSize);
    // Every camera sees the logical view.
    std::function<void(Node&)> visit = [&](Node& n) {
        if (auto* camera = n.getNodeAs<engine::Camera>(".")) camera->setViewSize(state_.viewSize);
        // The walk covers the whole subtree, since visit hands itself on to forEachChild; the
        // std::function type lets the lambda name itself.
        n.forEachChild(visit);
    };
    visit(*root);
}

}  // namespace game
