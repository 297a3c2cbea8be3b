#pragma once
// The two global services, `Save` and `controlViewport`, stand as nodes under the tree root beside the
// main tree and are reached by their fixed paths. Until the save service and the screen fitting are
// built, these stand-ins give the root what it calls on them.

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {
class SceneTree;
}

namespace game {

// Stand-in for `Save`: counts the saves asked of it and writes nothing.
class SaveStandIn : public engine::Node {
    ENGINE_CLASS(SaveStandIn)
public:
    explicit SaveStandIn(std::string name = "Save") : Node(std::move(name)) {}

    void save_game() { ++saveCount_; }
    int saveCount() const { return saveCount_; }

private:
    int saveCount_ = 0;
};

// Stand-in for `controlViewport`: the canvas exactly fills the window, so every offset is zero.
class ScreenFitStandIn : public engine::Node {
    ENGINE_CLASS(ScreenFitStandIn)
public:
    explicit ScreenFitStandIn(std::string name = "controlViewport") : Node(std::move(name)) {}

    double offsetX() const { return offset_.x; }
    void setOffsetX(double x) { offset_.x = x; }
    double offsetY() const { return offset_.y; }
    void setOffsetY(double y) { offset_.y = y; }
    engine::Vec2 offsetXY() const { return offset_; }
    void setOffsetXY(engine::Vec2 offset) { offset_ = offset; }
    bool cropped() const { return cropped_; }
    void setCropped(bool on) { cropped_ = on; }
    void checkSize() {}

private:
    engine::Vec2 offset_;
    bool cropped_ = false;
};

// Adds `Save` and then `controlViewport` under the tree root unless nodes of those names stand there.
void addGlobalServices(engine::SceneTree& tree);

}  // namespace game
