// Broken and hostile save files: none may crash the game, set a field to a value it cannot hold, or cost
// the last good save. A file that cannot be read at all is kept aside as "<name>.bad".

#include <gtest/gtest.h>

#include <functional>

#include "game/shell/save/inventory_backup.h"
#include "game/shell/save/save_files.h"
#include "save_test_support.h"

namespace {

using game::GameState;
using game::StateLoad;
using save_test::fileNamesIn;
using save_test::Game;
using save_test::readFile;
using save_test::TempFolder;
using save_test::writeFile;
using Items = std::vector<int>;
using Names = std::set<std::string>;

// The members are pasted in as raw text, not built by a JSON library, so a case can hold what a
// library would not write, such as 1e400 or bytes that are no UTF-8. For example,
// "languageSelected":99 becomes {"/root/ControlViewport":{"languageSelected":99}} and a line end.
std::string record(const std::string& members) {
    return "{\"/root/ControlViewport\":{" + members + "}}\n";
}

// A good game on disk: room, a story state, an armed backup and two items.
std::string writeGoodSave(const std::filesystem::path& folder) {
    // This game ends with the function and lets go of the folder, so a test can start another one
    // there.
    Game good(folder);
    good.save.start("Linux");
    good.state.BGimgNR = "Nav_CityPub";
    good.state.BG_CityPub_start = 2;
    good.state.invSaveSystemInit = 1;
    // Only the inventory is filled here; the save also puts these items into the state's backup
    // slots, which later cases rely on.
    good.inventory.inventoryArray = {57, 58};
    good.save.save_game();
    return readFile(folder / "saveFile.save");
}

std::vector<std::string> warningLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    // Lines are told apart by their prefix alone, so other output, such as the line a save prints,
    // does not count.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("warning:") || line.starts_with("error:")) lines.push_back(line);
    return lines;
}

// A start's reading of the files, with the record as the state file left it.
struct Loaded {
    Game game;
    StateLoad outcome;
    GameState afterStateFile;
    std::string log;
    // This calls the loading steps itself instead of start, which makes the outcome and the state
    // between the steps visible. It captures stderr, and googletest allows one capture at a time,
    // so no Loaded may be built while another capture is open.
    explicit Loaded(const std::filesystem::path& folder) : game(folder) {
        testing::internal::CaptureStderr();
        outcome = game.save.load_game();
        // The copy must be taken here: the backup check below may change the slots and the armed
        // flag, and the cases want to see what the file alone produced.
        afterStateFile = game.state;
        game.save.loadINV();
        game::secondarySaveSystem(game.state, game.inventory);
        log = testing::internal::GetCapturedStderr();
    }
};

// All nine backup slots: the first as given, then item 99 and seven empty slots.
std::string slots(const std::string& first) {
    // The first value goes in as raw JSON, so it may be 66, -1, 1e18 or a quoted "70". All nine
    // slots are written because a record that lacks some does not count as a whole backup.
    std::string members = "\"invSlot0\":" + first + ",\"invSlot1\":99";
    for (int i = 2; i < 9; ++i) members += ",\"invSlot" + std::to_string(i) + "\":0";
    return members;
}

std::string manyUnknownKeys() {
    // The known field stands before the 10,000 unknown ones; its case expects the value 4 and a
    // single warning for all the unknown keys together.
    std::string members = "\"BG_CityPub_start\":4";
    for (int i = 0; i < 10000; ++i) members += ",\"junk" + std::to_string(i) + "\":" + std::to_string(i);
    return record(members);
}

// The text function gets the good file's content, so a case can cut it or add to it. The check
// sees the record before the backup check has run, while items is compared after it.
struct StateCase {
    const char* what;
    std::function<std::string(const std::string& good)> text;
    StateLoad outcome;
    std::function<void(const GameState&)> check;
    std::size_t logLines;    // warnings and errors the load prints
    // The default is what the good inventory file holds, so a case names other items only where
    // the backup is expected to win.
    Items items = {57, 58};  // the inventory after the backup check
};

