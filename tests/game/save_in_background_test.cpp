// Saves written behind the game: the record is taken when the save is asked, the files land later on
// the writer, in order and whole (a file of its own among them), and whatever reads the save folder, and
// the end of the game, waits for them. A write that fails there is told as one that fails in place.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "fake_platform.h"
#include "game/shell/root/game_root.h"
#include "game/shell/save/save_files.h"
#include "game/shell/save/save_node.h"
#include "save_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using save_test::readFile;
using save_test::TempFolder;

// The files as the disk sees them, behind a gate: while it is shut, every write waits at its staging, as
// behind a slow disk. It keeps the contents of every file moved into place, in order.
class GatedStorage final : public engine::Storage {
  public:
    struct Landed {
        std::string file;
        std::string contents;
        bool operator==(const Landed&) const = default;
    };

    void shut() {
        const std::lock_guard lock(mutex_);
        open_ = false;
    }
    void open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // Returns once a write waits at the shut gate.
    void waitForAWriteHeld() {
        std::unique_lock lock(mutex_);
        ASSERT_TRUE(changed_.wait_for(lock, 5s, [this] { return held_ > 0; })) << "no write came";
    }
    void failFromNowOn() { failing_ = true; }
    std::vector<Landed> landed() {
        const std::lock_guard lock(mutex_);
        return landed_;
    }

    std::unique_ptr<engine::StagedWrite> stage(const fs::path& file, std::string_view contents) override {
        {
            std::unique_lock lock(mutex_);
            ++held_;
            changed_.notify_all();
            // A test that never opens the gate fails on its own expectations rather than hanging.
            changed_.wait_for(lock, 5s, [this] { return open_; });
            --held_;
        }
        if (failing_) {
            engine::logError("could not write " + file.string() + ": the disk is full");
            return nullptr;
        }
        auto staged = disk_.stage(file, contents);
        if (!staged) return nullptr;
        return std::make_unique<Watched>(*this, std::move(staged), file.filename().string(),
                                         std::string(contents));
    }
    void syncFolder(const fs::path& folder) override { disk_.syncFolder(folder); }
    engine::ReadResult readUpTo(const fs::path& file, std::size_t maxBytes) override {
        return disk_.readUpTo(file, maxBytes);
    }
    bool keepAside(const fs::path& file, const fs::path& aside, std::string& error) override {
        return disk_.keepAside(file, aside, error);
    }
    engine::FolderHoldResult holdFolder(const fs::path& lockFile) override {
        return disk_.holdFolder(lockFile);
    }

  private:
    struct Watched final : engine::StagedWrite {
        Watched(GatedStorage& owner, std::unique_ptr<engine::StagedWrite> inner, std::string file,
                std::string contents)
            : owner(owner), inner(std::move(inner)), landed{std::move(file), std::move(contents)} {}
        bool commit() override {
            if (!inner->commit()) return false;
            const std::lock_guard lock(owner.mutex_);
            owner.landed_.push_back(landed);
            return true;
        }
        GatedStorage& owner;
        std::unique_ptr<engine::StagedWrite> inner;
        Landed landed;
    };

    posix::PosixStorage disk_{posix::PosixStorage::Durability::Cached};
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int held_ = 0;
    std::atomic<bool> failing_ = false;
    std::vector<Landed> landed_;
};

// Opens the gate a little later from another thread, as a slow disk finishes; joined at the end.
class OpensLater {
  public:
    explicit OpensLater(GatedStorage& storage)
        : thread_([&storage] {
              std::this_thread::sleep_for(100ms);
              storage.open();
          }) {}
    ~OpensLater() { thread_.join(); }

  private:
    std::thread thread_;
};

struct BackgroundGame {
    TempFolder folder;
    game::GameState state;
    game::Inventory inventory;
    save_test::RecordingHost host;
    GatedStorage storage;
    std::optional<game::SaveService> save;

    BackgroundGame() {
        save.emplace(state, inventory, host, game::SaveFolders{folder.path(), folder.path()}, storage,
                     game::SaveWriting::InBackground);
    }
    // Asks for a save with the room set to `room`; it must not wait for the disk.
    void saveIn(const char* room) {
        state.BGimgNR = room;
        const auto started = std::chrono::steady_clock::now();
        save->save_game();
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s) << "the save waited for the disk";
    }
    std::string stateFile() { return readFile(folder / "saveFile.save"); }
    std::string inventoryFile() { return readFile(folder / "saveINV.save"); }
};

