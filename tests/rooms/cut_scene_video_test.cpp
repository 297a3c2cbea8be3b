// The cut-scene videos in the real main tree on the fixed clock: the video node's show-play-hide chain
// with a real one-second clip and with a missing one, and the intro clip the tutorial's opening starts.

#include "room_kit.h"

#include "backends/sdl/ffmpeg_video.h"
#include "engine/core/timer.h"
#include "engine/media/video_player.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/video/intro_video.h"
#include "game/shell/video/video_node.h"

namespace {

// A room that only listens for the end of a clip.
class ClipWatcher : public game::RoomScript {
    ENGINE_CLASS(ClipWatcher)
  public:
    ClipWatcher() : game::RoomScript("BG_CityDocks") {}
    std::vector<std::string> done;
    // Keeps each reported name in order, so comparing the whole list shows both which clip ended
    // and that it was reported just once.
    void cutsceneDone(const std::string& video) override { done.push_back(video); }
};

const engine::ClassInfo& ClipWatcher::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<ClipWatcher, game::RoomScript>("ClipWatcher", nullptr);
    return info;
}

class CutSceneVideo : public roomkit::RoomKit {
  protected:
    CutSceneVideo() : RoomKit({1600, 739}, false) {}

    void SetUp() override {
        RoomKit::SetUp();
        // The tree gets a real decoder that reads from the test data folder, so stream paths such
        // as "video/clip.webm" are relative to that folder.
        session().tree().services().video = &videos;
        node = root().getNodeAs<game::VideoNode>("GUI_Center/VideoNode");
        ASSERT_NE(node, nullptr);
        // The room the clip's end is told to: the current one when the chain ends.
        auto& room = root().getNode("nav")->addChild<engine::Node>("Nav_CityDocks");
        // The watcher hangs under a node whose name equals the BGimgNR set next; the two must stay
        // the same for the end of the clip to reach it.
        watcher = &room.addChild<ClipWatcher>();
        root().set("BGimgNR", std::string("Nav_CityDocks"));
    }

    engine::VideoPlayer& clip() { return *node->getNodeAs<engine::VideoPlayer>("VideoPlayer"); }
    bool bagShown() { return root().getNode("GUI_Buttons/InventoryButton")->isVisible(); }
    // Starts the chain at its first timer. The inventory button is shown first, so that its hiding
    // and its return can both be seen.
    void arm(const std::string& stream) {
        clip().setStream(stream);
        // This name, not the stream's path, is what cutsceneDone receives: the missing-file test
        // also expects "clip".
        node->currentVideo = "clip";
        root().getNode("GUI_Buttons/InventoryButton")->show();
        node->getNodeAs<engine::Timer>("timerBefore")->start();
    }

    sdl::FfmpegVideoSystem videos{VIMBLE_TEST_DATA};
    game::VideoNode* node = nullptr;
    ClipWatcher* watcher = nullptr;
};

TEST_F(CutSceneVideo, ShowsPlaysAndHidesInTurnThenTellsTheRoomThatIsCurrentThen) {
    arm("video/clip.webm");
    clock().run(0.3);
    EXPECT_FALSE(node->isVisible()) << "nothing shows before timerBefore";
    // 0.6 s in all: timerBefore has to fire between 0.3 and 0.6 s, and the clip must not have
    // started yet.
    clock().run(0.3);
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(bagShown());
    EXPECT_FALSE(clip().isPlaying());
    clock().run(0.6);
    EXPECT_TRUE(clip().isPlaying());
    EXPECT_TRUE(clip().isVisible());
    // Now at 2.3 s. The clip began after 0.6 s and by 1.2 s, so its one second is over by about
    // 2.2 s.
    clock().run(1.1);  // the clip lasts a second
    EXPECT_FALSE(clip().isPlaying());
    EXPECT_FALSE(clip().isVisible());
    EXPECT_TRUE(node->isVisible()) << "timerOUT holds the node a moment after the clip";
    EXPECT_TRUE(watcher->done.empty());
    clock().run(0.6);
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(bagShown());
    // The room hears of the end only once the node has hidden, by 2.9 s.
    EXPECT_EQ(watcher->done, std::vector<std::string>{"clip"});
}

TEST_F(CutSceneVideo, AMissingClipEndsAtOnceAndTheChainGoesOn) {
    arm("video/no_such_clip.webm");
    clock().run(1.2);
    EXPECT_FALSE(clip().isPlaying());
    // 1.8 s in all, when the real clip's chain would still be showing its node; no playing time is
    // waited out here.
    clock().run(0.6);
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(bagShown());
    EXPECT_EQ(watcher->done, std::vector<std::string>{"clip"});
}

TEST_F(CutSceneVideo, TheIntroClipShowsOverTheScreenAndHidesAtItsEnd) {
    auto* intro = root().getNodeAs<game::IntroVideo>("GUI_Center/IntroVideo");
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->isVisible());
    auto* player = intro->getNodeAs<engine::VideoPlayer>("VideoPlayer");
    // Puts the one-second clip in place of the scene's own stream, so the end falls within the 1.4
    // s this test runs.
    player->setStream("video/clip.webm");
    intro->startMovie();
    clock().run(0.2);
    EXPECT_TRUE(intro->isVisible());
    EXPECT_TRUE(player->isPlaying());
    clock().run(1.2);
    EXPECT_FALSE(intro->isVisible());
}

}  // namespace
