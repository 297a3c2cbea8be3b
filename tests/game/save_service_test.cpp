// The save service: start-up, the order and content of a save, the folder rule and the root's hand-offs.

#include <gtest/gtest.h>

#include <regex>

#include <nlohmann/json.hpp>

#include "game/shell/save/inventory_backup.h"
#include "game/shell/save/save_files.h"
#include "save_test_support.h"

namespace {

using engine::Variant;
using game::FieldType;
using game::GameState;
using game::StateLoad;
using save_test::fileNamesIn;
using save_test::Game;
using save_test::readFile;
using save_test::TempFolder;
using save_test::writeFile;
using Items = std::vector<int>;
using Names = std::set<std::string>;

// The full content of a save folder after a good save. Tests compare it as a whole set, so a
// leftover temporary file or a copy kept aside fails them too.
const Names kBothFiles{"saveFile.save", "saveINV.save"};

TEST(SaveStart, FirstStartWritesBothFilesAsAFreshGame) {
    TempFolder folder;
    Game game(folder.path());
    game.state.languageSelected = 2;  // the player's settings survive the reset
    // Progress from before the start, which a fresh game must drop, unlike the language above it.
    game.state.BG_CityPub_start = 3;
    game.save.start("Linux");

    EXPECT_EQ(fileNamesIn(folder.path()), kBothFiles);
    EXPECT_EQ(game.state.BG_CityPub_start, 0);
    EXPECT_EQ(game.host.closeUpResets, 1);
    // is_saving was not set, so the save made by the start has no lock to release.
    EXPECT_EQ(game.host.unlocks, 0);
    EXPECT_EQ(readFile(folder / "saveINV.save"), "{}\n");

    // A default record with just the language changed is what the file must hold; any other value
    // that survived the reset would make the two texts differ.
    GameState expected;
    expected.languageSelected = 2;
    EXPECT_EQ(readFile(folder / "saveFile.save"), game::stateFileText(expected));
}

TEST(SaveStart, FreshStateFileIsOneLineOfTheRootsWholeRecord) {
    TempFolder folder;
    Game game(folder.path());
    game.save.start("Linux");
    const std::string text = readFile(folder / "saveFile.save");

    // Byte for byte what a fresh game writes, kept as a reference file.
    EXPECT_EQ(text, readFile(std::filesystem::path(VIMBLE_TEST_DATA) / "save/fresh_game.saveFile.save"));

    ASSERT_FALSE(text.empty());
    // The first line break is also the last character, so the whole record stands on one line.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    EXPECT_EQ(text.find(' '), std::string::npos);
    // The pattern wants a digit, a point, any number of zeros and then the end of the value:
    // "1.0," matches, while "12.25," does not.
    EXPECT_FALSE(std::regex_search(text, std::regex(R"([0-9]\.0*[,}])"))) << "a whole number with a fraction";
    const auto file = nlohmann::json::parse(text);
    ASSERT_EQ(file.size(), 1u);
    const auto& record = file.at("/root/ControlViewport");
    // The number of fields in the record. Adding or removing a saved field changes it, and the
    // reference file above with it.
    EXPECT_EQ(record.size(), 194u);
    // Fields without a value are written as null rather than left out; at() throws if the key is
    // missing.
    for (const char* unset : {"BGimgNR", "lastGameRoom", "generalMusic", "generalSounds", "generalVoices",
                              "generalMusicPos", "generalSoundsPos", "generalVoicesPos"})
        EXPECT_TRUE(record.at(unset).is_null()) << unset;
    EXPECT_EQ(record.at("invSaveSystemInit"), 0);
    // Compared as text because the JSON library holds 1 and 1.0 to be equal as numbers; the dump
    // tells them apart.
    EXPECT_EQ(record.at("BG_CastleStudy_start").dump(), "1");
    EXPECT_EQ(record.at("firstTime"), true);
}

// Every saved field changed from its default, so that a round trip that drops one shows it.
void changeEverySavedField(GameState& state) {
    // Shared by the integer and real fields, so that each gets its own number and two swapped
    // fields show up. The first number drawn gives 12 for an integer (11 + 1) or -13.25 for a real
    // (-12.25 - 1).
    int next = 1;
    for (const auto& field : GameState::savedFields()) {
        Variant value;
        switch (field.type) {
            case FieldType::Bool:
                // Flipped from the current value, since some of these fields start as true, as
                // firstTime does.
                value = !state.get(field.name).toBool();
                break;
            case FieldType::Int:
                value = 11 + next++;
                break;
            case FieldType::MaybeBool:
                value = true;
                break;
            case FieldType::MaybeReal:
                value = -12.25 - next++;
                break;
            case FieldType::MaybeRoom:
                value = "Nav_CityMuseum";
                break;
        }
        // A failed assertion leaves this function but not the test that called it; the test goes
        // on and is still marked as failed.
        ASSERT_TRUE(state.set(field.name, value)) << field.name;
    }
    // Set after the loop, so these two end with chosen values whatever the counter gave them.
    state.languageSelected = 5;
    state.invSaveSystemInit = 1;
}

TEST(SaveRoundTrip, ARestartRestoresTheRecordAndTheInventory) {
    TempFolder folder;
    GameState saved;
    game::Inventory savedInventory;
    {
        Game first(folder.path());
        first.save.start("Linux");
        changeEverySavedField(first.state);
        first.inventory.inventoryArray = {57, 58, 99, 60};
        first.save.save_game();
        // Copied after the save, because save_game puts the inventory into the backup slots. A
        // copy taken earlier would still hold the loop's numbers there instead of 57, 58, 99 and
        // 60.
        saved = first.state;
        savedInventory = first.inventory;
    }
    Game second(folder.path());
    second.save.start("Linux");
    // Run after the start, in the order the backup check needs: the files are loaded first, and a
    // matching backup must leave the inventory alone.
    game::secondarySaveSystem(second.state, second.inventory);

    EXPECT_EQ(second.state.saveRecord(), saved.saveRecord());
    EXPECT_EQ(second.inventory.inventoryArray, savedInventory.inventoryArray);
    // No reset of the close-up view means that the files were loaded and no new game was begun.
    EXPECT_EQ(second.host.closeUpResets, 0);
    EXPECT_EQ(second.state.generalMusicPos, saved.generalMusicPos);  // reals keep their fraction
}

TEST(SaveGame, WritesTheInventoryAndMirrorsItIntoTheBackupSlots) {
    TempFolder folder;
    Game game(folder.path());
    game.save.start("Linux");
    game.inventory.inventoryArray = {57, 58};
    game.save.save_game();

    EXPECT_EQ(readFile(folder / "saveINV.save"), "{\"0\":57,\"1\":58}\n");
    EXPECT_EQ(game.state.invSlot0, 57);
    EXPECT_EQ(game.state.invSlot1, 58);
    // Slots past the end of the inventory hold 0, which stands for no item.
    for (int slot : {game.state.invSlot2, game.state.invSlot5, game.state.invSlot8}) EXPECT_EQ(slot, 0);
    // The state file carries the same inventory as the inventory file written with it.
    const auto record = nlohmann::json::parse(readFile(folder / "saveFile.save")).at("/root/ControlViewport");
    EXPECT_EQ(record.at("invSlot0"), 57);
    EXPECT_EQ(record.at("invSlot1"), 58);
    EXPECT_EQ(record.at("invSlot2"), 0);

    // Three items and then one: slots 1 and 2 held 57 and 66 and must go back to 0, or the backup
    // would bring back items the player no longer has.
    game.inventory.inventoryArray = {70, 57, 66};
    game.save.save_game();
    game.inventory.inventoryArray = {66};
    game.save.save_game();
    EXPECT_EQ(game.state.invSlot0, 66);
    EXPECT_EQ(game.state.invSlot1, 0);
    EXPECT_EQ(game.state.invSlot2, 0);
}

TEST(SaveGame, KeepsTheInventoryOrderAndItemsBeyondTheNinth) {
    TempFolder folder;
    // Eleven items in no sorted order, two more than the nine slots invSlot0 to invSlot8 can
    // mirror.
    const Items items = {105, 54, 99, 60, 61, 62, 63, 64, 65, 70, 71};
    {
        Game game(folder.path());
        game.save.start("Linux");
        game.inventory.inventoryArray = items;
        game.save.save_game();
        // Keys follow the position as a number: "10" comes after "9", where sorting them as text
        // would put it right after "1".
        EXPECT_EQ(readFile(folder / "saveINV.save"),
                  R"({"0":105,"1":54,"2":99,"3":60,"4":61,"5":62,"6":63,"7":64,"8":65,"9":70,"10":71})"
                  "\n");
        // The ninth item fills the last slot, so 70 and 71 exist in the inventory file alone.
        EXPECT_EQ(game.state.invSlot8, 65);
    }  // the game quits before it starts again

    Game restarted(folder.path());
    restarted.save.start("Linux");
    // The slots know nine of the eleven items here; the check must not cut the loaded list down to
    // them.
    game::secondarySaveSystem(restarted.state, restarted.inventory);
    EXPECT_EQ(restarted.inventory.inventoryArray, items);
}

TEST(SaveGame, ReleasesTheLockOnlyWhenTheRootIsSaving) {
    TempFolder folder;
    Game game(folder.path());
    game.save.start("Linux");

    // Capturing begins after the start, so the log counts just the two saves below.
    testing::internal::CaptureStderr();
    game.save.save_game();
    game.state.is_saving = true;
    game.save.save_game();
    const std::string log = testing::internal::GetCapturedStderr();

    // The first save ran with is_saving off and the second with it on, so a single release is due.
    EXPECT_EQ(game.host.unlocks, 1);
    size_t saves = 0;
    // Counts each "SAVE_GAME" in the log, searching on from one character past the last hit. Two
    // hits beside one release show that the save without a lock was carried out too.
    for (size_t at = log.find("SAVE_GAME"); at != std::string::npos; at = log.find("SAVE_GAME", at + 1))
        ++saves;
    EXPECT_EQ(saves, 2u);
}

TEST(SaveGame, WritesAWholeNumberRealWithoutAFraction) {
    TempFolder folder;
    Game game(folder.path());
    game.save.start("Linux");
    game.state.generalMusic = -80.0;
    game.state.generalSounds = 0.0;
    // Negative zero must come out as plain 0, without its sign.
    game.state.generalVoices = -0.0;
    game.state.generalMusicPos = 123.25;
    game.save.save_game();
    const std::string text = readFile(folder / "saveFile.save");
    // The comma ends the value in the search text, so "-80.0," would not match.
    EXPECT_NE(text.find("\"generalMusic\":-80,"), std::string::npos);
    EXPECT_NE(text.find("\"generalSounds\":0,"), std::string::npos);
    EXPECT_NE(text.find("\"generalVoices\":0,"), std::string::npos);
    // 123.25 has an exact binary form, so the digits in the file can be compared literally.
    EXPECT_NE(text.find("\"generalMusicPos\":123.25,"), std::string::npos);
}

TEST(SaveReset, ResetGameStartsANewGameAndSavesIt) {
    TempFolder folder;
    {
        Game game(folder.path());
        game.save.start("Linux");
        game.inventory.inventoryArray = {57};
        game.state.BG_CityDocks_dog = 4;
        game.state.subtitlesOff = true;
        game.save.save_game();

        game.save.reset_game();
        EXPECT_TRUE(game.inventory.inventoryArray.empty());
        EXPECT_EQ(game.state.BG_CityDocks_dog, 0);
        // Subtitles are a setting of the player, not progress, so the reset keeps them.
        EXPECT_TRUE(game.state.subtitlesOff);
        EXPECT_EQ(game.host.closeUpResets, 2);  // the first start and this reset
        // The reset has already written the files; no save_game follows it here.
        EXPECT_EQ(readFile(folder / "saveINV.save"), "{}\n");
        EXPECT_EQ(game.state.invSlot0, 0);
    }  // the game quits before it starts again

    Game restarted(folder.path());
    restarted.save.start("Linux");
    // The earlier save had put 4 in the state file, so 0 after a restart shows that the reset
    // replaced that file as well.
    EXPECT_EQ(restarted.state.BG_CityDocks_dog, 0);
    EXPECT_TRUE(restarted.state.subtitlesOff);
}

// --- the backup check at start ---------------------------------------------------------------------------

TEST(SaveBackup, AMissingInventoryFileIsRebuiltFromTheSlots) {
    TempFolder folder;
    {
        Game first(folder.path());
        first.save.start("Linux");
        // Set before the save so that it is in the state file that the second game loads.
        first.state.invSaveSystemInit = 1;
        first.inventory.inventoryArray = {66, 99};
        first.save.save_game();
    }
    // The state file stays, and with it the slots holding 66 and 99, the one remaining copy of the
    // inventory.
    std::filesystem::remove(folder / "saveINV.save");

    Game second(folder.path());
    second.save.start("Linux");
    // The start alone does not rebuild anything; the items come back with the call to
    // secondarySaveSystem below.
    EXPECT_TRUE(second.inventory.inventoryArray.empty());
    testing::internal::CaptureStderr();
    game::secondarySaveSystem(second.state, second.inventory);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(second.inventory.inventoryArray, (Items{66, 99}));
    EXPECT_NE(log.find("SecondSaveSystem:[66, 99]-[66, 99]-1"), std::string::npos) << log;
}

TEST(SaveBackup, ConsistentFilesStayAsTheyAre) {
    TempFolder folder;
    {
        Game first(folder.path());
        first.save.start("Linux");
        first.state.invSaveSystemInit = 1;
        // Unsorted on purpose of the check: a list that was sorted or rebuilt in another order
        // would differ from this one.
        first.inventory.inventoryArray = {99, 57, 84};
        first.save.save_game();
    }
    Game second(folder.path());
    second.save.start("Linux");
    game::secondarySaveSystem(second.state, second.inventory);
    EXPECT_EQ(second.inventory.inventoryArray, (Items{99, 57, 84}));
}

// --- folders and switches --------------------------------------------------------------------------------

TEST(SaveFolders, LocalSaveTakesPrecedenceOverTheUserFolder) {
    TempFolder resources, user;
    // An old game in the user folder is not looked at while the resource folder is chosen.
    {
        // Both folders are the same here, so the old game lands in the user folder although
        // _localSave is still on.
        Game old(game::SaveFolders{user.path(), user.path()});
        old.save.start("Linux");
        old.state.BG_CityShop_tar = 2;
        old.save.save_game();
    }
    Game game(game::SaveFolders{resources.path(), user.path()});
    // The test rests on both switches being on by default; with one of them off there would be no
    // precedence to see.
    ASSERT_TRUE(game.state._localSave && game.state.saveSwitch);
    game.save.start("Linux");
    EXPECT_EQ(game.state.BG_CityShop_tar, 0);
    EXPECT_EQ(fileNamesIn(resources.path()), kBothFiles);
    EXPECT_EQ(game.save.saveFolder(), resources.path());

    // The folder is worked out from the switches at each call, so a change shows at once, without
    // a new start.
    game.state._localSave = false;
    EXPECT_EQ(game.save.saveFolder(), user.path());
    // A second game is needed because the first has already begun afresh in the resource folder.
    // This one finds the old save, with 2 in BG_CityShop_tar.
    Game userOnly(game::SaveFolders{resources.path(), user.path()});
    userOnly.state._localSave = false;
    userOnly.save.start("Linux");
    EXPECT_EQ(userOnly.state.BG_CityShop_tar, 2);
}

TEST(SaveFolders, BothSwitchesOffReadAndWriteNothing) {
    TempFolder folder;
    {
        Game old(folder.path());
        old.save.start("Linux");
        old.state.BG_CityShop_tar = 2;
        old.inventory.inventoryArray = {57};
        old.save.save_game();
    }
    // Taken before the second game starts, so that the comparison at the end covers its start and
    // its saves.
    const std::string before = readFile(folder / "saveFile.save");

    Game game(folder.path());
    game.state._localSave = false;
    game.state.saveSwitch = false;
    game.state.BG_CityPub_start = 3;  // not reset either
    game.save.start("Linux");
    EXPECT_EQ(game.state.BG_CityShop_tar, 0);
    EXPECT_EQ(game.state.BG_CityPub_start, 3);
    EXPECT_TRUE(game.inventory.inventoryArray.empty());
    EXPECT_EQ(game.host.closeUpResets, 0);

    // Even with the lock held, a save with both switches off does nothing at all: no release, and
    // no copy of item 60 into the slots.
    game.state.is_saving = true;
    game.inventory.inventoryArray = {60};
    game.save.save_game();
    EXPECT_EQ(game.host.unlocks, 0);
    EXPECT_EQ(game.state.invSlot0, 0);
    EXPECT_FALSE(game.save.save_saveFile());
    EXPECT_FALSE(game.save.save_saveInvFile());
    // Loading reports that saving is off as a result of its own, so a caller can tell it from a
    // missing or damaged file.
    EXPECT_EQ(game.save.load_game(), StateLoad::SavingOff);
    EXPECT_EQ(readFile(folder / "saveFile.save"), before);
    EXPECT_EQ(fileNamesIn(folder.path()), kBothFiles);
}

TEST(SaveFolders, AMissingUserFolderIsCreated) {
    TempFolder folder;
    // Neither "vimble" nor "saves" exists yet, so both levels have to be made.
    Game game(folder / "vimble" / "saves");
    game.state._localSave = false;
    game.save.start("Linux");
    EXPECT_EQ(fileNamesIn(folder / "vimble" / "saves"), kBothFiles);
}

// --- platform, fullscreen and the load counter ------------------------------------------------------------

TEST(SavePlatform, MobileFormFollowsTheSystemAndTheSwitch) {
    struct Case {
        const char* system;
        bool mobileSwitch;
        bool mobile;
    };
    // The desktop form needs one of the exact names Windows, macOS or Linux; "linux" in small
    // letters already counts as mobile. The switch forces the mobile form on a desktop.
    const Case cases[] = {
        {"Windows", false, false}, {"macOS", false, false},  {"Linux", false, false},
        {"Linux", true, true},     {"Android", false, true}, {"iOS", false, true},
        {"FreeBSD", false, true},  {"", false, true},        {"linux", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        TempFolder folder;
        Game game(folder.path());
        game.state.Mobile = c.mobileSwitch;
        game.save.start(c.system);
        // An assertion rather than an expectation, because the next line reads the optional and
        // must not do so while it is unset.
        ASSERT_TRUE(game.state._is_mobile.has_value());
        EXPECT_EQ(*game.state._is_mobile, c.mobile);
    }
}

TEST(SavePlatform, WindowedModeTogglesFullscreenOnDesktopOnly) {
    TempFolder folder;
    Game desktop(folder.path());
    desktop.state.Mobile = true;  // a desktop in mobile form still has a window
    desktop.save.start("Windows");
    desktop.save.onActionReleased("windowedMode");
    desktop.save.onActionReleased("windowedMode");
    desktop.save.onActionReleased("ui_accept");
    // Two releases of windowedMode count; ui_accept is another action and adds nothing.
    EXPECT_EQ(desktop.host.fullscreenToggles, 2);

    Game phone(folder.path());
    phone.save.start("Android");
    phone.save.onActionReleased("windowedMode");
    EXPECT_EQ(phone.host.fullscreenToggles, 0);
}

TEST(SaveLoadCounter, CountsFinishedResourcesUpToTheExpectedNumber) {
    TempFolder folder;
    Game game(folder.path());
    game.save.totalLoad(2);
    game.save.doneLoading();
    // One of two resources is done, so the scene may not change yet.
    EXPECT_FALSE(game.save.changeOK());
    game.save.doneLoading();
    EXPECT_TRUE(game.save.changeOK());
    // Reaching the expected number clears that number but not the count of finished resources,
    // which stays at 2 until resetLoading.
    EXPECT_EQ(game.save.totalLoadNR(), 0);
    EXPECT_EQ(game.save.loadingNR(), 2);
    game.save.doneLoading();  // past the expected number: nothing more happens
    EXPECT_EQ(game.save.loadingNR(), 3);
    game.save.resetLoading();
    EXPECT_FALSE(game.save.changeOK());
    EXPECT_EQ(game.save.loadingNR(), 0);
}

}  // namespace
