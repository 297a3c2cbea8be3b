#pragma once
// The grail door: the castle's vault, a stone door with five hexagonal buttons behind an iron security
// gate with three keyholes. The first visit, with Franco, ends with the hero's careless pressing
// bringing the gate down and Franco going off to read the count's diary. Afterwards the gate takes the
// three ancient keys in any order, each turning its lever one step; the third raises the gate and arms
// the panel again. The five buttons pressed in the one right order raise the stone door, and the hero
// goes back to the hallway with the way on open. Here a tap on the floor does not walk the hero.

#include <optional>
#include <string>
#include <vector>

#include "game/rooms/kit/room_frame.h"

namespace engine {
class Timer;
}

namespace game {

class CastleGraalDoor : public RoomFrame {
    ENGINE_CLASS(CastleGraalDoor)
  public:
    explicit CastleGraalDoor(std::string name = "BG_CastleGraalDoor") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kLeaveForHallway = 4001,
        kTryTheButtons = 4002,
        kFrancoGoesToRead = 4003,
        kSkeletonKeyInGate = 4004,
        kMoonKeyInGate = 4005,
        kSunKeyInGate = 4006,
        kGateNeedsKeys = 4007,
        kLastAdmittedCode = 4020
    };
    static constexpr ItemId kSkeletonKey{73}, kMoonKey{74}, kSunKey{75};
    static constexpr long long kFirstVisitLine = 180, kGateShutLine = 182, kNeedAllKeysLine = 190,
                               kButtonsNowLine = 193, kWrongOrderLine = 194;
    static constexpr int kButtons = 5;

    // --- the attempt at the panel (starts afresh with every visit) ---
    // SolveArray: the right order of the buttons, then "Success".
    static constexpr const char* kSolveArray[kButtons + 1] = {"Hex5", "Hex3", "Hex4",
                                                              "Hex2", "Hex1", "Success"};
    std::optional<int> solvePage;  // SolvePage: the press within the attempt; none before the first
    std::string justClicked;       // the button just pressed
    std::string solveClick;        // the entry of SolveArray expected at that press

    // --- what the speech frame and the shared components call ---
    void characterTalking(int speaker) override;
    void characterStopTalking() override;
    void afterUseObject(int item) override;
    bool heroWalksOnFloor() const override { return false; }

    // --- callbacks of the scene's tracks, timers and buttons ---
    void lockGate();
    void unlockGate();
    void playSpin();
    void activateDoorPuzzle();
    void playSFX_SecurityDoor();
    void playSFXcogwheel();
    void playSFXdoorUp();
    void _on_Timer1_timeout();
    void _on_TimerPuzzel_timeout();
    // Every button counts when it is released (the first as well as the other four).
    void _on_HexButton1_button_up() { pressButton(1); }
    void _on_HexButton2_button_up() { pressButton(2); }
    void _on_HexButton3_button_up() { pressButton(3); }
    void _on_HexButton4_button_up() { pressButton(4); }
    void _on_HexButton5_button_up() { pressButton(5); }

  protected:
    void story() override;
    void needs(SceneNeeds& scene) const override;
    void checkScene(std::vector<std::string>& problems) const override;
    void prepare() override;
    void restoreLook() override;
    void entry() override;

  private:
    void settleSavedState();
    int keysInGate();
    void showKeysAndLever();
    void showGateAndPanel();
    void lightPanel();
    void playFirstVisit();
    void pressTheButtons();
    void turnKey(ItemId key, const char* keyState);
    void bringTheGateDown();
    void pressButton(int button);
    void checkPress(int button);
    void failAttempt();
    void solveDoor();
    void armPanel(bool live);
    bool hexagonShown(int button);
    void heroFaces(const char* bodyIdle, const char* face);
    void connectScene();
    engine::Timer* roomTimer(const std::string& timerPath);
};

}  // namespace game
