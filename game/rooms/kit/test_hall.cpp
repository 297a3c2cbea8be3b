#include "game/rooms/kit/test_hall.h"

#include "game/shell/root/game_root.h"

namespace game {

const engine::ClassInfo& TestHall::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<TestHall, RoomFrame>("TestHall", [](engine::ClassInfo& c) {
            c.field("mirrorAimedAt", &TestHall::mirrorAimedAt);
            c.field("closeUpsEnded", &TestHall::closeUpsEnded);
            c.bind("startAfterZoom", &TestHall::startAfterZoom);
        });
    return info;
}

// The hero walks about the hall, looks into the mirror, takes a bone out of the bag and tries the door;
// the candle on the table he only looks at from where he stands. He talks to the portrait through the
// topic menu, looks at the painting close up and reads how to play in the book on the table.
void TestHall::story() {
    on(kTakeBoneFromBag, [this] { pickUp(kBone, "bag"); });
    on(kTryTheDoor, [this] { unlockGame(); });  // the door leads nowhere
    on(kGoThroughTheArch, [this] { leaveFor("Nav_CastleHallway"); });
    on(kTalkToPortrait, [this] { openTopicMenu(kPortraitTopics); });
    on(kLookAtPainting, [this] { root().openZoom(kPisaCloseUp); });
    on(kReadTheBook, [this] { root().openZoom(kHowToPlayCloseUp); });
    on(kAimAtTheMirror, [this] { useItem(kLoadedCrossbow, kMirrorLine); });
}

void TestHall::afterUseObject(int item) {
    if (item == kLoadedCrossbow.value) mirrorAimedAt = true;
}

void TestHall::setUpScene() {
    RoomFrame::setUpScene();
    root().invButton("show");
}

void TestHall::startAfterZoom(int n) {
    ++closeUpsEnded;
    if (n == kHowToPlayCloseUp) unlockGame();
}

}  // namespace game
