// One game at a time on a save folder: a second start while the first runs is refused and leaves the
// first's saves alone; a game that died, however it died, holds nothing.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "backends/posix/folder_lock.h"
#include "game/shell/save/save_files.h"
#include "save_test_support.h"

namespace {

using engine::HoldStatus;
using posix::FolderLock;
using save_test::fileNamesIn;
using save_test::Game;
using save_test::readFile;
using save_test::TempFolder;

TEST(FolderLock, ASecondHoldIsRefusedWhileTheFirstLivesAndGrantedOnceItIsLetGo) {
    TempFolder folder;
    const auto lockFile = folder / game::kLockFileName;
    // The result owns the lock through its hold member, so it has to stay in a named variable: the
    // next line expects a refusal only because this first hold is still alive.
    engine::FolderHoldResult first = FolderLock::tryHold(lockFile);
    ASSERT_EQ(first.status, HoldStatus::Held) << first.error;
    // The second try comes from the same process, so the refusal must also work between two
    // holders that share a process, not just between two programs.
    EXPECT_EQ(FolderLock::tryHold(lockFile).status, HoldStatus::InUse);
    // Resetting the hold is what gives the folder back; the process goes on and the lock file
    // needs no removal.
    first.hold.reset();
    EXPECT_EQ(FolderLock::tryHold(lockFile).status, HoldStatus::Held);
}

TEST(FolderLock, AGameKilledWhileHoldingLeavesTheFolderFree) {
    TempFolder folder;
    const auto lockFile = folder / game::kLockFileName;
    // The pipe puts the two processes in order: the parent must not try the lock before the child
    // has it, or the parent could be granted it and the check for InUse would fail.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(10);  // should the parent fail to kill it, it does not outlive the test
        const engine::FolderHoldResult held = FolderLock::tryHold(lockFile);
        const char status = held.status == HoldStatus::Held ? 'y' : 'n';
        // The child leaves by _exit because fork gave it a copy of the test program; a normal exit
        // would run that copy's exit handlers and flush its buffered output a second time.
        if (::write(ready[1], &status, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char status = 0;
    // This read blocks until the child has reported, so from here on the outcome of its try is
    // settled.
    ASSERT_EQ(::read(ready[0], &status, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(status, 'y');
    EXPECT_EQ(FolderLock::tryHold(lockFile).status, HoldStatus::InUse) << "held by another process";

    ::kill(child, SIGKILL);
    // The kill takes effect at its own time. Only once waitpid has returned is the child surely
    // gone and its descriptors closed, so the last try must come after it.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    // A lock file that exists says nothing about a running game; the hold ends with the process
    // while the file stays.
    EXPECT_TRUE(std::filesystem::exists(lockFile)) << "the crash left its lock file behind";
    EXPECT_EQ(FolderLock::tryHold(lockFile).status, HoldStatus::Held);
}

TEST(FolderLock, APlaceThatCannotHoldALockIsUnavailableNeverInUse) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& lockFile)> lay;
    };
    // Each lay starts from an empty "inner" folder, which is why a plain remove of the parent
    // works in the first case. With the FIFO, an open that waited for a partner at the other end
    // would hang the test.
    const std::vector<Case> cases{
        {"no folder", [](const auto& lockFile) { std::filesystem::remove(lockFile.parent_path()); }},
        {"a folder in its place", [](const auto& lockFile) { std::filesystem::create_directory(lockFile); }},
        {"a FIFO in its place", [](const auto& lockFile) { ASSERT_EQ(::mkfifo(lockFile.c_str(), 0644), 0); }},
        {"a link in its place",
         [](const auto& lockFile) {
             // The link's target does not exist, so an open that followed the link and created
             // files would make it; the last check of the loop looks for that.
             std::filesystem::create_symlink(lockFile.string() + ".elsewhere", lockFile);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // The extra level lets a case delete the lock file's parent while the temporary folder
        // itself stays.
        const auto lockFile = folder / "inner" / game::kLockFileName;
        std::filesystem::create_directory(folder / "inner");
        c.lay(lockFile);
        const engine::FolderHoldResult held = FolderLock::tryHold(lockFile);
        EXPECT_EQ(held.status, HoldStatus::Unavailable);
        EXPECT_NE(held.error.find(lockFile.string()), std::string::npos) << held.error;
        EXPECT_FALSE(std::filesystem::exists(lockFile.string() + ".elsewhere")) << "made through the link";
    }
}

TEST(SaveFolderHeld, ASecondGameThereReadsNothingWritesNothingAndTheFirstSavesOn) {
    TempFolder folder;
    Game first(folder.path());
    ASSERT_TRUE(first.save.start("Linux"));
    first.inventory.inventoryArray = {57};
    first.state.BG_CityDocks_dog = 4;
    first.save.save_game();
    // Both files are copied here, before the second game exists, so that the comparisons further
    // down can show any byte it changed.
    const std::string state = readFile(folder / game::kStateFileName);
    const std::string inventory = readFile(folder / game::kInventoryFileName);

    testing::internal::CaptureStderr();
    {
        Game second(folder.path());
        EXPECT_FALSE(second.save.start("Linux"));
        // The saved value is 4 and a new record has 0, so 0 proves that the refused start did not
        // load the file.
        EXPECT_EQ(second.state.BG_CityDocks_dog, 0) << "the first game's save was read";
        second.inventory.inventoryArray = {66};
        second.save.save_game();
        second.save.reset_game();
        EXPECT_FALSE(second.save.writeSideFile("savePuzzleFile.save", "{}"));
        // The state file does exist, yet a game without the folder is told Missing: it sees no
        // files there rather than those of the other game.
        EXPECT_EQ(second.save.readSideFile(game::kStateFileName, 1 << 20).status,
                  engine::ReadStatus::Missing);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(folder.path().string()), std::string::npos) << log;
    EXPECT_EQ(readFile(folder / game::kStateFileName), state);
    EXPECT_EQ(readFile(folder / game::kInventoryFileName), inventory);
    EXPECT_EQ(fileNamesIn(folder.path()), (std::set<std::string>{"saveFile.save", "saveINV.save"}));

    // The value has to change: saving 4 again could write the same bytes, and the inequality below
    // would fail although the save worked.
    first.state.BG_CityDocks_dog = 5;
    first.save.save_game();
    EXPECT_NE(readFile(folder / game::kStateFileName), state) << "the first game still saves";
}

}  // namespace
