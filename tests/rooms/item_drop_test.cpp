// An item let go over a hotspot reaches that hotspot, also where the hero stands over it: the hero's own
// area, entered by the dragged item last, does not take the drop.

#include "room_kit.h"

#include <memory>

#include "app/inventory_hands.h"

namespace {

class ItemDrop : public roomkit::RoomKit {
  protected:
    ItemDrop() : RoomKit({1920, 1080}, false) {}
};

TEST_F(ItemDrop, AnItemDroppedOnTheHeroOverAHotspotReachesTheHotspot) {
    state().BG_CastleBedroom_GameStartCutscene = 1;
    state().BG_CastleBedroom_start = 1;
    root().addInvObj(70);
    game::RoomFrame& room = enter("Nav_CastleBedroom");
    ASSERT_TRUE(waitUnlocked());
    const auto* area = room.getNodeAs<engine::Node2D>("machine/area2");
    ASSERT_NE(area, nullptr);
    // The hero stands before the machine, his body over its area.
    hero().setGlobalPosition(area->globalPosition() + engine::Vec2{0, 300});
    hero().calculateScale();
    clock().run(0.1);
    app::InventoryHands hands(clock(), root());
    const auto failed = hands.useAt(70, engine::canvasTransformOf(*area).apply({0, 0}));
    ASSERT_FALSE(failed) << *failed;
    EXPECT_TRUE(clock().runUntil([&] { return lock().isVisible() || speech().isVisible(); }, 3.0))
        << "the drop went to the hero and nothing answered";
}

}  // namespace