TEST(SaveHostileStateFile, NeverCrashesNorTakesAValueItCannotHold) {
    const GameState fresh;
    // Comparing whole save records catches any saved field that a refused file has changed, not
    // just the ones a case mentions.
    const auto isFresh = [&fresh](const GameState& s) { EXPECT_EQ(s.saveRecord(), fresh.saveRecord()); };
    // Turns a constant text into the function a case needs and ignores the good file. The text is
    // captured by value because the parameter is gone by the time the function is called.
    const auto fixed = [](std::string text) { return [text](const std::string&) { return text; }; };
    const StateCase cases[] = {
        {"empty", fixed(""), StateLoad::Unusable, isFresh, 1},
        {"truncated mid-object", [](const std::string& good) { return good.substr(0, good.size() / 2); },
         StateLoad::Unusable, isFresh, 1},
        {"not JSON", fixed("this is no save\n"), StateLoad::Unusable, isFresh, 1},
        {"a JSON array", fixed("[1,2,3]\n"), StateLoad::Unusable, isFresh, 1},
        {"a number", fixed("42\n"), StateLoad::Unusable, isFresh, 1},
        {"no record for the root", fixed("{\"/root/Other\":{\"BG_CityPub_start\":3}}\n"), StateLoad::Unusable,
         isFresh, 1},
        {"the root's record is no object", fixed("{\"/root/ControlViewport\":[3]}\n"), StateLoad::Unusable,
         isFresh, 1},
        // A number no double holds is that one field's value out of range; the rest of the record stands.
        {"a number beyond any real",
         fixed(record("\"PuzzleMoves\":1e400,\"BG_CityPub_start\":-1e999,\"languageSelected\":3,"
                      "\"generalMusic\":-12,\"BGimgNR\":\"Nav_CityShop\",\"BG_CityShop_tar\":2")),
         StateLoad::Loaded,
         [](const GameState& s) {
             // -1e999 is refused and the field keeps its 0; the members after it are still read,
             // as the following checks show.
             EXPECT_EQ(s.BG_CityPub_start, 0);
             EXPECT_EQ(s.languageSelected, 3);
             EXPECT_EQ(s.generalMusic, -12.0);
             EXPECT_EQ(s.BGimgNR, "Nav_CityShop");
             EXPECT_EQ(s.BG_CityShop_tar, 2);
         },
         1},
        {"text that is no UTF-8", fixed(record("\"BGimgNR\":\"\xff\xfe\"")), StateLoad::Unusable, isFresh, 1},
        {"a million open brackets", fixed(std::string(1000000, '[')), StateLoad::Unusable, isFresh, 1},
        {"larger than any save", fixed(record("\"BG_CityPub_start\":4") + std::string(2 << 20, ' ')),
         StateLoad::Unusable, isFresh, 1},
        {"a state number as big as 1e308", fixed(record("\"BG_CityPub_start\":1e308,\"BG_CityShop_tar\":4")),
         StateLoad::Loaded,
         [](const GameState& s) {
             // A state number out of range is refused, not pulled to the nearest limit as volumes
             // and the language index are.
             EXPECT_EQ(s.BG_CityPub_start, 0);
             EXPECT_EQ(s.BG_CityShop_tar, 4);
         },
         1},
        {"text for a number", fixed(record("\"BG_CityPub_start\":\"4\",\"BG_CityShop_tar\":true")),
         StateLoad::Loaded,
         [](const GameState& s) {
             // There is no conversion between kinds: the text "4" does not become 4, and true does
             // not become 1 in the next check.
             EXPECT_EQ(s.BG_CityPub_start, 0);
             EXPECT_EQ(s.BG_CityShop_tar, 0);
         },
         1},
        {"structures and null where values belong",
         fixed(record(
             "\"firstTime\":null,\"BG_CityPub_start\":{\"x\":1},\"generalMusic\":[1],\"BG_CityShop_tar\":3")),
         StateLoad::Loaded,
         [](const GameState& s) {
             // A null leaves the default in place, which is true for this field.
             EXPECT_TRUE(s.firstTime);
             EXPECT_EQ(s.BG_CityPub_start, 0);
             // A volume has no default number; with an array in its place it stays unset rather
             // than becoming 0.
             EXPECT_FALSE(s.generalMusic.has_value());
             EXPECT_EQ(s.BG_CityShop_tar, 3);
         },
         1},
        {"a path for the room",
         fixed(record("\"BGimgNR\":\"../../etc/passwd\",\"BGimgNRprevious\":\"Nav50\"")), StateLoad::Loaded,
         [](const GameState& s) {
             EXPECT_FALSE(s.BGimgNR.has_value());
             EXPECT_FALSE(s.BGimgNRprevious.has_value());  // run-time only, never read from a save
         },
         2},
        {"10,000 unknown keys", fixed(manyUnknownKeys()), StateLoad::Loaded,
         [](const GameState& s) { EXPECT_EQ(s.BG_CityPub_start, 4); }, 1},
        {"a deep structure inside the record",
         fixed(record("\"junk\":" + std::string(100000, '[') + std::string(100000, ']') +
                      ",\"BG_CityShop_tar\":5")),
         StateLoad::Loaded, [](const GameState& s) { EXPECT_EQ(s.BG_CityShop_tar, 5); }, 1},
        {"language index above the last", fixed(record("\"languageSelected\":99")), StateLoad::Loaded,
         [](const GameState& s) { EXPECT_EQ(s.languageSelected, 6); }, 1},
        {"language index below the first", fixed(record("\"languageSelected\":-3")), StateLoad::Loaded,
         [](const GameState& s) { EXPECT_EQ(s.languageSelected, 0); }, 1},
        {"volumes and knobs far out of range",
         fixed(record("\"generalMusic\":1e308,\"generalVoicesPos\":-1e6,\"generalSoundsPos\":12.5")),
         StateLoad::Loaded,
         [](const GameState& s) {
             // Volumes and knobs are pulled to their nearest limit: 1e308 becomes 15 and -1e6
             // becomes -420, while 12.5 lies within the range and is taken as it is.
             EXPECT_EQ(s.generalMusic, 15.0);
             EXPECT_EQ(s.generalVoicesPos, -420.0);
             EXPECT_EQ(s.generalSoundsPos, 12.5);
         },
         1},
        {"run-time fields and build switches",
         fixed(record("\"bossPuzzleStart\":1,\"PuzzleStart\":1,\"_Save\":false,\"_localSave\":false,"
                      "\"is_saving\":true,\"BG_EndingScene_started\":1")),
         StateLoad::Loaded, isFresh, 1},
        // A backup read in part never replaces a good inventory file: the file's items stand.
        {"a placeholder and a non-item in the backup slots",
         fixed(record("\"invSaveSystemInit\":1,\"invSlot0\":9999,\"invSlot1\":66,\"invSlot2\":12")),
         StateLoad::Loaded,
         [](const GameState& s) {
             // 9999 and 12 are not items and leave their slots at 0, while 66 stays. Since the
             // backup did not come in whole, the 66 does not replace the file's 57 and 58.
             EXPECT_EQ(s.invSlot0, 0);
             EXPECT_EQ(s.invSlot1, 66);
             EXPECT_EQ(s.invSlot2, 0);
         },
         2},
        {"a backup slot below any item", fixed(record("\"invSaveSystemInit\":1," + slots("-1"))),
         StateLoad::Loaded, [](const GameState& s) { EXPECT_EQ(s.invSlot1, 99); }, 2},
        {"a backup slot as text", fixed(record("\"invSaveSystemInit\":1," + slots("\"70\""))),
         StateLoad::Loaded, [](const GameState& s) { EXPECT_EQ(s.invSlot0, 0); }, 2},
        {"a backup slot beyond any item", fixed(record("\"invSaveSystemInit\":1," + slots("1e18"))),
         StateLoad::Loaded, [](const GameState& s) { EXPECT_EQ(s.invSlot0, 0); }, 2},
        {"an older record without the last six slots",
         fixed(record("\"invSaveSystemInit\":1,\"invSlot0\":66,\"invSlot1\":0,\"invSlot2\":0")),
         StateLoad::Loaded, [](const GameState& s) { EXPECT_EQ(s.invSlot0, 66); }, 1},
        {"a whole backup that differs wins",
         fixed(record("\"invSaveSystemInit\":1," + slots("66"))),
         StateLoad::Loaded,
         [](const GameState& s) { EXPECT_EQ(s.invSlot0, 66); },
         0,
         {66, 99}},
        {"junk after a good first line", [](const std::string& good) { return good + "\x01\x02{{{"; },
         StateLoad::Loaded, [](const GameState& s) { EXPECT_EQ(s.BGimgNR, "Nav_CityPub"); }, 0},
        {"whole numbers written as reals", fixed(record("\"BG_CityPub_start\":10.0,\"invSlot0\":66.0")),
         StateLoad::Loaded,
         [](const GameState& s) {
             // 10.0 has no fraction and is taken as 10. The record does not set invSaveSystemInit,
             // so the 66 in the slot stays unused and the items expected are still the file's 57
             // and 58.
             EXPECT_EQ(s.BG_CityPub_start, 10);
             EXPECT_EQ(s.invSlot0, 66);
         },
         0},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // The good save lays both files first and then only the state file is replaced, so each
        // case reads a sound inventory file next to it.
        const std::string text = c.text(writeGoodSave(folder.path()));
        writeFile(folder / "saveFile.save", text);

        Loaded loaded(folder.path());
        EXPECT_EQ(loaded.outcome, c.outcome);
        c.check(loaded.afterStateFile);
        // The count pins how much is reported: 0 for a clean load, and few lines even for a record
        // with thousands of bad members. The log is cut to 2000 characters in the failure message.
        EXPECT_EQ(warningLines(loaded.log).size(), c.logLines) << loaded.log.substr(0, 2000);
        // The inventory file is still read; with the state gone it is trusted and the backup armed.
        EXPECT_EQ(loaded.game.inventory.inventoryArray, c.items);

        if (c.outcome == StateLoad::Unusable) {
            // The exact set of names shows that the unreadable file was moved, not copied, and
            // that no temporary file stayed behind.
            EXPECT_EQ(fileNamesIn(folder.path()), (Names{"saveFile.save.bad", "saveINV.save"}));
            EXPECT_EQ(readFile(folder / "saveFile.save.bad"), text)
                << "the unreadable file is kept as it was";
            EXPECT_NE(loaded.log.find("kept as"), std::string::npos);
        } else {
            // A file that loads in part stays where it is; only one that cannot be used at all is
            // moved aside.
            EXPECT_EQ(fileNamesIn(folder.path()), (Names{"saveFile.save", "saveINV.save"}));
        }

        // The next save writes a good file and leaves the kept one alone.
        loaded.game.save.save_game();
        // A new game reads the files back, so this tests what the save wrote and not what is still
        // in memory.
        Game restarted(folder.path());
        EXPECT_EQ(restarted.save.load_game(), StateLoad::Loaded);
        if (c.outcome == StateLoad::Unusable) {
            EXPECT_EQ(readFile(folder / "saveFile.save.bad"), text);
        }
    }
}

