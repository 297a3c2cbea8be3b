#pragma once
// A small debug indicator beside the input lock: fully opaque while the lock is shown, fully
// transparent otherwise. It does nothing unless `Activated` is set in the scene.

#include "engine/canvas/sprite.h"

namespace game {

class UnlockChecker : public engine::Sprite {
    ENGINE_CLASS(UnlockChecker)
  public:
    explicit UnlockChecker(std::string name = "UnlockChecker") : Sprite(std::move(name)) {}

    bool activated = false;  // Activated

  protected:
    void ready() override;
    void process(double dt) override;
};

}  // namespace game
