#pragma once
// The home button HomeButton: shown beside the hint button only while the inventory is open, it leaves
// the game for the start screen behind the quick home fade. At the fade's black point it stops what
// still runs for the room being left, closes the inventory, loads the start screen and stops the music.

#include <string>

#include "engine/canvas/node2d.h"
#include "engine/core/math.h"
#include "game/shell/root/neighbours.h"

namespace game {

class HintButton;

class HomeButton : public engine::Node2D {
    ENGINE_CLASS(HomeButton)
  public:
    explicit HomeButton(std::string name = "HomeButton") : engine::Node2D(std::move(name)) {}

    // With the inventory's opening and closing; passed on to the hint button.
    void showSelf();
    void hideSelf();
    // A press of TouchFrame: the quick home fade, whose black point calls homeButtonChanges.
    void pressed();
    // The changes at the black point, in their order.
    void homeButtonChanges();

  protected:
    void ready() override;

  private:
    HintButton* hintButton() const;
    // In the mobile form the bar's slots are a finger wide and a full bag reaches past the places the
    // scene gives the two buttons: there they stand by the window's right edge, the hint panel where it
    // was.
    void placeBesideTheBar();
    // What still runs for the old room on the nodes that outlive it (a line and its run, the topic
    // menu, a description) ends here, so nothing of it unlocks or acts on the start screen.
    void endWhatRunsForTheRoom();

    Neighbours near_{*this};
    // The places the scene gives the two buttons and the hint panel.
    engine::Vec2 homePlace_, hintPlace_, panelPlace_;
};

}  // namespace game
