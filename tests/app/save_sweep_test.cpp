// The save-point sweep's two halves: a run keeps a numbered copy of every save with the line that wrote
// it, and a fresh game continued from each copy must free input and stand a monkey run.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_session.h"
#include "app/play_script.h"
#include "app/save_keeper.h"
#include "app/save_sweep.h"
#include "backends/posix/posix_storage.h"

namespace {

namespace fs = std::filesystem;

// Stays untouched: SetUp copies its two files, and the runs write to the copy.
const fs::path kGolden = fs::path(VIMBLE_TEST_DATA) / "save" / "golden_balcony";

class SaveSweep : public ::testing::Test {
  protected:
    // The paths below are built from this one, so it must stay declared first.
    fs::path root =
        fs::temp_directory_path() / ("vimble-sweep-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = root / "data";
    fs::path kept = root / "kept";
    posix::PosixStorage disk{posix::PosixStorage::Durability::Cached};

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(data);
        for (const char* file : {"saveFile.save", "saveINV.save"}) fs::copy_file(kGolden / file, data / file);
    }
    void TearDown() override { fs::remove_all(root); }

    // Hands on the address of the storage, so the caller's object must outlive the run that uses
    // these options.
    app::SessionOptions options(engine::Storage& storage) {
        app::SessionOptions o;
        o.assets = VIMBLE_ASSETS;
        o.dataDir = data;
        o.storage = &storage;
        return o;
    }

    // Plays on from the golden balcony save, keeping every save: the continue's unlock, then the tree.
    int keepSaves() {
        // Ties a save to its script line. The run's callback puts the line's text here, a save
        // made through the observing storage calls the keeper, and the keeper reads the text back
        // through its own callback. All three hold this string by reference, so it is declared
        // before them.
        std::string where;
        app::SaveKeeper keeper(kept, [&] { return where; });
        app::SaveObserver observed(disk, [&](const fs::path& folder) { keeper.keep(folder); });
        const auto lines =
            app::parsePlayScript("continue\nwait-unlocked\nuse tree on knight2\nwait-unlocked\n");
        const auto result = app::runPlayScript(options(observed), lines, "sweep", false,
                                               [&](const app::PlayLine& line) { where = line.text; });
        EXPECT_TRUE(result.ok) << result.failure;
        EXPECT_EQ(keeper.problem(), "");
        return keeper.kept();
    }
};

TEST_F(SaveSweep, EverySaveIsKeptInItsOwnFolderWithTheLineThatWroteIt) {
    const int saves = keepSaves();
    // Two saves are the least this script should give: one from continuing and one from using the
    // tree.
    ASSERT_GE(saves, 2);
    std::ifstream index(kept / "saves.tsv");
    std::string line, last;
    int lines = 0;
    while (std::getline(index, line)) {
        ++lines;
        last = line;
        // An index line is the folder's name, a tab and the script line, so the name is everything
        // before the first tab.
        const std::string folder = line.substr(0, line.find('\t'));
        EXPECT_TRUE(fs::exists(kept / folder / "saveFile.save")) << folder;
        EXPECT_TRUE(fs::exists(kept / folder / "saveINV.save")) << folder;
    }
    EXPECT_EQ(lines, saves);
    // Copies are numbered from 1, so the count is also the number of the last one. The script ends
    // on wait-unlocked, which is where the tree's save is written.
    EXPECT_EQ(last, app::keptSaveName(saves) + "\twait-unlocked");
}

TEST_F(SaveSweep, EveryKeptSaveResumesAndTheTableSaysWhatChanged) {
    keepSaves();
    // Runs on the plain disk storage and not the observing one, so saves made during the sweep add
    // nothing to the kept folder.
    const app::SweepResult sweep = app::runSaveSweep(options(disk), kept, 40, 1);
    EXPECT_TRUE(sweep.ok()) << app::sweepTable(sweep);
    // Guards the calls to back() below, which need a row to exist.
    ASSERT_GE(sweep.rows.size(), 2u);
    for (const auto& row : sweep.rows) {
        EXPECT_EQ(row.room, "Nav_CastleBalcony");
        EXPECT_GE(row.secondsToFree, 0.0);
    }
    // The last copy was made after the tree was used on the knight, so its row must name both the
    // knight's state and the inventory.
    EXPECT_NE(sweep.rows.back().changed.find("BG_CastleBalcony_knight2"), std::string::npos)
        << sweep.rows.back().changed;
    EXPECT_NE(sweep.rows.back().changed.find("inventory"), std::string::npos);
}

TEST_F(SaveSweep, AMissingCopyFailsItsOwnRowAndAnEmptyFolderFailsTheSweep) {
    keepSaves();
    // Opened for appending, so the real rows stay and the one without a folder comes last. That
    // lets the checks below tell its failure at the back from a good row at the front.
    std::ofstream(kept / "saves.tsv", std::ios::app) << "999\tline 7: gone\n";
    const app::SweepResult sweep = app::runSaveSweep(options(disk), kept, 10, 1);
    EXPECT_FALSE(sweep.ok());
    EXPECT_EQ(sweep.rows.back().failure, "no kept save '999'");
    EXPECT_EQ(sweep.rows.front().failure, "");

    // With the folder gone there is no index to go through, so the failure belongs to the sweep as
    // a whole and must name the option that makes such a folder.
    fs::remove_all(kept);
    const app::SweepResult none = app::runSaveSweep(options(disk), kept, 10, 1);
    EXPECT_FALSE(none.ok());
    EXPECT_NE(none.problem.find("--keep-saves"), std::string::npos);
}

}  // namespace