TEST(SaveInBackground, SavesLandInOrderAndWholeBehindASlowDiskAndALaterOneSupersedesAQueuedOne) {
    BackgroundGame g;
    g.storage.shut();
    g.inventory.inventoryArray = {57};
    g.saveIn("Nav_CastleHallway");
    g.storage.waitForAWriteHeld();  // the first save is on the disk's way
    const std::string firstState = game::stateFileText(g.state);
    g.saveIn("Nav_CastleStudy");                                 // queued behind it ...
    EXPECT_TRUE(g.save->writeSideFile("puzzle.save", "tiles"));  // (nor does a file of its own wait)
    g.inventory.inventoryArray = {57, 58};
    g.saveIn("Nav_CastleBedroom");  // ... and superseded while it waits
    const std::string lastState = game::stateFileText(g.state);
    const std::string lastInventory = game::inventoryFileText(g.inventory);
    g.state.BGimgNR = "Nav_CityPub";  // after the last save: in no file
    EXPECT_TRUE(g.save->writing());

    g.storage.open();
    g.save->waitForWrites();
    EXPECT_FALSE(g.save->writing());
    using Landed = GatedStorage::Landed;
    const std::vector<Landed> expected{{"saveINV.save", "{\"0\":57}\n"},
                                       {"saveFile.save", firstState},
                                       {"saveINV.save", lastInventory},
                                       {"saveFile.save", lastState},
                                       {"puzzle.save", "tiles"}};
    EXPECT_EQ(g.storage.landed(), expected);
    EXPECT_EQ(g.stateFile(), lastState);
    EXPECT_EQ(g.inventoryFile(), "{\"0\":57,\"1\":58}\n");
    EXPECT_NE(lastState.find("\"invSlot1\":58"), std::string::npos) << "the backup is mirrored at the save";
    EXPECT_EQ(save_test::fileNamesIn(g.folder.path()),
              (std::set<std::string>{"puzzle.save", "saveFile.save", "saveINV.save"}));
    EXPECT_FALSE(g.save->savingFailed());
}

TEST(SaveInBackground, WhatReadsTheSaveFolderAndTheEndOfTheGameWaitForTheWriter) {
    struct Case {
        const char* what;
        std::function<void(BackgroundGame&)> then;
    };
    const Case cases[] = {
        {"waiting for the writes", [](BackgroundGame& g) { g.save->waitForWrites(); }},
        {"reading a side file", [](BackgroundGame& g) { g.save->readSideFile("puzzle.save", 1024); }},
        {"the end of the service (quitting, closing the window)", [](BackgroundGame& g) { g.save.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BackgroundGame g;
        g.inventory.inventoryArray = {61};
        g.storage.shut();
        g.saveIn("Nav_CastleStudy");
        const std::string saved = game::stateFileText(g.state);
        {
            const OpensLater disk(g.storage);
            c.then(g);
            // Nothing was opened yet when it was asked: it returned only once the save had landed.
            const auto landed = g.storage.landed();
            ASSERT_GE(landed.size(), 2u);
            EXPECT_EQ(landed[0].file, "saveINV.save");
            EXPECT_EQ(landed[1], (GatedStorage::Landed{"saveFile.save", saved}));
        }
        EXPECT_EQ(g.stateFile(), saved);
        EXPECT_EQ(g.inventoryFile(), "{\"0\":61}\n");
    }
}

TEST(SaveInBackground, AWriteThatFailsOnTheWriterIsLoggedAndToldOnce) {
    BackgroundGame g;
    g.storage.failFromNowOn();
    testing::internal::CaptureStderr();
    g.saveIn("Nav_CastleStudy");
    g.saveIn("Nav_CastleHallway");
    g.save->waitForWrites();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(g.save->savingFailed());
    EXPECT_EQ(g.host.savingFailedNotices, 1) << "told once a session";
    EXPECT_NE(log.find("the disk is full"), std::string::npos) << log;
    EXPECT_NE(log.find("the game was not saved"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(g.folder / "saveFile.save"));

    // One that fails while the game ends is still in the log.
    g.storage.shut();
    g.saveIn("Nav_CastleBedroom");
    testing::internal::CaptureStderr();
    {
        const OpensLater disk(g.storage);
        g.save.reset();
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the game was not saved"), std::string::npos);
}

TEST(SaveInBackground, TheSaveNodeShowsTheNoticeOfAWriteThatFailedBehindTheGame) {
    TempFolder resources, userData;
    engine::SceneTree tree{3};
    gametest::FakePlatform platform;
    tree.services().platform = &platform;
    GatedStorage storage;
    auto& save = tree.root().addChild<game::SaveNode>("Save");
    auto made = std::make_unique<game::GameRoot>();
    auto& notice = made->addChild<engine::Node2D>("GUI_Center").addChild<engine::Label>("SaveNotice");
    notice.hide();
    made->state()._localSave = false;
    save.attach(*made, {resources.path(), userData.path()}, "Linux", storage,
                game::SaveWriting::InBackground);
    auto& root = static_cast<game::GameRoot&>(tree.root().addChild(std::move(made)));
    ASSERT_FALSE(notice.isVisible()) << "the first start saved well";

    storage.failFromNowOn();
    testing::internal::CaptureStderr();
    root.call("unlockScene");
    for (int step = 0; step < 500 && !notice.isVisible(); ++step) {
        std::this_thread::sleep_for(1ms);
        tree.advance(1.0 / 60);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(notice.isVisible()) << "the notice comes at a step after the write failed";
    EXPECT_EQ(notice.text(), "Progress cannot be saved");
    EXPECT_FALSE(root.state().is_saving) << "the lock was released at once, before the files landed";
}

}  // namespace
