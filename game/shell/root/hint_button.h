#pragma once
// The hint button HowToPlayButton beside the home button: shown only while the inventory is open, it
// opens and closes the hint panel Hintsystem that it holds. Every opening chooses the texts anew and
// starts with both locks closed.

#include <string>

#include "engine/canvas/node2d.h"

namespace game {

class HintPanel;

class HintButton : public engine::Node2D {
    ENGINE_CLASS(HintButton)
  public:
    explicit HintButton(std::string name = "HowToPlayButton") : engine::Node2D(std::move(name)) {}

    // With the home button, as the inventory opens and closes.
    void showYourself();
    void hideYourself();
    void hideHintSystem();
    // A press of TouchFrame: hides a shown panel, or opens it afresh.
    void pressed();

  protected:
    void ready() override;

  private:
    HintPanel* panel() const;
};

}  // namespace game
