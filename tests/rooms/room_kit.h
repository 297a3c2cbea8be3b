#pragma once
// The room kit's fixture: the real main tree and a real room, headless on the fixed clock, with the
// test asset root (tests/data/test_hall) over the game's own. A test enters a room as if coming from
// another, taps hotspots, uses items on them and finishes the line that is shown.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/headless_session.h"
#include "backends/posix/posix_storage.h"
#include "engine/canvas/draw_list.h"
#include "engine/media/audio_player.h"
#include "game/interaction/hotspot.h"
#include "game/interaction/speech_frame.h"
#include "game/rooms/kit/room_frame.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/state/room_names.h"
#include "mall.h"

namespace roomkit {

class RoomKit : public ::testing::Test {
  protected:
    // With `testHall` the test hall's scenes win over the game's; without it the game's own rooms load.
    explicit RoomKit(engine::Vec2 window = {1600, 739}, bool testHall = true, bool mobile = false)
        : session_(options(window, storage_, testHall, mobile)) {}

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(session_.start(error)) << error;
        clock().run(0.1);
    }

    static app::SessionOptions options(engine::Vec2 window, engine::Storage& storage, bool testHall,
                                       bool mobile = false) {
        app::SessionOptions o;
        o.mobile = mobile;
        o.storage = &storage;
        o.assets = VIMBLE_ASSETS;
        if (testHall) o.testAssets = VIMBLE_TEST_DATA "/test_hall";
        // A folder of this process and test alone: tests of one name in two suites may run at once,
        // and a game refuses a folder another running game holds.
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        o.dataDir =
            std::filesystem::temp_directory_path() / ("vimble-room-kit-" + std::to_string(::getpid()) + "-" +
                                                      test.test_suite_name() + "-" + test.name());
        std::filesystem::remove_all(o.dataDir);
        o.windowSize = window;
        o.extraTypes = [](engine::TypeRegistry& types) { types.add<roomkit::Mall>(); };
        return o;
    }

    app::HeadlessSession& session() { return session_; }
    game::GameRoot& root() { return *session_.root(); }
    game::GameState& state() { return root().state(); }
    headless::HeadlessRunner& clock() { return session_.runner(); }
    game::Hero& hero() { return *root().getNodeAs<game::Hero>("nav/MainChar"); }
    game::SpeechFrame& speech() { return *root().getNodeAs<game::SpeechFrame>("nav/dialogframe"); }
    game::InputLock& lock() { return *root().getNodeAs<game::InputLock>("nav/CutStop"); }

    // Enters `room` as if the hero came from `from`. A room of the eighteen loads as a room change does;
    // any other scene of Scenes/BGimg (the mall) takes the current room's place directly, since no room
    // change reaches it.
    game::RoomFrame& enter(const std::string& room, const std::string& from = "Nav50") {
        root().set("BGimgNR", from);
        if (game::isRoomName(room)) {
            root().loadRoom(room);
        } else {
            engine::Node* nav = root().getNode("nav");
            engine::SceneLoadResult scene = session_.scenes().load("Scenes/BGimg/" + room + ".json");
            EXPECT_TRUE(scene) << scene.error;
            std::vector<engine::Node*> leaving;
            nav->forEachChild([&](engine::Node& child) {
                if (child.name().rfind("Nav", 0) == 0 && !child.isQueuedForDeletion())
                    leaving.push_back(&child);
            });
            for (engine::Node* old : leaving) {
                old->queueFree();
                old->setName(old->name() + "_leaving");  // the new room takes the name at once
            }
            nav->addChild(std::move(scene.root));
        }
        clock().run(0.1);
        engine::Node* roomNode = root().getNode("nav/" + room);
        EXPECT_NE(roomNode, nullptr) << room;
        auto* script =
            roomNode ? roomNode->getNodeAs<game::RoomFrame>(roomNode->firstChild()->name()) : nullptr;
        EXPECT_NE(script, nullptr) << room << " has no room frame";
        return *script;
    }

    // Whether a room just entered has come back from black: only then do a player's taps reach it.
    bool fadedBack() {
        const engine::Node* shield = root().getNode("GUI_Buttons/Fade/TapShield");
        return !shield || !shield->isVisible();
    }
    void waitForTheFadeBack() {
        clock().runUntil([&] { return fadedBack(); }, 1.0);
    }

    // Taps a hotspot of the current room where a player would: the middle of its touch area.
    void tap(game::RoomFrame& room, const std::string& hotspot) {
        const auto* spot = room.getNodeAs<engine::Node2D>(hotspot);
        ASSERT_NE(spot, nullptr) << hotspot;
        const auto* area = spot->getNodeAs<engine::Node2D>("area2");
        clock().tap(engine::canvasTransformOf(area ? *area : *spot).apply({0, 0}));
    }

    // Drops an item on a hotspot, as the drag proxy does.
    void use(game::RoomFrame& room, int item, const std::string& hotspot) {
        auto* spot = room.getNodeAs<game::HotspotBase>(hotspot);
        ASSERT_NE(spot, nullptr) << hotspot;
        spot->_pickUpInfoFromDrag(item);
        if (auto* walkTo = room.getNodeAs<game::ItemTouch>(hotspot))
            walkTo->objectIsUsed();
        else if (auto* away = room.getNodeAs<game::ItemTouchAway>(hotspot))
            away->objectIsUsed();
    }

    // Ends the line that is shown, as a skip does.
    void finishLine() {
        if (speech().isVisible()) speech().hideMe();
    }

    // Whether one of the root's three sound players holds `file` (the last sound each played).
    bool heard(const std::string& file) {
        for (const char* player : {"SFX1", "SFX2", "SFX3"}) {
            const auto* p = root().getNodeAs<engine::AudioPlayer>(player);
            if (p && p->stream() == file) return true;
        }
        return false;
    }
    // Empties the three sound players, so that `heard` tells only of what plays next.
    void forgetSounds() {
        for (const char* player : {"SFX1", "SFX2", "SFX3"})
            if (auto* p = root().getNodeAs<engine::AudioPlayer>(player)) {
                p->stop();
                p->setStream("");
            }
    }

    bool waitUnlocked(double seconds = 15.0) {
        return clock().runUntil(
            [&] { return !lock().isVisible() && !root().getNode("nav")->isProcessing() && fadedBack(); },
            seconds);
    }

    // Skips every line until the scene unlocks, as an impatient player does.
    bool skipThrough(double seconds) {
        return clock().runUntil(
            [&] {
                finishLine();
                return !lock().isVisible() && !root().getNode("nav")->isProcessing();
            },
            seconds);
    }

  private:
    posix::PosixStorage storage_;  // before the session, which keeps its saves there
    app::HeadlessSession session_;
};

}  // namespace roomkit
