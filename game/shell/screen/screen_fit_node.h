#pragma once
// The global service `controlViewport`: fits the design canvas into the window and publishes
// the shifts other components use to turn screen positions into room positions.

#include "engine/core/node.h"
#include "game/shell/screen/screen_fit.h"

namespace game {

class ScreenFitNode : public engine::Node {
    ENGINE_CLASS(ScreenFitNode)
  public:
    explicit ScreenFitNode(std::string name = "controlViewport") : Node(std::move(name)) {}

    // The window size to measure when there is no window (headless runs, screenshots).
    void setFallbackSize(engine::Vec2 pixels) { fallback_ = pixels; }
    // The root whose margins the fit moves; set before the main tree becomes ready.
    void attach(engine::Node& root);

    // Measures the window (or the screen when starting fullscreen) and fits.
    void checkSize();
    // Fits again from the last measurement.
    void window_resize();
    // Measures the window again and fits as a start at its size would, then tells "size_changed".
    void refitToWindow();

    const ScreenFitState& fit() const { return state_; }
    engine::Vec2 viewSize() const { return state_.viewSize; }
    bool cropped() const { return state_.cropped; }
    double offsetX() const { return state_.offsetX; }
    double offsetY() const { return state_.offsetY; }
    engine::Vec2 offsetXY() const { return state_.offsetXY(); }

  protected:
    void ready() override;

  private:
    void applyToTree();

    ScreenFitState state_;
    engine::Vec2 measured_{1600, 739};
    engine::Vec2 fallback_{1600, 739};
    engine::NodeRef<engine::Node> root_;
};

}  // namespace game
