// Save files are replaced whole or not at all: a failed write leaves the last save as it was, says why,
// and leaves no temporary file behind.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "backends/posix/posix_storage.h"
#include "game/shell/save/inventory_backup.h"
#include "save_test_support.h"

namespace {

using engine::ReadStatus;
using save_test::fileNamesIn;
using save_test::Game;
using save_test::readFile;
using save_test::TempFolder;
using save_test::writeFile;
using Names = std::set<std::string>;

// Writes real files in a temporary folder and compares contents and file names after writes that
// succeed and writes that fail. New contents first go to a file with .tmp added to the target's
// name, which then replaces the target. Failures are forced by a directory standing where one of
// these files has to go, or by a file size limit. The later tests do the same to a whole save,
// whose state and inventory files must change together or not at all.
TEST(SaveAtomicWrite, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    // The old text is longer on purpose: writing over it in place without cutting it off would
    // leave "new contents that are longer".
    writeFile(folder / "a.save", "old contents that are longer");
    EXPECT_TRUE(posix::writeFileAtomically(folder / "a.save", "new"));
    EXPECT_EQ(readFile(folder / "a.save"), "new");
    EXPECT_EQ(fileNamesIn(folder.path()), Names{"a.save"});
}

TEST(SaveAtomicWrite, AnUncommittedFileIsRemovedAndTheTargetKept) {
    TempFolder folder;
    writeFile(folder / "a.save", "old");
    {
        // This only fills a.save.tmp. Nothing commits it, so the destructor of staged removes it
        // when the inner block ends, and the checks after the block see the folder without it.
        auto staged = posix::StagedFile::write(folder / "a.save", "new");
        ASSERT_TRUE(staged.has_value());
        EXPECT_EQ(fileNamesIn(folder.path()), (Names{"a.save", "a.save.tmp"}));
    }
    EXPECT_EQ(readFile(folder / "a.save"), "old");
    EXPECT_EQ(fileNamesIn(folder.path()), Names{"a.save"});
}

TEST(SaveAtomicWrite, AFailedWriteKeepsTheOldFileAndLogsTheReason) {
    TempFolder folder;
    writeFile(folder / "a.save", "old");
    std::filesystem::create_directory(folder / "a.save.tmp");  // the temporary file cannot be made
    testing::internal::CaptureStderr();
    EXPECT_FALSE(posix::writeFileAtomically(folder / "a.save", "new"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(folder / "a.save"), "old");
    // Opening a directory for writing fails with EISDIR. The expected text comes from strerror
    // because its wording depends on the system.
    EXPECT_NE(log.find(std::strerror(EISDIR)), std::string::npos) << log;
}

TEST(SaveAtomicWrite, AFailedRenameKeepsTheOldFile) {
    TempFolder folder;
    // Here the temporary file can be written and the failure comes one step later, as a regular
    // file cannot be renamed over a directory.
    std::filesystem::create_directories(folder / "a.save" / "inside");  // a target that cannot be replaced
    testing::internal::CaptureStderr();
    EXPECT_FALSE(posix::writeFileAtomically(folder / "a.save", "new"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not replace"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a.save" / "inside"));
    // The temporary file existed by the time the rename failed, so it has to be removed on this
    // path as well.
    EXPECT_EQ(fileNamesIn(folder.path()), Names{"a.save"});
}

TEST(SaveAtomicWrite, ReadsOnlyRegularFilesOfABoundedSize) {
    TempFolder folder;
    writeFile(folder / "small", "abc");
    writeFile(folder / "big", std::string(100, 'x'));
    std::filesystem::create_directory(folder / "folder");
    EXPECT_EQ(posix::readFileUpTo(folder / "small", 10).text, "abc");
    EXPECT_EQ(posix::readFileUpTo(folder / "missing", 10).status, ReadStatus::Missing);
    // 100 bytes against a limit of 10 is reported as TooLarge instead of giving the first ten
    // bytes.
    EXPECT_EQ(posix::readFileUpTo(folder / "big", 10).status, ReadStatus::TooLarge);
    EXPECT_EQ(posix::readFileUpTo(folder / "folder", 10).status, ReadStatus::Failed);
}

// A save whose state file cannot be written commits neither file, so the two files on disk always belong
// to the same save; the player still gets the lock released.
TEST(SaveAtomicWrite, ASaveLandsWholeOrNotAtAll) {
    TempFolder folder;
    Game game(folder.path());
    game.save.start("Linux");
    game.inventory.inventoryArray = {57};
    game.save.save_game();
    const std::string stateBefore = readFile(folder / "saveFile.save");
    const std::string inventoryBefore = readFile(folder / "saveINV.save");

    // Blocks only the state file. The inventory file could still be written, and its new list {57,
    // 58} must stay off the disk all the same.
    std::filesystem::create_directory(folder / "saveFile.save.tmp");
    game.inventory.inventoryArray = {57, 58};
    game.state.BG_CityDocks_dog = 3;
    // Marks the save as one asked for by an unlock, which has to end with the release. The first
    // save ran without it, so the count of unlocks below is exactly 1.
    game.state.is_saving = true;
    testing::internal::CaptureStderr();
    game.save.save_game();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(readFile(folder / "saveFile.save"), stateBefore);
    EXPECT_EQ(readFile(folder / "saveINV.save"), inventoryBefore);
    EXPECT_EQ(game.host.unlocks, 1);
    EXPECT_NE(log.find("the game was not saved"), std::string::npos) << log;
    // This directory is the test's own, so it goes before the names are compared; a leftover
    // saveINV.save.tmp would still show.
    std::filesystem::remove(folder / "saveFile.save.tmp");
    EXPECT_EQ(fileNamesIn(folder.path()), (Names{"saveFile.save", "saveINV.save"}));
}

// A full disk, played by a file size limit in a child process: every write fails part way.
TEST(SaveAtomicWrite, AFullDiskKeepsTheLastSave) {
    TempFolder folder;
    {
        Game game(folder.path());
        game.save.start("Linux");
        game.inventory.inventoryArray = {57, 58};
        game.save.save_game();
    }
    const std::string stateBefore = readFile(folder / "saveFile.save");
    const std::string inventoryBefore = readFile(folder / "saveINV.save");

    int logPipe[2];
    ASSERT_EQ(::pipe(logPipe), 0);  // not a file: the size limit would cut the log short
    // The size limit applies to a whole process, and a lowered hard limit cannot be raised again
    // without privileges, so only a child takes it on.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(logPipe[1], STDERR_FILENO);
        ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of ending the process
        // Soft and hard limit are both 64 bytes: a write that would take a file past that size
        // fails, while reading the earlier save is not affected.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Game game(folder.path());
        game.save.start("Linux");
        game.inventory.inventoryArray = {57, 58, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73};
        game.state.BGimgNR = "Nav_CityDocks";
        game.state.is_saving = true;
        // The child has to leave through _exit right after this, or it would carry on with the
        // rest of the test program as a second process.
        game.save.save_game();
        ::_exit(game.host.unlocks == 1 ? 0 : 1);
    }
    ::close(logPipe[1]);
    // The parent has closed its own write end by now; while that stayed open, read would never
    // report the end of the pipe and the loop would hang.
    std::string log;
    char buffer[4096];
    // Reads before waiting for the child: a log that filled the pipe would block the child, and
    // waitpid would then never return.
    for (ssize_t got; (got = ::read(logPipe[0], buffer, sizeof buffer)) > 0;) log.append(buffer, got);
    ::close(logPipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code has a meaning only after a normal exit, so a child ended by a signal stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the lock is released even when the save fails";

    EXPECT_EQ(readFile(folder / "saveFile.save"), stateBefore);
    EXPECT_EQ(readFile(folder / "saveINV.save"), inventoryBefore);
    EXPECT_EQ(fileNamesIn(folder.path()), (Names{"saveFile.save", "saveINV.save"}));
    EXPECT_NE(log.find(std::strerror(EFBIG)), std::string::npos) << log;

    // The kept files must also load as a pair: the list has to be {57, 58} after the backup check,
    // with none of the child's longer list.
    Game restarted(folder.path());
    restarted.save.start("Linux");
    game::secondarySaveSystem(restarted.state, restarted.inventory);
    EXPECT_EQ(restarted.inventory.inventoryArray, (std::vector<int>{57, 58}));
}

}  // namespace
