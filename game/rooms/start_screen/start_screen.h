#pragma once
// The start screen: the castle on its hill under the moon, and the main menu over it. Every game starts
// here and comes back here: Play starts a new game with its intro, Continue resumes the room last
// played, Credits rolls our credits, Quit (desktop only) ends the program, and with the development
// switch QuickNav a room chooser jumps into any room. The settings panels hang under SettingsNode and
// are built on their own; the Settings button only opens them.

#include <string>

#include "game/rooms/kit/room_frame.h"
#include "game/text/language_tables.h"

namespace engine {
class Label;
}

namespace game {

// The room a record with progress but no room to resume goes on in: the last one its state numbers say
// the hero reached; empty for a record of no progress.
std::string roomTheStoryReached(const GameState& state);

class StartScreen : public RoomFrame, public TextReceiver {
    ENGINE_CLASS(StartScreen)
  public:
    explicit StartScreen(std::string name = "BG50") : RoomFrame(std::move(name)) {}

    enum Code : long long { kPlayOrContinue = 4001, kEnterCastleRoom = 4002, kEnterCityRoom = 4004 };
    static constexpr int kCastleChoices = 12;
    static constexpr int kCityChoices = 6;

    // --- members the design names ---
    int roomVar = 3;    // the castle or ending room the chooser offers
    int streetVar = 5;  // the city room the chooser offers
    std::string H_align = "[center]";

    // The room that Continue resumes: the room left last, else the last game room a save recorded;
    // empty when there is none and Play starts a new game. The play label follows the same rule.
    std::string roomToContinue() const;

    // --- operations others call ---
    void receiveTexts(const LanguageTables& tables) override { texts_ = tables; }
    void readyFromTranslation() { adjustTextsMainMenu(); }
    void adjustTextsMainMenu();
    void playAudio();
    void changeLoadMask(bool credits);
    void sendToBedroom();
    void reloadScreenOffset();
    void enableMainMenuButtons();
    void disableMainMenuButtons();
    // The menu's fade-in: after the splash when it shows, else at once.
    void fadeInMenu();
    void _on_timer_timeout() override;
    // Empty while at most one family of buttons is live, else which are: the rule every panel keeps.
    std::string brokenRule() const override;

    // --- button handlers ---
    void _on_NewGame_released();
    void _on_Settings_released();
    void _on_Credits_released();
    void _on_ExitGame_released();
    void _on_CreditReturn_released();
    void _on_Toucheriery_released();
    // The menu's fade-in ends with the menu live (unless a panel, the credits or the intro holds it).
    void _on_Animation_animation_finished(const std::string& name);
    void _on_ChooseRoom_released();
    void _on_ChooseRoom2_released();
    void _on_EnterCastle_released();
    void _on_EnterStreet_released();

  protected:
    void story() override;
    bool handsOverWalkableArea() const override { return false; }
    // The hero is hidden here and the last room's floor is still the walk controller's: a tap walks no one.
    bool heroWalksOnFloor() const override { return false; }
    bool setsSoundVolumeAtSetUp() const override { return false; }
    bool showsHero() const override { return false; }
    void setCameraLimits() override;
    void setUpScene() override;
    // Leaving the start screen takes its splash along.
    void exitTree() override;

  private:
    bool mobile() const;
    bool quickNav() const;
    bool settingsOpen() const;
    void finishMenuFadeIn();
    void openCredits();
    void startNewGameSequence();
    void continueGame(const std::string& room);
    void adjustPlayButtonPC();
    void displayRoomStreet();
    void startIntroMusic();
    void setButtonsEnabled(const std::string& group, bool enabled);
    engine::Label* label(const std::string& path);
    void fillLabel(const std::string& path, std::string_view text, bool centred = true);

    LanguageTables texts_;
    bool introRunning_ = false;
};

}  // namespace game
