#pragma once
// Stands in for the home button until it lands: it only passes the inventory's show and hide on to
// the hint button beside it, as the home button does.

#include <string>

#include "engine/canvas/node2d.h"

namespace game {

class HomeButtonStandIn : public engine::Node2D {
    ENGINE_CLASS(HomeButtonStandIn)
  public:
    explicit HomeButtonStandIn(std::string name = "HomeButton") : engine::Node2D(std::move(name)) {}
    void showSelf();
    void hideSelf();

  protected:
    void ready() override { hide(); }
};

}  // namespace game
