// The game state record as the rest of the game sees it: fields by name through the root node, the
// save record, a new game and the inventory backup check.

#include <gtest/gtest.h>

#include "game/shell/root/build_switches.h"
#include "root_test_support.h"

namespace {

using engine::Variant;
using roottest::RootFixture;

// Checks the game state through the root node that the fixture builds: get and set by field name,
// the map that save returns, resetGame and the inventory backup check. The fixture builds a new
// tree for each test, so a test starts from the record's defaults and whatever the root did while
// becoming ready. The last test needs no tree and runs applyReleaseSwitches on a bare GameState.
class RootStateTest : public RootFixture {};

TEST_F(RootStateTest, FieldsAreReachedByNameThroughTheRoot) {
    engine::Node& node = *root;
    EXPECT_EQ(node.get("BG_Tutorial_mirror"), Variant(0));
    EXPECT_EQ(node.get("BG_Tutorial_crossbow"), Variant(10));
    EXPECT_EQ(node.get("_Save"), Variant(true));

    EXPECT_TRUE(node.set("BG_Tutorial_mirror", 10.0));  // a saved number comes back as a real
    EXPECT_EQ(root->state().BG_Tutorial_mirror, 10);
    // The field's declared type decides what comes back, not the type of the value last written:
    // the real 10.0 reads as an Int.
    EXPECT_EQ(node.get("BG_Tutorial_mirror").type(), Variant::Type::Int);

    // A hotspot without a state variable finds nothing and keeps its own state.
    EXPECT_TRUE(node.get("BG_Tutorial_noSuchThing").isNull());
    // An unknown name makes set return false, and it must not create an entry either, which the
    // second get checks.
    EXPECT_FALSE(node.set("BG_Tutorial_noSuchThing", 3));
    EXPECT_TRUE(node.get("BG_Tutorial_noSuchThing").isNull());

    // A value the field cannot take changes nothing.
    node.set("BG_Tutorial_mirror", "ten");
    // Only the kept value is checked here, not what set returned: 10 is what the earlier write
    // left, so a text that became 0 would show.
    EXPECT_EQ(root->state().BG_Tutorial_mirror, 10);
    node.set("BGimgNR", "Nav_Atlantis");
    EXPECT_EQ(node.get("BGimgNR"), Variant("Nav50")) << "the start screen, current at launch";
}

TEST_F(RootStateTest, TheInventoryListIsReachedByName) {
    // One real and one int go in on purpose; both must end up as plain ints in the vector and in
    // the list read back.
    root->set("inventoryArray", engine::VariantList{Variant(57.0), Variant(58)});
    EXPECT_EQ(root->inventory().inventoryArray, (std::vector<int>{57, 58}));
    EXPECT_EQ(root->get("inventoryArray"), Variant(engine::VariantList{Variant(57), Variant(58)}));
    EXPECT_EQ(root->call("roomArray").toList().front(), Variant("Nav50"));
}

TEST_F(RootStateTest, TheRootIsTheSaveServicesPersistentNode) {
    EXPECT_TRUE(root->isInGroup("persistent"));
    EXPECT_EQ(root->path(), "/root/ControlViewport");
    const Variant record = root->call("save");
    ASSERT_EQ(record.type(), Variant::Type::Map);
    // The exact count pins the record's size, so a field added to or dropped from what save
    // returns has to change this number too.
    EXPECT_EQ(record.toMap().size(), 194u);
    EXPECT_EQ(record.toMap().at("BGimgNR"), Variant("Nav50"));

    // With both switches off save answers null, not an empty map.
    root->set("_Save", false);
    root->set("_localSave", false);
    EXPECT_TRUE(root->call("save").isNull());
}

TEST_F(RootStateTest, ANewGameThroughTheRootKeepsThePlayersSettings) {
    // Settings and progress are written side by side, so that resetGame has to tell them apart by
    // field.
    root->set("languageSelected", 4);
    root->set("subtitlesOff", true);
    root->set("firstTimeInstall", false);
    root->set("generalSounds", -3.5);
    root->set("generalMusicPos", 120.0);
    root->set("BGimgNR", "Nav_CityPub");
    root->set("BGimgNRprevious", "Nav_CityShop");
    root->set("BG_CityPub_ladle", 0);
    root->set("firstTap", false);
    root->set("bossPuzzleStart", 1);
    root->set("invSlot0", 57);
    root->state()._is_mobile = true;
    root->set("DEBUG_MODE", false);
    // Fills the live list as well as slot 0, so the two checks for an emptied inventory have
    // something to clear.
    root->addInvObj(57);

    root->call("resetGame");

    EXPECT_EQ(root->get("languageSelected"), Variant(4));
    EXPECT_EQ(root->get("subtitlesOff"), Variant(true));
    EXPECT_EQ(root->get("firstTimeInstall"), Variant(false));
    EXPECT_EQ(root->get("generalSounds"), Variant(-3.5));
    EXPECT_EQ(root->get("generalMusicPos"), Variant(120.0));
    EXPECT_EQ(root->get("_is_mobile"), Variant(true));
    EXPECT_EQ(root->get("DEBUG_MODE"), Variant(false));

    // After a reset both room fields read as null; they do not fall back to the start screen
    // Nav50.
    EXPECT_TRUE(root->get("BGimgNR").isNull());
    EXPECT_TRUE(root->get("BGimgNRprevious").isNull());
    // Progress returns to each field's own starting value, which need not be zero: the ladle goes
    // from 0 to 10.
    EXPECT_EQ(root->get("BG_CityPub_ladle"), Variant(10));
    EXPECT_EQ(root->get("firstTap"), Variant(true));
    EXPECT_EQ(root->get("bossPuzzleStart"), Variant(0));
    // The slot has to be cleared along with the list, since an armed backup check would otherwise
    // bring item 57 back.
    EXPECT_EQ(root->get("invSlot0"), Variant(0));
    EXPECT_TRUE(root->inventory().inventoryArray.empty());
}

TEST_F(RootStateTest, TheInventoryBackupCheck) {
    struct Case {
        const char* what;
        int armed;
        std::vector<int> slots;
        std::vector<int> loaded;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"armed, inventory file missing: the slots win", 1, {66, 99}, {}, {66, 99}},
        {"armed, both agree: the list stays", 1, {57, 58}, {57, 58}, {57, 58}},
        {"armed, the list differs in order: the slots win", 1, {58, 57}, {57, 58}, {58, 57}},
        {"armed, empty slots skipped wherever they stand", 1, {0, 66, 0, 99}, {66}, {66, 99}},
        {"not armed: the file's list stays and the backup is armed", 0, {66, 99}, {57}, {57}},
    };
    // The cases share one root, so each round sets the flag, the slots and the list anew.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root->state().invSaveSystemInit = c.armed;
        // Writes all nine slots, with 0 past the end of the case's list, so nothing from the round
        // before is left in them.
        for (int i = 0; i < 9; ++i)
            root->set("invSlot" + std::to_string(i), i < static_cast<int>(c.slots.size()) ? c.slots[i] : 0);
        root->inventory().inventoryArray = c.loaded;
        root->secondarySaveSystem();
        EXPECT_EQ(root->inventory().inventoryArray, c.expected);
        // The flag ends at 1 in the unarmed case too: that run leaves the list alone but arms the
        // next one.
        EXPECT_EQ(root->state().invSaveSystemInit, 1);
    }
}

