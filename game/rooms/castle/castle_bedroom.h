#pragma once
// The count's bedroom in the castle, where the story begins and keeps returning. The opening shows
// Franco and the ailing count choosing the banished grandson and sends Franco off (on to the
// tutorial); the arrival has the grandson learn of the poison and leave with Franco for the grail door.
// Afterwards Franco reads by the bed, the count stands, sits or lies in bed as he weakens, both talk
// through topic menus, and a toy re-animator with an old cheese yields a zombie rat.

#include "game/rooms/kit/room_frame.h"

namespace game {

class CastleBedroom : public RoomFrame {
    ENGINE_CLASS(CastleBedroom)
  public:
    explicit CastleBedroom(std::string name = "BG_CastleBedroom") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kLeaveForHallway = 4001,
        kTalkToFranco = 4002,
        kFrancoTellsOfPoison = 4003,
        kGrandfatherAsksForGrail = 4004,
        kCrankOnReanimator = 4005,
        kCageOnRat = 4006,
        kTakeWig = 4008,
        kFrancoSaysFollowMe = 4009,
        kLookAtPainting = 4010,
        kFollowFrancoToGrailDoor = 4011,
        kTalkToGrandfather = 4012,
        kOctopusQuestionAsked = 4013,
        kOpeningEnds = 4014,
        kTakeWalkingStick = 4015
    };
    static constexpr ItemId kBirdCage{63}, kZombieRat{76}, kCrank{78}, kWig{81}, kWalkingStick{90};
    static constexpr long long kArrivalFirstLine = 139, kFrancoPoisonLine = 140, kGrandfatherGrailLine = 141,
                               kFrancoFollowLine = 142, kOpeningFirstLine = 184, kRatCaughtLine = 18;
    static constexpr int kPaintingCloseUp = 4;

    // --- what the speech frame and the scene call ---
    void characterTalking(int speaker) override;
    void characterStopTalking() override;
    void restartStuff() override;
    void afterUseObject(int item) override;
    // The new-topic markers over Franco and the count, by their flags and the story.
    void placeFrancosMarkers();
    void checkActivateDialogHelper();
    // The scene may start the rat's run itself.
    void WakeUpRat();
    // The count's lines are shown where he stands, sits or lies.
    std::string speakerMarker(int speaker) const override;
    // The count's marker in a bedroom (speaker 2): where he stands, sits or lies, by which of his three
    // poses is not done (the later pose wins should several be).
    static std::string grandfatherMarker(const engine::Node& room);
    bool entersWithRestartFlagCleared() const override { return true; }

  protected:
    void story() override;
    void needs(SceneNeeds& scene) const override;
    void restoreLook() override;
    void entry() override;

  private:
    bool cutsceneDue();
    bool present(const char* figureState);
    void playIfPresent(const std::string& player, const std::string& animation);
    void placeAt(const std::string& nodePath, const std::string& marker);
    void placeTheCount();
    void playOpening();
    void playArrival();
    void beginFreePlay();
    void francoSpeaks(Row row);
    void grandfatherSpeaks(Row row);
    void powerTheMachine();
    void catchTheRat();
    void talkToGrandfather();
    void endOpening();
};

}  // namespace game
