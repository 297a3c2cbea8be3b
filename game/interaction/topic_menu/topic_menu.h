#pragma once
// The topic menu `dialogInterface`: two to five topic buttons in a row at a marker of the room, under a
// name tag that says whom the hero talks to. A room opens it with a code; the room's topic table
// chooses the buttons, their pictures and rows from the code and the saved story flags. A press plays
// the topic's exchange through the speech frame (or, in the boss fight, steers the room) and closes the
// menu; a tap anywhere else closes it without a choice (the walk controller's dismissal).
//
// Children (the scene provides them; a missing one is made so the menu always works):
//   BG4/Position<i>/DialogSlot          slot i of 5 (group "dialogSlot"), placed per menu
//   BG4/Position<i>/DialogSlot/Symbol   the topic picture
//   BG4/Position<i>/DialogSlot/anim     "introAnimation" as the button comes in, "idle"
//   NamePos, NamePos/Label, NamePos/Backdrop   the name tag, its text and its backdrop
// Each opening creates button i from Scenes/ButtonTouch<i> under slot i (group "buttonTouch").

#include <array>
#include <string>
#include <vector>

#include "engine/canvas/node2d.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/root/neighbours.h"
#include "game/shell/root/topic_menu_choice.h"
#include "game/text/language_tables.h"

namespace game {

class TopicMenu : public engine::Node2D, public TextReceiver {
    ENGINE_CLASS(TopicMenu)
  public:
    explicit TopicMenu(std::string name = "dialogInterface");
    ~TopicMenu() override;

    static constexpr const char* kPictureFolder = "Sprites/GUI/DialogInterface/";

    std::string _currentBG;  // the node name of the room script that opened the menu
    long long passON = 0;    // the code that room passed
    int _numberButtons = 0;
    std::array<long long, TopicMenuChoice::kMaxButtons> dialogNR{};
    int _dialogPosNR = 1;  // the marker used last; kept after closing (a room asks whom he talked to)
    std::vector<std::string> translationsArray;  // the name-tag labels of the chosen language
    std::array<bool, TopicMenuChoice::kMaxButtons> connected{};
    engine::Vec2 _localPosition;  // written by hotspots as they act; the menu never reads it

    void receiveTexts(const LanguageTables& tables) override;

    // Builds and shows the menu of `room` for `code`. A room whose table has no menu for the code and the
    // story's state gets none, and the step's lock is released so play goes on.
    void activate(RoomScript& room, long long code);
    // Closes after a press.
    void makeHidden();
    // Closes without a choice; in the boss fight, while that room is still current, the bat goes back up.
    // Virtual so that a test can watch the taps that close the menu.
    virtual void makeHiddenNoTouch();
    // Button i, 1 to 5, was pressed.
    void pressButton(int button);
    void _on_ButtonTouch1_pressed() { pressButton(1); }
    void _on_ButtonTouch2_pressed() { pressButton(2); }
    void _on_ButtonTouch3_pressed() { pressButton(3); }
    void _on_ButtonTouch4_pressed() { pressButton(4); }
    void _on_ButtonTouch5_pressed() { pressButton(5); }

    // The menu being shown (null while hidden): what it offers.
    const TopicMenuChoice& choice() const { return choice_; }
    // The boss-fight room that opened a menu (null before, and once it is gone).
    RoomScript* bossNode() const { return bossNode_.get(); }
    engine::Node2D* slot(int i) const;
    // Every button of the menu has come in (read as `_animDone`, as the close-up view's).
    bool buttonsCameIn() const;
    // Button i of the menu being shown; null while hidden.
    engine::Node* button(int i) const;

  protected:
    void ready() override;

  private:
    void ensureChildren();
    void layOut();
    void addButton(int i, engine::Node2D& slot);
    void sizeNameTag();
    void requestLine(long long row);

    Neighbours near_;
    TopicMenuChoice choice_;
    engine::NodeRef<RoomScript> bgObj_;     // the room that opened the menu, checked at each use
    engine::NodeRef<RoomScript> bossNode_;  // the boss-fight room, recorded at its first menu
    bool openedInBossFight_ = false;
};

}  // namespace game
