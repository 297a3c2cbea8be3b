// A save written by the game as it is today, kept as a file: later versions must load it, play on from
// it, and write it back unchanged when nothing changed. The save stands on the castle balcony in free
// play, the tree taken back out of the second knight's bowl.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/game_session.h"
#include "app/play_script.h"
#include "backends/posix/posix_storage.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/save/save_node.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(VIMBLE_TEST_DATA) / "save" / "golden_balcony";
constexpr const char* kSaveFiles[] = {"saveFile.save", "saveINV.save"};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GoldenSave : public ::testing::Test {
  protected:
    fs::path data =
        fs::temp_directory_path() / ("vimble-golden-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    posix::PosixStorage storage;

    void SetUp() override {
        fs::remove_all(data);
        fs::create_directories(data);
        for (const char* file : kSaveFiles) fs::copy_file(kGolden / file, data / file);
    }
    void TearDown() override { fs::remove_all(data); }

    app::SessionOptions options() {
        app::SessionOptions o;
        o.assets = VIMBLE_ASSETS;
        o.dataDir = data;
        o.storage = &storage;
        return o;
    }
};

// Continued, the room comes back unlocked, which saves: the files are those that were loaded.
TEST_F(GoldenSave, ContinuedAndSavedAgainItIsTheSameByteForByte) {
    std::vector<fs::file_time_type> loaded;
    for (const char* file : kSaveFiles) loaded.push_back(fs::last_write_time(data / file));
    const app::PlayResult result = app::runPlayScript(
        options(), app::parsePlayScript("continue\nwait-unlocked\nwait 1\n"), "golden_balcony");
    ASSERT_TRUE(result.ok) << result.failure;
    for (std::size_t i = 0; i < std::size(kSaveFiles); ++i) {
        const char* file = kSaveFiles[i];
        SCOPED_TRACE(file);
        EXPECT_NE(fs::last_write_time(data / file), loaded[i]) << "not saved again";
        EXPECT_EQ(bytesOf(data / file), bytesOf(kGolden / file));
    }
}

TEST_F(GoldenSave, ContinuedItPlaysOnWhereItWasSaved) {
    const auto lines = app::parsePlayScript(R"(
continue
wait-unlocked
expect-room Nav_CastleBalcony
expect BG_CastleBalcony_knight1 == 2
expect BG_CastleBalcony_knight2 == 0
expect BG_CastleBalcony_knight3 == 2
expect-item tree
use tree on knight2
wait-unlocked
expect BG_CastleBalcony_knight2 == 3
expect-no-item tree
)");
    const app::PlayResult result = app::runPlayScript(options(), lines, "golden_balcony");
    EXPECT_TRUE(result.ok) << result.failure;
}

}  // namespace
