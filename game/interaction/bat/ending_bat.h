#pragma once
// The ending bat `BatEnding`: the villain of the last room comes back as a bat. It is the companion
// bat with its own picture and a handful of differences, and it belongs to the room (its node
// `Sprites/Bat` is created and freed with the room): it takes the view for itself when it appears,
// shows its full side inside the smoke, and its flight's turn back happens where the sprite is, bringing
// out the room's restored figure `Dracula_node` instead of the hero.

#include <string>

#include "game/interaction/bat/companion_bat.h"

namespace game {

class EndingBat : public CompanionBat {
    ENGINE_CLASS(EndingBat)
  public:
    explicit EndingBat(std::string name = "Bat") : CompanionBat(std::move(name)) {}

    static constexpr const char* kPicture = "Sprites/MainChar/mobile/Bat/draculaBat.png";
    static constexpr double kIntroSize = 2.0;
    static constexpr double kFlyInSize = 1.5;

    // The tutorial's flights and the two quick ones, as this bat flies them: its own sizes and facings,
    // the view left where it is and no wing sound on the quick ones.
    void flyIntro() override;
    void flyIn() override;
    void startRightAwayCutscene() override;
    void startRightAwayCutscene2() override;

  protected:
    void ready() override;
    void exitTree() override;
    void beforeAppearance() override;
    std::string appearancePose() const override { return "FullSide"; }
    void placeTurnBack() override;
    void formReturns() override;

  private:
    // The room script: the bat's grandparent (the room's `Sprites` holds it).
    engine::Node* room() const;
    void startQuickFlight(const std::string& flight, bool mirrored);
};

}  // namespace game
