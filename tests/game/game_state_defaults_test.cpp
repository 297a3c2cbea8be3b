// Every field of the root's record checked against its own written-down table: name, type, default,
// whether it is saved. The table below is kept by hand, apart from the code it checks; saved fields stand
// in the order of the save record.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/shell/state/game_state.h"

namespace {

using engine::Variant;
using game::FieldKind;
using game::FieldType;
using game::GameState;

// Checks a freshly built GameState against a table of field names, kinds, types and default
// values. One table row drives several checks: the name is looked up, its kind and type are
// compared with the field's description, and its value is compared with what the fresh state
// returns. The rows marked as saved, taken in table order, also give the exact sequence expected
// of the save record. The checks cover both directions, so a field that stands only in the table
// fails, and so does one that stands only in the state. The tests share nothing but the constant
// table, so they can run in any order.
struct ExpectedField {
    // The exact text used for lookup by name, so case and leading underscores count. The pointers
    // refer to string literals, which live as long as the program, so rows need no storage of
    // their own for names.
    const char* name;
    // Decides which checks a row takes part in: only rows of the saved kind enter the expected
    // save order, while switches and run-time fields are checked for kind, type and default alone.
    FieldKind kind;
    // Held apart from the value because an unset field has a null default that tells nothing of
    // what it may hold later. BGimgNR and generalMusic both start as null, yet one is a MaybeRoom
    // and the other a MaybeReal.
    FieldType type;
    // The default, including its own type: Variant(false) and Variant(0) are different
    // expectations. A Variant built with no argument stands for null, the default of a field that
    // is not set yet.
    Variant value;
};

// The three kinds split the table: 13 switches, 10 run-time fields and 194 saved ones, 217 rows in
// all. Moving a field from one kind to another changes the expected save record as well as the
// row.
constexpr FieldKind kSwitch = FieldKind::Switch;
constexpr FieldKind kRunTime = FieldKind::RunTime;
constexpr FieldKind kSaved = FieldKind::Saved;
// Bool and Int fields have a real default in every row, so a fresh state never answers null for
// them.
constexpr FieldType kBool = FieldType::Bool;
constexpr FieldType kInt = FieldType::Int;
// The Maybe types may be without a value, and every row that uses one starts as null. A new field
// of such a type that is also saved has to be added to the list of unset names in the last test.
constexpr FieldType kMaybeBool = FieldType::MaybeBool;
constexpr FieldType kMaybeReal = FieldType::MaybeReal;
constexpr FieldType kMaybeRoom = FieldType::MaybeRoom;

// Built once, on the first call, and shared by reference afterwards. The callers only read it, so
// no test can change what another one expects.
const std::vector<ExpectedField>& expectedFields() {
    // Order matters among the saved rows, because they are compared position by position with the
    // save record; a row put in the wrong room's block fails even when its default is right. The
    // order of the switch and run-time rows affects no check. A new saved field needs its row here
    // at the place it takes in the record, and the totals in the save-order test raised with it.
    static const std::vector<ExpectedField> fields = {
        // Build switches
        {"_Save", kSwitch, kBool, Variant(true)},
        {"_localSave", kSwitch, kBool, Variant(true)},
        {"_Load", kSwitch, kBool, Variant(true)},
        {"DEBUG_MODE", kSwitch, kBool, Variant(true)},
        {"QuickNav", kSwitch, kBool, Variant(true)},
        {"Music", kSwitch, kBool, Variant(false)},
        {"SFX", kSwitch, kBool, Variant(false)},
        {"DialogAudio", kSwitch, kBool, Variant(true)},
        {"HideArea", kSwitch, kBool, Variant(false)},
        {"Translations", kSwitch, kBool, Variant(false)},
        {"Fullscreen", kSwitch, kBool, Variant(false)},
        {"Mobile", kSwitch, kBool, Variant(false)},
        {"DemoBuild", kSwitch, kBool, Variant(false)},
        // Run-time fields
        {"_is_mobile", kRunTime, kMaybeBool, Variant()},
        {"BGimgNRprevious", kRunTime, kMaybeRoom, Variant()},
        {"is_saving", kRunTime, kBool, Variant(false)},
        {"PuzzleStart", kRunTime, kInt, Variant(0)},
        {"bossPuzzleStart", kRunTime, kInt, Variant(0)},
        {"bossPuzzleInitDialog", kRunTime, kInt, Variant(0)},
        {"boss_sword_Done", kRunTime, kInt, Variant(0)},
        {"boss_axe_Done", kRunTime, kInt, Variant(0)},
        {"boss_toy_Done", kRunTime, kInt, Variant(0)},
        {"BG_EndingScene_started", kRunTime, kInt, Variant(0)},
        // Saved: room, first-time flags, settings, knob positions then volumes
        {"BGimgNR", kSaved, kMaybeRoom, Variant()},
        {"firstTime", kSaved, kBool, Variant(true)},
        {"firstTap", kSaved, kBool, Variant(true)},
        {"firstInspect", kSaved, kBool, Variant(true)},
        {"firstKeyCombine", kSaved, kBool, Variant(false)},
        {"languageSelected", kSaved, kInt, Variant(0)},
        {"subtitlesOff", kSaved, kBool, Variant(false)},
        {"firstTimeInstall", kSaved, kBool, Variant(true)},
        {"generalMusicPos", kSaved, kMaybeReal, Variant()},
        {"generalSoundsPos", kSaved, kMaybeReal, Variant()},
        {"generalVoicesPos", kSaved, kMaybeReal, Variant()},
        {"generalMusic", kSaved, kMaybeReal, Variant()},
        {"generalVoices", kSaved, kMaybeReal, Variant()},
        {"generalSounds", kSaved, kMaybeReal, Variant()},
        // Room state numbers
        // Nav_Tutorial
        {"BG_Tutorial_start", kSaved, kInt, Variant(0)},
        {"BG_Tutorial_mirror", kSaved, kInt, Variant(0)},
        {"BG_Tutorial_coffin", kSaved, kInt, Variant(0)},
        {"BG_Tutorial_fishbowl", kSaved, kInt, Variant(0)},
        {"BG_Tutorial_plate", kSaved, kInt, Variant(0)},
        {"BG_Tutorial_aquarium", kSaved, kInt, Variant(0)},
        {"BG_Tutorial_bag", kSaved, kInt, Variant(0)},
        {"BG_Tutorial_balcony", kSaved, kInt, Variant(0)},
        {"BG_Tutorial_Entre1", kSaved, kInt, Variant(10)},
        {"BG_Tutorial_crossbow", kSaved, kInt, Variant(10)},
        // Nav_CastleHallway
        {"BG_CastleHallway_start", kSaved, kInt, Variant(0)},
        {"BG_CastleHallway_Entre1", kSaved, kInt, Variant(10)},
        {"BG_CastleHallway_stonestatue", kSaved, kInt, Variant(0)},
        {"BG_CastleHallway_tree", kSaved, kInt, Variant(0)},
        {"BG_CastleHallway_crown", kSaved, kInt, Variant(0)},
        {"BG_CastleHallway_statue", kSaved, kInt, Variant(10)},
        {"BG_CastleHallway_zombielady1", kSaved, kInt, Variant(0)},
        {"BG_CastleHallway_zombielady2", kSaved, kInt, Variant(10)},
        {"BG_CastleHallway_shelf", kSaved, kInt, Variant(0)},
        {"BG_CastleHallway_EntreGraalDoor", kSaved, kInt, Variant(0)},
        {"BG_CastleHallway_Entre3", kSaved, kInt, Variant(0)},
        // Nav_CastleGraalDoor
        {"BG_CastleGraalDoor_start", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalDoor_Security_Gate", kSaved, kInt, Variant(1)},
        {"BG_CastleGraalDoor_DoorPuzzle", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalDoor_PuzzleFailed", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalDoor_Piece1", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalDoor_Piece2", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalDoor_Piece3", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalDoor_Piece4", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalDoor_Piece5", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalDoor_Guardian", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalDoor_Keyprogression", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalDoor_Key1", kSaved, kInt, Variant(10)},
        {"BG_CastleGraalDoor_Key2", kSaved, kInt, Variant(10)},
        {"BG_CastleGraalDoor_Key3", kSaved, kInt, Variant(10)},
        // Nav_CastleBedroom
        {"BG_CastleBedroom_GameStartCutscene", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_start", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_franco", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_francoVar", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_machine", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_cheese", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_cheeseplate", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_rat", kSaved, kInt, Variant(10)},
        {"BG_CastleBedroom_wig", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_paintingCenter", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_Entre1", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_dialogueCat", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_dialogueKey", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_dialogueTown", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_dracula1", kSaved, kInt, Variant(0)},
        {"BG_CastleBedroom_dracula2", kSaved, kInt, Variant(10)},
        {"BG_CastleBedroom_dracula3", kSaved, kInt, Variant(10)},
        {"BG_CastleBedroom_walking_stick", kSaved, kInt, Variant(10)},
        // Nav_CastleStudy
        {"BG_CastleStudy_start", kSaved, kInt, Variant(1)},
        {"BG_CastleStudy_Entre1", kSaved, kInt, Variant(0)},
        {"BG_CastleStudy_Entre2", kSaved, kInt, Variant(0)},
        {"BG_CastleStudy_cat", kSaved, kInt, Variant(0)},
        {"BG_CastleStudy_cage", kSaved, kInt, Variant(0)},
        {"BG_CastleStudy_bellows", kSaved, kInt, Variant(0)},
        {"BG_CastleStudy_planetarium", kSaved, kInt, Variant(0)},
        {"BG_CastleStudy_head", kSaved, kInt, Variant(0)},
        {"BG_CastleStudy_zombie1", kSaved, kInt, Variant(10)},
        {"BG_CastleStudy_inky", kSaved, kInt, Variant(0)},
        {"BG_CastleStudy_organ", kSaved, kInt, Variant(1)},
        {"BG_CastleStudy_cupboard", kSaved, kInt, Variant(0)},
        {"BG_CastleStudy_dustcloud", kSaved, kInt, Variant(10)},
        {"BG_CastleStudy_aquarium", kSaved, kInt, Variant(10)},
        {"BG_CastleStudy_SFXpiano", kSaved, kInt, Variant(0)},
        {"BG_CastleStudy_pickupDust", kSaved, kInt, Variant(0)},
        {"BG_CastleStudy_colorWig", kSaved, kInt, Variant(0)},
        // Nav_CastleBalcony
        {"BG_CastleBalcony_start", kSaved, kInt, Variant(1)},
        {"BG_CastleBalcony_knight1", kSaved, kInt, Variant(0)},
        {"BG_CastleBalcony_knight2", kSaved, kInt, Variant(0)},
        {"BG_CastleBalcony_knight3", kSaved, kInt, Variant(0)},
        {"BG_CastleBalcony_merlin", kSaved, kInt, Variant(0)},
        {"BG_CastleBalcony_fallenstaff", kSaved, kInt, Variant(10)},
        {"BG_CastleBalcony_zombie", kSaved, kInt, Variant(0)},
        {"BG_CastleBalcony_fireflies", kSaved, kInt, Variant(0)},
        {"BG_CastleBalcony_fishbowl", kSaved, kInt, Variant(10)},
        // Nav_CastleDungeon
        {"BG_CastleDungeon_start", kSaved, kInt, Variant(0)},
        {"BG_CastleDungeon_Entre2", kSaved, kInt, Variant(10)},
        {"BG_CastleDungeon_prisoner", kSaved, kInt, Variant(0)},
        {"BG_CastleDungeon_ironLady", kSaved, kInt, Variant(0)},
        {"BG_CastleDungeon_lever", kSaved, kInt, Variant(0)},
        {"BG_CastleDungeon_bone", kSaved, kInt, Variant(0)},
        {"BG_CastleDungeon_gate", kSaved, kInt, Variant(0)},
        // Nav_CastleGraalRoom
        {"BG_CastleGraalRoom_start", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalRoom_graal", kSaved, kInt, Variant(0)},
        {"BG_CastleGraalRoom_guardian", kSaved, kInt, Variant(0)},
        // Nav_CastleEndScene
        {"BG_CastleEndScene_dracula1", kSaved, kInt, Variant(10)},
        // Nav_CityPub
        {"BG_CityPub_start", kSaved, kInt, Variant(0)},
        {"BG_CityPub_timesVisited", kSaved, kInt, Variant(0)},
        {"BG_CityPub_Entre1", kSaved, kInt, Variant(0)},
        {"BG_CityPub_moving_crew", kSaved, kInt, Variant(10)},
        {"BG_CityPub_strange_door", kSaved, kInt, Variant(0)},
        {"BG_CityPub_strange_doorVAR", kSaved, kInt, Variant(0)},
        {"BG_CityPub_robeInventory", kSaved, kInt, Variant(0)},
        {"BG_CityPub_sign8", kSaved, kInt, Variant(0)},
        {"BG_CityPub_knife", kSaved, kInt, Variant(0)},
        {"BG_CityPub_ladle", kSaved, kInt, Variant(10)},
        {"BG_CityPub_hot_sauce", kSaved, kInt, Variant(0)},
        {"BG_CityPub_the_pub", kSaved, kInt, Variant(0)},
        {"BG_CityPub_EntreTheater", kSaved, kInt, Variant(10)},
        {"BG_CityPub_the_theaterDoor", kSaved, kInt, Variant(0)},
        {"BG_CityPub_EntreDungeon", kSaved, kInt, Variant(0)},
        {"BG_CityPub_giveLetter", kSaved, kInt, Variant(0)},
        // Nav_CityShop
        {"BG_CityShop_start", kSaved, kInt, Variant(1)},
        {"BG_CityShop_timesVisited", kSaved, kInt, Variant(0)},
        {"BG_CityShop_spider", kSaved, kInt, Variant(0)},
        {"BG_CityShop_EntrePub", kSaved, kInt, Variant(0)},
        {"BG_CityShop_EntreDocks", kSaved, kInt, Variant(0)},
        {"BG_CityShop_EntreMuseum", kSaved, kInt, Variant(0)},
        {"BG_CityShop_poster", kSaved, kInt, Variant(0)},
        {"BG_CityShop_strange_door", kSaved, kInt, Variant(0)},
        {"BG_CityShop_hanger8", kSaved, kInt, Variant(0)},
        {"BG_CityShop_shopkeeper1", kSaved, kInt, Variant(0)},
        {"BG_CityShop_shopkeeper2", kSaved, kInt, Variant(0)},
        {"BG_CityShop_tailorsign", kSaved, kInt, Variant(0)},
        {"BG_CityShop_bird", kSaved, kInt, Variant(0)},
        {"BG_CityShop_tar", kSaved, kInt, Variant(0)},
        {"BG_CityShop_sharpendKnife", kSaved, kInt, Variant(0)},
        {"BG_CityShop_giveCoupon", kSaved, kInt, Variant(0)},
        // Nav_CityDocks
        {"BG_CityDocks_start", kSaved, kInt, Variant(0)},
        {"BG_CityDocks_timesVisited", kSaved, kInt, Variant(0)},
        {"BG_CityDocks_dog", kSaved, kInt, Variant(0)},
        {"BG_CityDocks_postmaster", kSaved, kInt, Variant(0)},
        {"BG_CityDocks_tar", kSaved, kInt, Variant(0)},
        {"BG_CityDocks_office", kSaved, kInt, Variant(0)},
        {"BG_CityDocks_sail", kSaved, kInt, Variant(0)},
        {"BG_CityDocks_usedLadle", kSaved, kInt, Variant(0)},
        {"BG_CityDocks_givenBone", kSaved, kInt, Variant(0)},
        {"BG_CityDocks_foundLetter", kSaved, kInt, Variant(0)},
        // Nav_CitySecret
        {"BG_CitySecret_start", kSaved, kInt, Variant(0)},
        {"BG_CitySecret_EntrePub", kSaved, kInt, Variant(0)},
        {"BG_CitySecret_holy_relic", kSaved, kInt, Variant(0)},
        {"BG_CitySecret_lockbox", kSaved, kInt, Variant(0)},
        {"BG_CitySecret_lockboxVar", kSaved, kInt, Variant(0)},
        {"BG_CitySecret_bosslady", kSaved, kInt, Variant(0)},
        {"BG_CitySecret_giveLetter", kSaved, kInt, Variant(0)},
        {"BG_CitySecret_giveWig", kSaved, kInt, Variant(0)},
        {"BG_CitySecret_WigBlack", kSaved, kInt, Variant(0)},
        {"BG_CitySecret_andrew", kSaved, kInt, Variant(0)},
        {"BG_CitySecret_spiked_mace", kSaved, kInt, Variant(10)},
        {"BG_CitySecret_fishing_rod", kSaved, kInt, Variant(0)},
        // Nav_CityTheater
        {"BG_CityTheater_start", kSaved, kInt, Variant(1)},
        {"BG_CityTheater_giveJewels", kSaved, kInt, Variant(0)},
        {"BG_CityTheater_giveWig", kSaved, kInt, Variant(0)},
        {"BG_CityTheater_vev", kSaved, kInt, Variant(0)},
        {"BG_CityTheater_hook", kSaved, kInt, Variant(0)},
        {"BG_CityTheater_barbette", kSaved, kInt, Variant(0)},
        {"BG_CityTheater_cheese", kSaved, kInt, Variant(0)},
        {"BG_CityTheater_perfume", kSaved, kInt, Variant(0)},
        {"BG_CityTheater_perfumeFloor", kSaved, kInt, Variant(10)},
        {"BG_CityTheater_mannequin", kSaved, kInt, Variant(0)},
        // Nav_CityMuseum
        {"BG_CityMuseum_start", kSaved, kInt, Variant(0)},
        {"BG_CityMuseum_vase", kSaved, kInt, Variant(0)},
        {"BG_CityMuseum_intendent", kSaved, kInt, Variant(0)},
        {"BG_CityMuseum_old_key", kSaved, kInt, Variant(0)},
        {"BG_CityMuseum_sarkofag", kSaved, kInt, Variant(0)},
        {"BG_CityMuseum_cogwheel", kSaved, kInt, Variant(10)},
        {"BG_CityMuseum_necklace", kSaved, kInt, Variant(0)},
        {"BG_CityMuseum_coupon", kSaved, kInt, Variant(0)},
        // Nav_EndingBasement
        {"BG_EndingBasement_start", kSaved, kInt, Variant(0)},
        // Counters, conversation flags, inventory backup
        {"PuzzleMoves", kSaved, kInt, Variant(0)},
        {"dialogInt_AndrewTalk", kSaved, kInt, Variant(1)},
        {"dialogInt_FrancoTalk", kSaved, kInt, Variant(1)},
        {"dialogInt_DraculaTalk1", kSaved, kInt, Variant(1)},
        {"dialogInt_DraculaTalk2", kSaved, kInt, Variant(1)},
        {"dialogInt_DraculaTalk3", kSaved, kInt, Variant(1)},
        {"invSaveSystemInit", kSaved, kInt, Variant(0)},
        {"invSlot0", kSaved, kInt, Variant(0)},
        {"invSlot1", kSaved, kInt, Variant(0)},
        {"invSlot2", kSaved, kInt, Variant(0)},
        {"invSlot3", kSaved, kInt, Variant(0)},
        {"invSlot4", kSaved, kInt, Variant(0)},
        {"invSlot5", kSaved, kInt, Variant(0)},
        {"invSlot6", kSaved, kInt, Variant(0)},
        {"invSlot7", kSaved, kInt, Variant(0)},
        {"invSlot8", kSaved, kInt, Variant(0)},
        {"lastGameRoom", kSaved, kMaybeRoom, Variant()},
    };
    return fields;
}

// Filters the table down to the saved rows and keeps their order. The first name is therefore
// BGimgNR and the last lastGameRoom, with the switches and run-time fields dropped from the front.
std::vector<std::string> expectedSavedNames() {
    std::vector<std::string> names;
    for (const auto& field : expectedFields())
        if (field.kind == kSaved) names.emplace_back(field.name);
    return names;
}

TEST(GameStateDefaults, EveryFieldHasItsKindTypeAndDefault) {
    // Never written to, so the values read below are the defaults themselves. Being const, it also
    // shows that reading by name needs no change to the state.
    const GameState fresh;
    for (const auto& expected : expectedFields()) {
        // Adds the field's name to any failure inside this pass of the loop; without it a message
        // would show two differing values and not say which row they belong to.
        SCOPED_TRACE(expected.name);
        const game::FieldInfo* info = GameState::findField(expected.name);
        // Fatal, unlike the checks after it, because the next lines read through the pointer. A
        // name the state does not know ends the test here, while a wrong kind, type or default is
        // reported and the loop goes on to the next row.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->kind, expected.kind);
        EXPECT_EQ(info->type, expected.type);
        // Read through the same access by name that other code uses, so the test covers both the
        // default and the link from the text name to the member behind it.
        const Variant value = fresh.get(expected.name);
        EXPECT_EQ(value.type(), expected.value.type());  // 1 is not true, 0 is not null
        EXPECT_EQ(value, expected.value);
    }
}

// The opposite direction to the test above: that one starts from the table and looks for each row
// in the state, this one starts from the state's own list and looks for each field in the table. A
// field added to the state without a row here fails only in this direction.
TEST(GameStateDefaults, RecordHasNoFieldBeyondTheTable) {
    std::set<std::string> expectedNames;
    for (const auto& field : expectedFields()) expectedNames.insert(field.name);
    // A set drops repeats, so a name written twice makes it smaller than the table. This has to
    // hold before the next check, which uses the set's size as the number of fields.
    ASSERT_EQ(expectedNames.size(), expectedFields().size()) << "the table names a field twice";
    // With equal sizes but a renamed field, the count still agrees; the loop that follows is what
    // then names the stranger.
    EXPECT_EQ(GameState::allFields().size(), expectedNames.size());
    // The name is turned into a std::string for the lookup because the set holds strings and finds
    // them by that type.
    for (const auto& info : GameState::allFields())
        EXPECT_TRUE(expectedNames.contains(std::string(info.name))) << info.name;
}

// Compares three lists that must agree in content and order: the saved rows of the table, the
// names in an actual save record, and the state's own list of saved fields.
TEST(GameStateDefaults, SaveRecordIsTheSavedFieldsInOrder) {
    const auto expected = expectedSavedNames();
    // A fixed total, written as a number so that dropping the same field from both the table and
    // the state does not pass unnoticed. It changes whenever a saved field is added or removed,
    // and the save tests of the state expect the same 194.
    ASSERT_EQ(expected.size(), 194u);

    std::vector<std::string> recorded;
    // Only the names are collected here; the values of the record are checked by the next test.
    // Comparing vectors instead of sets makes two swapped neighbours a failure.
    for (const auto& [name, value] : GameState{}.saveRecord()) recorded.push_back(name);
    EXPECT_EQ(recorded, expected);

    std::vector<std::string> listed;
    // The list of saved fields is checked separately from the record, so that neither can gain,
    // lose or move a field without the other.
    for (const auto& info : GameState::savedFields()) listed.emplace_back(info.name);
    EXPECT_EQ(listed, expected);

    // Counts the room state numbers by their prefix. The underscore is part of it, so BGimgNR,
    // which is a room name and not a state number, is left out. BG_EndingScene_started has the
    // prefix but is a run-time field, so it never reaches this list.
    int roomStates = 0;
    for (const auto& name : expected) roomStates += name.starts_with("BG_") ? 1 : 0;
    // The other 31 saved names are the 14 before the rooms and the 17 after them, which makes 163
    // + 31 = 194. A new room state raises both totals by one; a new counter or setting raises only
    // the larger.
    EXPECT_EQ(roomStates, 163);
}

TEST(GameStateDefaults, FreshSaveRecordHasNoRoomVolumesOrKnobPositions) {
    const auto record = GameState{}.saveRecord();
    // These eight are the saved rows whose default in the table is null. They stay in the record
    // with a null value instead of being left out, which keeps its length the same for a fresh
    // game and a played one.
    const std::set<std::string> unset = {"BGimgNR",          "lastGameRoom",    "generalMusic",
                                         "generalSounds",    "generalVoices",   "generalMusicPos",
                                         "generalSoundsPos", "generalVoicesPos"};
    for (const auto& [name, value] : record) {
        SCOPED_TRACE(name);
        // One comparison checks both directions. For generalMusic both sides are true; for
        // languageSelected, whose default is 0, both are false, since zero is a value and not
        // null. A listed field that gained a default fails, and so does an unlisted one that lost
        // its own.
        EXPECT_EQ(value.isNull(), unset.contains(name));
    }
}

}  // namespace
