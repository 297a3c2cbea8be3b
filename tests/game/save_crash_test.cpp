// A save killed at any moment never leaves files that fail to load, and the inventory that comes back
// always belongs to the state that comes back.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "game/shell/save/inventory_backup.h"
#include "game/shell/save/save_files.h"
#include "save_test_support.h"

namespace {

using game::StateLoad;
using save_test::Game;
using save_test::readFile;
using save_test::TempFolder;
using Clock = std::chrono::steady_clock;

// Save number k: a counter, a language and an inventory of k % 10 items that all follow from k.
std::vector<int> inventoryOfSave(int k) {
    std::vector<int> items;
    for (int j = 0; j < k % 10; ++j) items.push_back(game::kFirstItemNumber + (k * 7 + j) % 52);
    return items;
}

void makeSave(int k, Game& game) {
    game.state.BG_CityPub_timesVisited = k;
    game.state.languageSelected = k % 7;
    game.state.generalMusic = -0.5 * (k % 100);
    game.inventory.inventoryArray = inventoryOfSave(k);
}

[[noreturn]] void saveForeverFromDisk(const std::filesystem::path& folder) {
    std::freopen("/dev/null", "w", stderr);
    ::alarm(10);  // should the parent fail to kill this child, it does not outlive the test
    Game game(folder);
    game.save.start("Linux");
    for (int k = game.state.BG_CityPub_timesVisited + 1;; ++k) {
        makeSave(k, game);
        game.save.save_game();
    }
}

TEST(SaveCrash, KilledMidSaveTheFilesAlwaysLoadAndAgree) {
    TempFolder folder;
    testing::internal::CaptureStderr();  // the saves below print a line each
    {
        Game first(folder.path());
        first.save.start("Linux");
        first.state.invSaveSystemInit = 1;
        makeSave(0, first);
        first.save.save_game();
    }
    // How long one save usually takes here (the median: a disk flush now and then takes far longer), so
    // that the kills spread over whole saves.
    std::vector<Clock::duration> saveTimes;
    {
        Game timed(folder.path());
        timed.save.start("Linux");
        for (int k = 1; k <= 21; ++k) {
            makeSave(k, timed);
            const auto before = Clock::now();
            timed.save.save_game();
            saveTimes.push_back(Clock::now() - before);
        }
    }
    std::nth_element(saveTimes.begin(), saveTimes.begin() + 10, saveTimes.end());
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(saveTimes[10]);
    testing::internal::GetCapturedStderr();

    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> delay(0, std::clamp<long>(4 * oneSave.count(), 200, 20000));
    constexpr int kRounds = 1000;
    const auto budget = std::chrono::seconds(15);
    const auto begin = Clock::now();
    int rounds = 0, killedMidWrite = 0, lastSave = 21, savesSeen = 0;
    for (; rounds < kRounds && Clock::now() - begin < budget; ++rounds) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForeverFromDisk(folder.path());
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << rounds;

        if (std::filesystem::exists(folder / "saveFile.save.tmp") ||
            std::filesystem::exists(folder / "saveINV.save.tmp"))
            ++killedMidWrite;

        Game restarted(folder.path());
        ASSERT_EQ(restarted.save.load_game(), StateLoad::Loaded) << "round " << rounds;
        restarted.save.loadINV();
        ASSERT_FALSE(std::filesystem::exists(folder / "saveINV.save.bad")) << "round " << rounds;
        const int k = restarted.state.BG_CityPub_timesVisited;
        ASSERT_GE(k, lastSave) << "a kill took back a finished save";
        savesSeen += k - lastSave;
        lastSave = k;
        ASSERT_EQ(restarted.state.languageSelected, k % 7);
        ASSERT_EQ(restarted.state.generalMusic, -0.5 * (k % 100));
        // The inventory file is that of the same save or, killed between the two renames, of the next.
        const auto& fromFile = restarted.inventory.inventoryArray;
        ASSERT_TRUE(fromFile == inventoryOfSave(k) || fromFile == inventoryOfSave(k + 1))
            << "round " << rounds;
        game::secondarySaveSystem(restarted.state, restarted.inventory);
        ASSERT_EQ(restarted.inventory.inventoryArray, inventoryOfSave(k)) << "round " << rounds;
    }
    const auto seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    std::printf("%d kills in %.1f s (one save %lld us); %d left a temporary file; %d saves completed\n",
                rounds, seconds, static_cast<long long>(oneSave.count()), killedMidWrite, savesSeen);
    EXPECT_GE(rounds, 200) << "too few kills in the time budget";
    EXPECT_GT(killedMidWrite, 0) << "no kill fell inside a write";
}

}  // namespace