TEST(SaveHostileStateFile, AKeptFileIsNeverReplacedByALaterUnreadableOne) {
    TempFolder folder;
    writeGoodSave(folder.path());
    // Each reading moves the broken file away, so the next write makes a new saveFile.save and the
    // next reading has to find a free name for it.
    writeFile(folder / "saveFile.save", "first broken");
    { Loaded first(folder.path()); }
    writeFile(folder / "saveFile.save", "second broken");
    { Loaded second(folder.path()); }
    writeFile(folder / "saveFile.save", "third broken");
    Loaded third(folder.path());
    EXPECT_EQ(third.outcome, StateLoad::Unusable);
    // The first kept file has the plain suffix and later ones count from 2. Each content is
    // checked, since a file replaced by a later one would show up only there.
    EXPECT_EQ(readFile(folder / "saveFile.save.bad"), "first broken");
    EXPECT_EQ(readFile(folder / "saveFile.save.bad.2"), "second broken");
    EXPECT_EQ(readFile(folder / "saveFile.save.bad.3"), "third broken");
}

TEST(SaveHostileStateFile, AnUnreadableFileAtStartLeadsToAFreshGameWithTheFileKept) {
    TempFolder folder;
    writeGoodSave(folder.path());
    // The text breaks off inside a string with both objects still open, as a write that was cut
    // short would leave it.
    writeFile(folder / "saveFile.save", "{\"/root/ControlViewport\":{\"BGimgNR\":\"Nav_Ci");
    Game game(folder.path());
    testing::internal::CaptureStderr();
    // Here start itself is called, to show that it does not stop at an unusable state file but
    // goes on with an empty record.
    game.save.start("Linux");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(game.state.BGimgNR.has_value());
    EXPECT_NE(log.find("the game starts fresh"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(folder / "saveFile.save.bad"));
}

// The state file is good in these cases and its backup is armed, so the items after the check come
// out as 57 and 58 even when the inventory file gives none. What sets the cases apart is whether
// the file counts as usable.
struct InventoryCase {
    const char* what;
    std::string text;
    bool usable;
    Items items;  // after the backup check; the good save's backup holds 57, 58
    std::size_t logLines = 1;
};

TEST(SaveHostileInventoryFile, OnlyRealItemsComeInAndOnlyOnce) {
    // In the first case the file itself gives 57 and 58: 9999 is the placeholder and the second 57
    // a repeat. The second case has numbers just outside the item range, 53 and 106, and values of
    // the wrong kind. The last three cannot be read as an inventory at all, and the backup
    // supplies the items.
    const InventoryCase cases[] = {
        {"placeholder and duplicates", R"({"0":57,"1":9999,"2":57,"3":58})", true, {57, 58}},
        {"no item numbers",
         R"({"0":53,"1":106,"2":"60","3":60.5,"4":[61],"5":null,"6":-57,"7":1e308})",
         true,
         {57, 58}},
        {"not JSON", "57,58", false, {57, 58}},
        {"a JSON array", "[57,58]\n", false, {57, 58}},
        {"empty", "", false, {57, 58}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        writeGoodSave(folder.path());
        writeFile(folder / "saveINV.save", c.text);
        Loaded loaded(folder.path());
        // A broken inventory file does not affect how the state file is judged; the two are read
        // separately.
        EXPECT_EQ(loaded.outcome, StateLoad::Loaded);
        EXPECT_EQ(loaded.game.inventory.inventoryArray, c.items);
        // One line per file is expected, even for the case with eight bad entries.
        EXPECT_EQ(warningLines(loaded.log).size(), c.logLines) << loaded.log;
        // Bad entries alone do not get the file moved aside; that happens only when it cannot be
        // read as an inventory.
        EXPECT_EQ(std::filesystem::exists(folder / "saveINV.save.bad"), !c.usable);
    }
}

TEST(SaveHostileInventoryFile, AnUntrustedBackupTakesTheFilesItemsInTheirOrder) {
    TempFolder folder;
    Game game(folder.path());
    game.save.start("Linux");  // a fresh game: the backup is not armed yet
    // The items come in the order they stand; the position names are not looked at.
    writeFile(folder / "saveINV.save", R"({"3":99,"1":9999,"0":99,"2":54})");
    Loaded loaded(folder.path());
    // Read in the order they stand: 99 is taken, 9999 is dropped, the second 99 is a repeat, and
    // 54 is taken.
    EXPECT_EQ(loaded.game.inventory.inventoryArray, (Items{99, 54}));
    // After taking the file's items the check arms the backup, so from the next load on a whole
    // backup that differs from the file would win.
    EXPECT_EQ(loaded.game.state.invSaveSystemInit, 1);
}

}  // namespace
