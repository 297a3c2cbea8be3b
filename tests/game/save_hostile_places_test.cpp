// Hostile things in and around the save folder: a damaged or missing state file beside a good
// inventory, a folder that takes no save, a link left under a temporary name, and files that are no
// regular files. None may cost the player's inventory, block the start, or write outside the folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "game/shell/save/save_files.h"
#include "save_test_support.h"

namespace {

using save_test::fileNamesIn;
using save_test::Game;
using save_test::readFile;
using save_test::TempFolder;
using save_test::writeFile;
using Items = std::vector<int>;

void writeGoodSave(const std::filesystem::path& folder) {
    Game good(folder);
    good.save.start("Linux");
    good.state.BGimgNR = "Nav_CityPub";
    good.inventory.inventoryArray = {57, 58};
    good.save.save_game();
}

// One start of the game on the folder, ended without a save of its own.
Items inventoryAfterAStart(const std::filesystem::path& folder) {
    Game game(folder);
    testing::internal::CaptureStderr();
    game.save.start("Linux");
    testing::internal::GetCapturedStderr();
    return game.inventory.inventoryArray;
}

TEST(SaveHostilePlaces, ADamagedStateFileNeverCostsTheInventoryOnTheStartsAfterIt) {
    TempFolder folder;
    writeGoodSave(folder.path());
    writeFile(folder / "saveFile.save", "{\"/root/ControlViewport\":");
    // The first start keeps the damaged file aside and plays with the inventory; it ends before saving.
    EXPECT_EQ(inventoryAfterAStart(folder.path()), (Items{57, 58}));
    EXPECT_TRUE(std::filesystem::exists(folder / "saveFile.save.bad"));
    EXPECT_TRUE(std::filesystem::exists(folder / "saveFile.save")) << "no fresh state file was written";
    // The next start finds a state file and the same inventory.
    EXPECT_EQ(inventoryAfterAStart(folder.path()), (Items{57, 58}));
    EXPECT_EQ(readFile(folder / "saveINV.save"), "{\"0\":57,\"1\":58}\n");
}

TEST(SaveHostilePlaces, AnInventoryWithoutItsStateFileIsKeptAsideNotOverwritten) {
    TempFolder folder;
    writeGoodSave(folder.path());
    std::filesystem::remove(folder / "saveFile.save");
    EXPECT_EQ(inventoryAfterAStart(folder.path()), Items{});
    EXPECT_EQ(readFile(folder / "saveINV.save.bad"), "{\"0\":57,\"1\":58}\n");
    EXPECT_EQ(readFile(folder / "saveINV.save"), "{}\n");
}

TEST(SaveHostilePlaces, AFolderThatTakesNoSaveTellsThePlayerOnce) {
    TempFolder folder;
    writeFile(folder / "plain-file", "");
    Game game(folder / "plain-file" / "saves");  // no folder can be made below a file
    testing::internal::CaptureStderr();
    game.save.start("Linux");
    game.save.save_game();
    game.save.save_game();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(game.save.savingFailed());
    EXPECT_EQ(game.host.savingFailedNotices, 1);
    EXPECT_NE(log.find("the game was not saved"), std::string::npos) << log;
}

TEST(SaveHostilePlaces, ALinkLeftUnderTheTemporaryNameIsNotWrittenThrough) {
    TempFolder folder, outside;
    writeGoodSave(folder.path());
    writeFile(outside / "precious", "keep me");
    for (const char* name : {"saveINV.save.tmp", "saveFile.save.tmp"})
        std::filesystem::create_symlink(outside / "precious", folder / name);
    Game game(folder.path());
    game.save.start("Linux");
    game.inventory.inventoryArray = {60};
    game.save.save_game();
    EXPECT_EQ(readFile(outside / "precious"), "keep me");
    EXPECT_EQ(readFile(folder / "saveINV.save"), "{\"0\":60}\n");
    EXPECT_FALSE(game.save.savingFailed());
    EXPECT_EQ(fileNamesIn(folder.path()), (std::set<std::string>{"saveFile.save", "saveINV.save"}));
}

// A start on a folder where a save file is no regular file: it must not wait, and must keep the thing
// aside. A FIFO that nobody writes would block a plain open forever; the watchdog opens its other end
// after a while so that a blocked start ends and the test can fail instead of hanging.
TEST(SaveHostilePlaces, NoRegularFileInPlaceOfASaveFileNeitherBlocksNorIsRead) {
    for (const char* name : {"saveFile.save", "saveINV.save"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        writeGoodSave(folder.path());
        const auto fifo = folder / name;
        std::filesystem::remove(fifo);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        std::atomic<bool> started{false}, unblocked{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 300 && !started; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (started) return;
            unblocked = true;
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        });
        inventoryAfterAStart(folder.path());
        started = true;
        watchdog.join();
        EXPECT_FALSE(unblocked) << "the start waited on the FIFO";
        const auto aside = folder / (std::string(name) + ".bad");
        EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(aside)));
    }
    TempFolder folder;
    writeGoodSave(folder.path());
    TempFolder outside;
    writeFile(outside / "saveFile.save", readFile(folder / "saveFile.save"));
    std::filesystem::remove(folder / "saveFile.save");
    std::filesystem::create_symlink(outside / "saveFile.save", folder / "saveFile.save");
    inventoryAfterAStart(folder.path());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "saveFile.save.bad")) << "a link was followed";
}

}  // namespace
