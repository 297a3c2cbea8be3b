// The next room is prepared on the loading worker: its scene parsed and its pictures asked for at the
// size their nodes draw them, from a tap on its exit or from the fade to it; the room change builds
// from that the room the files themselves build, waiting for the worker when it is not done yet.

#include <unistd.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/headless_session.h"
#include "backends/posix/posix_storage.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/node2d.h"
#include "engine/resources/resource_queue.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/screen_fader.h"
#include "game/shell/root/tree_paths.h"

namespace {

using Asked = std::pair<std::string, double>;

void describe(const engine::Node& node, const std::string& at, std::ostringstream& out) {
    out << at << " " << node.classInfo().name();
    for (const char* property : {"position", "scale", "visible", "texture", "modulate", "z_index"})
        if (node.hasProperty(property)) out << " " << property << "=" << node.get(property).toString();
    out << "\n";
    node.forEachChild([&](const engine::Node& child) { describe(child, at + "/" + child.name(), out); });
}

// The game's own rooms (no test hall), from a first launch.
class RoomPreparationTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The worker stops first: a parse it runs reads through the session's scene loader.
        if (session) {
            session->tree().services().loading = nullptr;
            session->tree().services().prepareImage = nullptr;
        }
        worker.reset();
        session.reset();
        std::filesystem::remove_all(dataDir);
    }
    void startIn(const std::string& room) {
        worker.reset();
        session.reset();
        dataDir = std::filesystem::temp_directory_path() /
                  ("vimble-room-preparation-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        app::SessionOptions options;
        options.assets = VIMBLE_ASSETS;
        options.dataDir = dataDir;
        options.storage = &storage;
        session = std::make_unique<app::HeadlessSession>(options);
        std::string error;
        ASSERT_TRUE(session->start(error)) << error;
        root().loadRoom(room);
        clock().runUntil([&] { return !lock().isVisible(); }, 10.0);
    }
    game::GameRoot& root() { return *session->root(); }
    headless::HeadlessRunner& clock() { return session->runner(); }
    game::InputLock& lock() { return *root().getNodeAs<game::InputLock>("nav/CutStop"); }
    void withWorker() {
        worker = std::make_unique<engine::ResourceQueue>(engine::ResourceQueue::LoaderFactory{});
        session->tree().services().loading = worker.get();
        session->tree().services().prepareImage = [this](const std::string& path, double scale) {
            asked.emplace_back(path, scale);
        };
    }
    std::string roomText(const std::string& room) {
        const engine::Node* node = root().getNode("nav/" + room);
        if (!node) return "no " + room;
        std::ostringstream out;
        describe(*node, room, out);
        return out.str();
    }
    long askedTimes(const std::string& path, double scale) const {
        return std::count_if(asked.begin(), asked.end(), [&](const Asked& a) {
            return a.first == path && std::abs(a.second - scale) < 1e-9;
        });
    }

    std::filesystem::path dataDir;
    posix::PosixStorage storage{posix::PosixStorage::Durability::Cached};
    std::unique_ptr<app::HeadlessSession> session;
    std::unique_ptr<engine::ResourceQueue> worker;
    std::vector<Asked> asked;
};

TEST_F(RoomPreparationTest, TheFadeToARoomAsksForItsPicturesAtTheScaleTheyAreDrawnAt) {
    startIn("Nav_CastleHallway");
    withWorker();
    root().getNodeAs<game::ScreenFader>(std::string(game::kFadePath))->fadeIN("Nav_CastleStudy");
    EXPECT_TRUE(root().isPreparingRoom("Nav_CastleStudy"));
    clock().runUntil([&] { return root().get("BGimgNR") == engine::Variant("Nav_CastleStudy"); }, 5.0);
    ASSERT_EQ(root().get("BGimgNR"), engine::Variant("Nav_CastleStudy"));
    EXPECT_EQ(askedTimes("Sprites/CastleStudy/background.png", 1.0), 1);
    // The window's glow is stretched to 1.2 x 1.6, the candle's and the tank's no wider than the picture.
    EXPECT_EQ(askedTimes("Sprites/CastleStudy/light_pool.png", 1.2), 1);
    EXPECT_EQ(askedTimes("Sprites/CastleStudy/light_pool.png", 1.0), 1);
    EXPECT_FALSE(root().isPreparingRoom("Nav_CastleStudy")) << "the change took it";
}

TEST_F(RoomPreparationTest, AChangeBeforeThePreparationEndsWaitsForItAndBuildsTheSameRoom) {
    startIn("Nav_CastleHallway");
    root().loadRoom("Nav_CastleStudy");
    ASSERT_NE(root().getNode("nav/Nav_CastleStudy"), nullptr);
    const std::string fromTheFile = roomText("Nav_CastleStudy");

    startIn("Nav_CastleHallway");
    withWorker();
    // The worker is busy with something else, so the parse is still queued when the change comes.
    worker->queueLoader("busy", engine::oneStepLoader([] {
                            std::this_thread::sleep_for(std::chrono::milliseconds(150));
                            return std::any(true);
                        }));
    root().prepareRoom("Nav_CastleStudy");
    root().loadRoom("Nav_CastleStudy");
    EXPECT_EQ(roomText("Nav_CastleStudy"), fromTheFile);
    EXPECT_GT(askedTimes("Sprites/CastleStudy/background.png", 1.0), 0) << "its pictures go to the worker";
    EXPECT_FALSE(root().isPreparingRoom("Nav_CastleStudy"));
}

TEST_F(RoomPreparationTest, ATapOnAnExitPreparesTheRoomBehindItAndAnotherRoomTakesItsPlace) {
    startIn("Nav_CastleHallway");
    withWorker();
    const game::RoomScript* hallway = game::currentRoom(root());
    ASSERT_NE(hallway, nullptr);
    EXPECT_EQ(hallway->roomBehindExit("EntreStairs"), "Nav_CastleStudy");
    EXPECT_EQ(hallway->roomBehindExit("EntreGraalDoor"), "") << "the story picks one of two rooms";
    EXPECT_EQ(hallway->roomBehindExit("statue"), "");

    const auto* stairs =
        root().getNodeAs<engine::Node2D>("nav/Nav_CastleHallway/BG_CastleHallway/EntreStairs/area2");
    ASSERT_NE(stairs, nullptr);
    clock().tap(engine::canvasTransformOf(*stairs).apply({0, 0}));
    EXPECT_TRUE(root().isPreparingRoom("Nav_CastleStudy"));

    // A change that does not come: another room's preparation drops the first, and names that are no
    // room prepare nothing.
    root().prepareRoom("Nav_CastleDungeon");
    root().prepareRoom("../../etc/passwd");
    root().prepareRoom("Nav_NoSuchRoom");
    EXPECT_FALSE(root().isPreparingRoom("Nav_CastleStudy"));
    EXPECT_TRUE(root().isPreparingRoom("Nav_CastleDungeon"));
    root().loadRoom("Nav_CastleStudy");
    EXPECT_EQ(root().get("BGimgNR"), engine::Variant("Nav_CastleStudy"));
}

}  // namespace
