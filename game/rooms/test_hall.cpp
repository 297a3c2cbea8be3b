#include "game/rooms/test_hall.h"

#include "game/shell/root/control_viewport.h"

namespace game {

const engine::ClassInfo& TestHall::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<TestHall, RoomFrame>("TestHall", [](engine::ClassInfo& c) {
            c.field("closeUpsEnded", &TestHall::closeUpsEnded);
            c.bind("startAfterZoom", &TestHall::startAfterZoom);
        });
    return info;
}

// The hero walks about the hall, looks into the mirror, takes a bone out of the bag and tries the door;
// the candle on the table he only looks at from where he stands. He talks to the portrait through the
// topic menu, looks at the painting close up and reads how to play by the candelabra.
void TestHall::story() {
    on(kTakeBoneFromBag, [this] { pickUp(kBone, "bag"); });
    on(kTryTheDoor, [this] { unlockGame(); });  // the door leads nowhere yet
    on(kTalkToPortrait, [this] { openTopicMenu(kTalkToPortrait); });
    on(kLookAtPainting, [this] { root().openZoom(kPisaCloseUp); });
    on(kReadByTheCandles, [this] { root().openZoom(kHowToPlayCloseUp); });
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
