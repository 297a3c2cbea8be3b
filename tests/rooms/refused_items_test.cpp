// An item a hotspot has no use for is never met with silence: in free play in each city room, a thing
// the story does not use there (the boar's head from the castle's study), dropped on any hotspot, brings
// a line, the step ends, and the hero keeps the item and stays in the room.

#include "room_kit.h"

#include <string>
#include <utility>
#include <vector>

#include "game/shell/state/room_names.h"

namespace {

class RefusedItems : public roomkit::RoomKit {
  protected:
    RefusedItems() : RoomKit({1920, 1080}, false) {}
};

TEST_F(RefusedItems, EveryHotspotOfTheCityAnswersAnItemItHasNoUseFor) {
    constexpr int kBoarHead = 62;
    struct Room {
        const char* name;
        const char* from;
        std::vector<std::pair<const char*, long long>> freePlay;
    };
    const std::vector<Room> rooms = {
        {"Nav_CityPub", "Nav_CityShop", {{"BG_CityPub_start", 1}}},
        {"Nav_CityShop", "Nav_CityPub", {}},
        {"Nav_CityDocks", "Nav_CityShop", {}},
        {"Nav_CitySecret", "Nav_CityPub", {{"BG_CitySecret_start", 1}}},
        {"Nav_CityMuseum", "Nav_CityShop", {{"BG_CityMuseum_start", 1}}},
        {"Nav_CityTheater", "Nav_CityPub", {{"BG_CityTheater_giveJewels", 2}, {"BG_CityTheater_start", 0}}},
    };
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.name);
        for (const auto& [field, value] : r.freePlay) state().set(field, value);
        game::RoomFrame& first = enter(r.name, r.from);
        ASSERT_TRUE(skipThrough(30.0));
        std::vector<std::string> spots;
        first.forEachChild([&](const engine::Node& child) {
            const auto* spot = child.getNodeAs<game::HotspotBase>(".");
            if (spot && spot->isVisible()) spots.push_back(spot->name());
        });
        for (const std::string& name : spots) {
            SCOPED_TRACE(name);
            game::RoomFrame& room = enter(r.name, r.from);
            ASSERT_TRUE(skipThrough(30.0));
            if (!room.getNodeAs<game::HotspotBase>(name)->isVisible()) continue;
            root().addInvObj(kBoarHead);
            use(room, kBoarHead, name);
            EXPECT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 15.0)) << "no line";
            EXPECT_TRUE(skipThrough(30.0)) << "the step never ends";
            EXPECT_EQ(root().get("BGimgNR").toString(), r.name);
            EXPECT_TRUE(root().checkInvForObject(kBoarHead)) << "the item is gone";
        }
    }
}

}  // namespace
