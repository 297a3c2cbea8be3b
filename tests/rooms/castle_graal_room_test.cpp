// The grail room on its real scene: Poppy's crawl away frees the floor for the walk controller at once,
// and the scene check names a step that would skip the chase and a take-out that would never offer
// the toy.

#include <algorithm>

#include "game/rooms/castle/castle_graal_room.h"
#include "game/shell/hero/walk_controller.h"
#include "room_kit.h"

namespace {

using game::CastleGraalRoom;

// Each test enters the room through one shared helper, past its first look and unlocked, then
// changes the live scene and looks at the result. One compares the navigation map's nearest point
// before and after a timed crawl; the other alters a node and an animation, then reads the problem
// list again.
class GraalRoom : public roomkit::RoomKit {
  protected:
    GraalRoom() : RoomKit({1600, 739}, /*testHall*/ false) {}

    // The state is written before entering, so the room already finds it set when it opens.
    CastleGraalRoom& enterAfterTheFirstLook() {
        state().BG_CastleGraalRoom_start = 1;
        auto& room = static_cast<CastleGraalRoom&>(enter("Nav_CastleGraalRoom", "Nav_CastleHallway"));
        EXPECT_TRUE(waitUnlocked());
        return room;
    }
    // A point on the floor comes back unchanged, so equality means walkable. With no nearest point
    // the answer is (-1, -1), which cannot equal the place tested.
    engine::Vec2 nearestFloorPoint(engine::Vec2 p) {
        const auto* nav = root().getNodeAs<game::WalkController>("nav");
        return nav->navigationMap().nearestPoint(p).value_or(engine::Vec2{-1, -1});
    }
    static bool names(const std::vector<std::string>& problems, const std::string& words) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(words) != std::string::npos; });
    }
};

TEST_F(GraalRoom, PoppysCrawlAwayHandsTheFreedFloorToTheWalkControllerAtOnce) {
    CastleGraalRoom& room = enterAfterTheFirstLook();
    const engine::Vec2 whereHeSat{3620, 1400};
    EXPECT_NE(nearestFloorPoint(whereHeSat), whereHeSat) << "Poppy's place is no floor while he is there";
    room.startCrawlAway();
    clock().run(4.1);
    EXPECT_NE(nearestFloorPoint(whereHeSat), whereHeSat) << "not before the crawl has ended";
    // 4.1 s plus 0.3 s makes 4.4 s, so the floor must be freed between those two moments.
    clock().run(0.3);
    EXPECT_EQ(nearestFloorPoint(whereHeSat), whereHeSat);
    EXPECT_EQ(room.getNode("sprites/PoppySprites"), nullptr) << "Poppy's figure is gone";
}

TEST_F(GraalRoom, TheSceneCheckNamesAStepThatSkipsTheChaseAndATakeOutThatNeverOffersTheToy) {
    CastleGraalRoom& room = enterAfterTheFirstLook();
    // An empty list first shows that the problems named below come from the changes made here.
    EXPECT_TRUE(room.sceneProblems().empty()) << room.sceneProblems().front();
    room.getNode("guardian")->set("Story_2", 4002);
    auto* body = hero().bodyPlayer();
    ASSERT_NE(body, nullptr);
    // Works on a copy and drops just the method tracks, so the other tracks stay as they were.
    engine::Animation silent = *body->animation("Bird_TakeOut");
    silent.tracks.erase(
        std::remove_if(silent.tracks.begin(), silent.tracks.end(),
                       [](const auto& t) { return t.kind == engine::AnimationTrack::Kind::Method; }),
        silent.tracks.end());
    body->addAnimation(silent);
    const std::vector<std::string> problems = room.sceneProblems();
    EXPECT_TRUE(names(problems, "guardian sends 4002")) << problems.front();
    EXPECT_TRUE(names(problems, "Bird_TakeOut never calls afterTakeOutBird"));
}

}  // namespace
