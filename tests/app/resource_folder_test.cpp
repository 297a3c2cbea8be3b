/*
 * Checks the order in which the game's resources are looked for: a folder given by the caller,
 * then assets inside the program's folder, then share/vimble next to that folder. Each test builds
 * a Layout on disk with only the places it wants present, and asks findResourceFolder for a folder
 * or an error.
 */
#include "app/resource_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A program folder `bin/` with, as asked, an `assets/` beside it and an installed `share/vimble/`.
struct Layout {
    fs::path prefix =
        fs::temp_directory_path() /
        ("vimble-resources-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from prefix, so it must stay declared after it.
    fs::path bin = prefix / "bin";
    Layout(bool besideProgram, bool installed) {
        fs::remove_all(prefix);
        fs::create_directories(bin);
        if (besideProgram) fs::create_directories(bin / "assets" / "Scenes");
        if (installed) fs::create_directories(prefix / "share" / "vimble" / "Scenes");
    }
    ~Layout() { fs::remove_all(prefix); }
};

}  // namespace

TEST(ResourceFolder, GivenFolderFirstThenBesideTheProgramThenInstalled) {
    {
        // Both layouts of this test get the same path, so each lives in its own block: the first
        // is removed before the second is made.
        Layout layout(true, true);
        // The given folder is the one that ranks last by default, so this result can only come
        // from the argument.
        EXPECT_EQ(app::findResourceFolder(layout.prefix / "share" / "vimble", layout.bin).folder,
                  layout.prefix / "share" / "vimble");
        EXPECT_EQ(app::findResourceFolder({}, layout.bin).folder, layout.bin / "assets");
    }
    {
        Layout layout(false, true);
        EXPECT_EQ(app::findResourceFolder({}, layout.bin).folder, layout.prefix / "share" / "vimble");
    }
}

TEST(ResourceFolder, NothingFoundIsOneLineNamingWhereItLooked) {
    Layout layout(false, false);
    const auto search = app::findResourceFolder({}, layout.bin);
    EXPECT_FALSE(search.folder);
    EXPECT_NE(search.error.find((layout.bin / "assets").string()), std::string::npos) << search.error;
    EXPECT_NE(search.error.find((layout.prefix / "share" / "vimble").string()), std::string::npos);
    EXPECT_EQ(search.error.find('\n'), std::string::npos);

    // A named folder is the only place looked at: a typo is not papered over by the installed game.
    const auto named = app::findResourceFolder(layout.prefix / "typo", layout.bin);
    EXPECT_FALSE(named.folder);
    EXPECT_NE(named.error.find("typo"), std::string::npos);
    EXPECT_FALSE(app::findResourceFolder({}, {}).folder);
}
