// Play scripts that read as walkthroughs: items named by key or by their English name, and a shared
// opening included from another file.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/game_session.h"
#include "app/play_script.h"
#include "app/script_item_names.h"
#include "backends/posix/posix_storage.h"
#include "game/text/item_texts.h"

namespace {

namespace fs = std::filesystem;

TEST(ScriptItemNames, AWordNamesAnItemByNumberKeyOrEnglishName) {
    // A number up to four digits stands as it is: 9999 passes without a check that such an item
    // exists, while 10000 and -1 are refused. Names must match whole and in script spelling, so
    // "Zara" and "bird cage" fail where "zara" and "bird_cage" work.
    struct Case {
        const char* word;
        int item;  // -1: names no item
    } cases[] = {
        {"70", 70},
        {"zara", 70},
        {"zara_in_fishbowl", 70},
        {"glowing_zara", 69},
        {"cage", 63},
        {"bird_cage", 63},
        {"dust_filled_bellows", 60},
        {"nr_8_sign", 86},
        {"fishing_rod", 103},  // two items share the name; the key is the bare rod's
        {"rod_with_hook", 105},
        {"9999", 9999},
        {"Zara", -1},
        {"zar", -1},  // no guessing from a start
        {"bird cage", -1},
        {"10000", -1},
        {"-1", -1},
        {"", -1},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto item = app::itemNamedInScript(c.word, why);
        if (c.item < 0) {
            EXPECT_FALSE(item) << c.word;
            EXPECT_FALSE(why.empty()) << c.word;
        } else {
            // Compares the optional itself: an empty one is unequal to any number, so a word that
            // names nothing fails here with its reason and is never dereferenced.
            EXPECT_EQ(item, std::optional<int>(c.item)) << c.word << ": " << why;
        }
    }
}

// A walkthrough's key must mean one item for good: every item has one, no key is the start of another,
// and each is written as a script word (small letters, digits and '_').
TEST(ScriptItemNames, EveryItemHasOneKeyThatIsNoOtherKeysStart) {
    const auto keys = app::scriptItemKeys();
    // An ASSERT, because the first and last elements of the set are read below and need a list
    // that is not empty.
    ASSERT_EQ(keys.size(), game::kItemCount);
    std::set<int> items;
    for (const auto& [item, key] : keys) {
        // insert reports false in its second part when the number is already in the set, which
        // shows an item listed twice.
        EXPECT_TRUE(items.insert(item).second) << "two keys for " << item;
        // A key already in script spelling must come through the spelling function unchanged.
        EXPECT_EQ(app::scriptSpelling(key), key) << key;
        for (const auto& other : keys) {
            // The item itself is left out, since every string starts with itself. Two items with
            // the same key are still caught for that reason. Keys "rod" and "rod_with_hook", for
            // example, would clash, and the pair loop finds it whichever comes first.
            const bool startsAnother = other.item != item && other.key.starts_with(key);
            EXPECT_FALSE(startsAnother) << key << " starts " << other.key;
        }
    }
    // The set is sorted, so its two ends are the lowest and highest item numbers.
    EXPECT_EQ(*items.begin(), game::kFirstItem);
    EXPECT_EQ(*items.rbegin(), game::kLastItem);
}

// The process id and the test's name keep folders of different tests and processes apart. Only
// openings/ is made beforehand, so write can put files there or at the top, not in other
// subfolders.
struct ScriptFolder {
    fs::path path =
        fs::temp_directory_path() / ("vimble-include-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ScriptFolder() { fs::create_directories(path / "openings"); }
    ~ScriptFolder() { fs::remove_all(path); }
    std::string write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed back.
        std::ofstream(path / name) << text;
        return (path / name).string();
    }
};

TEST(PlayScriptInclude, AnIncludedOpeningIsReadInPlaceRelativeToItsScript) {
    ScriptFolder folder;
    // The second include climbs out of openings/, so it finds common.play only if it is resolved
    // against the file that holds it and not against walkthrough.play.
    folder.write("openings/with_cage.play", "give cage\ninclude ../common.play\n");
    folder.write("common.play", "# shared\nexpect-item bird_cage\n");
    const std::string main =
        folder.write("walkthrough.play", "wait 0\ninclude openings/with_cage.play\nwait 1\n");
    std::string error;
    const auto lines = app::readPlayScript(main, error);
    ASSERT_TRUE(lines) << error;
    std::vector<std::string> texts;
    for (const auto& line : *lines) texts.push_back(line.text);
    // Four commands come out of three files, in the order they would run. The include lines and
    // the "# shared" comment leave no entry of their own.
    EXPECT_EQ(texts, (std::vector<std::string>{"wait 0", "give cage", "expect-item bird_cage", "wait 1"}));
    // A line of the main script carries an empty file name; an included one carries the name of
    // its file.
    EXPECT_EQ((*lines)[0].file, "");
    EXPECT_NE((*lines)[2].file.find("common.play"), std::string::npos);
    // Numbers count the lines of the file, comments included: expect-item comes second in
    // common.play, after "# shared".
    EXPECT_EQ((*lines)[2].number, 2);
}

TEST(PlayScriptInclude, AnIncludeThatCannotBeReadFailsWithTheLineThatNamedIt) {
    ScriptFolder folder;
    // These two include each other. cycle.play enters the loop through a.play without being part
    // of it, so comparing each include with the first script alone would not find the cycle.
    folder.write("a.play", "wait 0\ninclude b.play\n");
    folder.write("b.play", "include a.play\n");
    struct Case {
        std::string script, error;
    } cases[] = {
        {folder.write("cycle.play", "include a.play\n"), "includes itself"},
        {folder.write("missing.play", "wait 0\ninclude nowhere.play\n"), "missing.play:2: cannot read"},
        {folder.write("absolute.play", "include /etc/passwd\n"), "relative to the script"},
        {folder.write("two.play", "include a.play b.play\n"), "include wants one file name"},
        {folder.write("bare.play", "include\n"), "include wants one file name"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::readPlayScript(c.script, error)) << c.script;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.script << " said: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// Items named in the game itself, and a failing line reported where it stands: in the included file.
TEST(PlayScriptInclude, AFailingIncludedLineNamesItsOwnFileAndLine) {
    ScriptFolder folder;
    folder.write("opening.play",
                 "give zara\nexpect-item zara_in_fishbowl\nexpect-no-item cage\nexpect-item cage\n");
    const std::string main = folder.write("main.play", "include opening.play\n");
    std::string error;
    const auto lines = app::readPlayScript(main, error);
    ASSERT_TRUE(lines) << error;
    posix::PosixStorage storage;
    app::SessionOptions options;
    options.assets = VIMBLE_ASSETS;
    options.dataDir = folder.path / "data";
    options.storage = &storage;
    const app::PlayResult result = app::runPlayScript(options, *lines, main);
    EXPECT_FALSE(result.ok);
    // The failing line is not counted, and neither is the include line in main.play.
    EXPECT_EQ(result.linesRun, 3);
    EXPECT_NE(result.failure.find("opening.play:4: expect-item cage"), std::string::npos) << result.failure;
}

}  // namespace
