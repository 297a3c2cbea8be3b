// The lock's restartStuff flag as each room comes in: the rooms that say so are entered with it cleared
// (the root clears it before their set-up), and every room but the hallway sets it again there.

#include "room_kit.h"

namespace {

class RestartFlag : public roomkit::RoomKit {
  protected:
    RestartFlag() : RoomKit({1600, 739}, false) {}
};

TEST_F(RestartFlag, TheRoomsThatSaySoComeInWithItClearedAndOnlyTheHallwayKeepsItSo) {
    struct Case {
        const char* room;
        bool entersCleared;
        bool setAfterSetUp;
    } cases[] = {{"Nav_CastleHallway", true, false}, {"Nav_CastleBedroom", true, true},
                 {"Nav_CastleStudy", true, true},    {"Nav_CastleDungeon", true, true},
                 {"Nav_CastleBalcony", false, true}, {"Nav_CityPub", false, true},
                 {"Nav_Tutorial", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        lock().setRestartStuffFlag(true);
        game::RoomFrame& room = enter(c.room, "Nav_CastleGraalDoor");
        EXPECT_EQ(room.entersWithRestartFlagCleared(), c.entersCleared);
        EXPECT_EQ(lock().restartStuffFlag(), c.setAfterSetUp);
    }
}

}  // namespace
