#include "game/rooms/test_hall.h"

#include "game/shell/root/control_viewport.h"

namespace game {

const engine::ClassInfo& TestHall::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<TestHall, RoomFrame>(
        "TestHall", [](engine::ClassInfo& c) { c.field("mirrorAimedAt", &TestHall::mirrorAimedAt); });
    return info;
}

// The hero walks about the hall, looks into the mirror, takes a bone out of the bag and tries the door;
// the candle on the table he only looks at from where he stands.
void TestHall::story() {
    on(kTakeBoneFromBag, [this] { pickUp(kBone, "bag"); });
    on(kTryTheDoor, [this] { unlockGame(); });  // the door leads nowhere
    on(kGoThroughTheArch, [this] { leaveFor("Nav_CastleHallway"); });
    on(kAimAtTheMirror, [this] { useItem(kLoadedCrossbow, kMirrorLine); });
}

void TestHall::afterUseObject(int item) {
    if (item == kLoadedCrossbow.value) mirrorAimedAt = true;
}

void TestHall::setUpScene() {
    RoomFrame::setUpScene();
    root().invButton("show");
}

}  // namespace game
