// An item let go over a hotspot reaches that hotspot, also where the hero stands over it: the hero's own
// area, entered by the dragged item last, does not take the drop. An exit refuses an item as any other
// hotspot does, with a stock remark, and stays an exit; so do the rooftop's gargoyles and Poppy, where
// the hero does not walk.

#include "room_kit.h"

#include <memory>

#include "app/inventory_hands.h"
#include "game/rooms/city/city_museum.h"
#include "game/rooms/endings/ending_boss_fight.h"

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

TEST_F(ItemDrop, AnItemDroppedOnAnExitDrawsAStockRemarkAndTheHeroStays) {
    state().BG_CityMuseum_start = game::CityMuseum::kVisited;
    root().addInvObj(game::CityMuseum::kCoupon.value);
    game::RoomFrame& room = enter("Nav_CityMuseum", "Nav_CityShop");
    ASSERT_TRUE(waitUnlocked());
    const auto* door = room.getNodeAs<engine::Node2D>("Entre1/area2");
    ASSERT_NE(door, nullptr);
    app::InventoryHands hands(clock(), root());
    const auto failed =
        hands.useAt(game::CityMuseum::kCoupon.value, engine::canvasTransformOf(*door).apply({0, 0}));
    ASSERT_FALSE(failed) << *failed;
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 10.0))
        << "the drop on the door said nothing";
    EXPECT_GE(speech().row, 1);
    EXPECT_LE(speech().row, 10) << "a stock remark";
    ASSERT_TRUE(skipThrough(20.0));
    EXPECT_EQ(root().get("BGimgNR").toString(), "Nav_CityMuseum") << "a refused item does not lead out";
    EXPECT_TRUE(root().checkInvForObject(game::CityMuseum::kCoupon.value));
}

TEST_F(ItemDrop, AnItemTheRooftopHasNoUseForDrawsAStockRemarkAndTheFightGoesOn) {
    constexpr int kZara = 70;
    state().BG_EndingBasement_start = 1;
    root().addInvObj(kZara);
    auto& room = static_cast<game::EndingBossFight&>(enter("Nav_EndingBossFight", "Nav_EndingBasement"));
    ASSERT_TRUE(skipThrough(30.0)) << "the intro ends";
    for (const char* hotspot : {"Garg1", "Garg2", "Garg3", "Monster"}) {
        SCOPED_TRACE(hotspot);
        const auto* area = room.getNodeAs<engine::Node2D>(std::string(hotspot) + "/area2");
        ASSERT_NE(area, nullptr);
        app::InventoryHands hands(clock(), root());
        const auto failed = hands.useAt(kZara, engine::canvasTransformOf(*area).apply({0, 0}));
        ASSERT_FALSE(failed) << *failed;
        ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 5.0)) << "the drop said nothing";
        EXPECT_GE(speech().row, 1);
        EXPECT_LE(speech().row, 10) << "a stock remark";
        ASSERT_TRUE(skipThrough(20.0)) << "input is free after the remark";
        EXPECT_EQ(room.currentWeapon(), game::bossfight::Weapon::Grail) << "no swing came of the drop";
        EXPECT_TRUE(root().checkInvForObject(kZara));
    }
}

}  // namespace