TEST_F(RootStateTest, TheRootRunsTheBackupCheckAndShowsTheLightWhenReady) {
    // The test calls nothing itself; setting up the tree must already have led to this state.
    EXPECT_EQ(root->state().invSaveSystemInit, 1);
    EXPECT_TRUE(root->getNode("RoomLight")->isVisible());
    EXPECT_TRUE(root->getNode("GUI_Center/SplashExtention")->isVisible());
}

TEST(BuildSwitches, ReleaseSwitchesOverTheDeclaredDefaults) {
    game::GameState state;
    // The record's own defaults, which the tests and development builds run with.
    EXPECT_TRUE(state.saveSwitch);
    EXPECT_TRUE(state._localSave);
    EXPECT_TRUE(state.DEBUG_MODE);
    EXPECT_TRUE(state.QuickNav);
    EXPECT_FALSE(state.Music);
    EXPECT_FALSE(state.SFX);
    EXPECT_TRUE(state.DialogAudio);

    // Changes the record in place. Of the seven switches read above, five flip: _localSave,
    // DEBUG_MODE and QuickNav go off, Music and SFX go on, while saveSwitch and DialogAudio stay
    // on.
    game::applyReleaseSwitches(state);
    EXPECT_TRUE(state.saveSwitch);
    EXPECT_FALSE(state._localSave);
    EXPECT_FALSE(state.DEBUG_MODE);
    EXPECT_FALSE(state.QuickNav);
    EXPECT_TRUE(state.Music);
    EXPECT_TRUE(state.SFX);
    EXPECT_TRUE(state.DialogAudio);
    // The shipped game lets the player choose among its seven languages.
    EXPECT_TRUE(state.Translations);
    // The rest keep their defaults.
    EXPECT_TRUE(state.loadSwitch);
    EXPECT_FALSE(state.Mobile);
}

}  // namespace
