// Access by name, the new-game reset and the save record's switches.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/shell/state/game_state.h"
#include "game/shell/state/new_game.h"

namespace {

using engine::Variant;
using game::FieldType;
using game::GameState;

// A value unlike the field's default, by type.
Variant changedValue(const game::FieldInfo& field, const GameState& fresh) {
    switch (field.type) {
        case FieldType::Bool:
            return !fresh.get(field.name).toBool();
        case FieldType::Int:
            return 7;
        case FieldType::MaybeBool:
            return true;
        case FieldType::MaybeReal:
            return -12.5;
        case FieldType::MaybeRoom:
            return "Nav_CityPub";
    }
    return {};
}

TEST(GameStateReset, KeepsThePlayersSettingsAndRestoresTheRest) {
    // What a new game leaves alone: the player's settings, the platform, the saving flag, the build switches.
    const std::set<std::string> kept = {"languageSelected",
                                        "subtitlesOff",
                                        "firstTimeInstall",
                                        "generalMusic",
                                        "generalSounds",
                                        "generalVoices",
                                        "generalMusicPos",
                                        "generalSoundsPos",
                                        "generalVoicesPos",
                                        "_is_mobile",
                                        "is_saving",
                                        "_Save",
                                        "_localSave",
                                        "_Load",
                                        "DEBUG_MODE",
                                        "QuickNav",
                                        "Music",
                                        "SFX",
                                        "DialogAudio",
                                        "HideArea",
                                        "Translations",
                                        "Fullscreen",
                                        "Mobile",
                                        "DemoBuild"};

    const GameState fresh;
    GameState state;
    for (const auto& field : GameState::allFields())
        ASSERT_TRUE(state.set(field.name, changedValue(field, fresh))) << field.name;

    state.resetGame();

    for (const auto& field : GameState::allFields()) {
        SCOPED_TRACE(field.name);
        const Variant expected =
            kept.contains(std::string(field.name)) ? changedValue(field, fresh) : fresh.get(field.name);
        EXPECT_EQ(state.get(field.name), expected);
    }
}

TEST(GameStateReset, NewGameEmptiesTheInventoryAndClearsTheRooms) {
    GameState state;
    game::Inventory inventory;
    inventory.inventoryArray = {57, 58};
    state.BGimgNR = "Nav_CastleStudy";
    state.BGimgNRprevious = "Nav_CastleHallway";
    state.languageSelected = 3;
    state.generalMusic = -10.0;

    game::resetGame(state, inventory);

    EXPECT_TRUE(inventory.inventoryArray.empty());
    EXPECT_FALSE(state.BGimgNR.has_value());
    EXPECT_FALSE(state.BGimgNRprevious.has_value());
    EXPECT_EQ(state.languageSelected, 3);
    EXPECT_EQ(state.generalMusic, -10.0);
}

TEST(GameStateByName, ReadsAndWritesTheTypedMembers) {
    GameState state;
    EXPECT_TRUE(state.set("BG_Tutorial_mirror", 4));
    EXPECT_EQ(state.BG_Tutorial_mirror, 4);
    state.BG_CityDocks_sail = 10;
    EXPECT_EQ(state.get("BG_CityDocks_sail"), Variant(10));

    // The two switches whose names C++ reserves are reached by their own text names.
    EXPECT_TRUE(state.set("_Save", false));
    EXPECT_FALSE(state.saveSwitch);
    EXPECT_TRUE(state.set("_Load", false));
    EXPECT_FALSE(state.loadSwitch);
}

TEST(GameStateByName, UnknownNamesAreAnsweredHonestly) {
    GameState state;
    // A hotspot whose state the root does not keep, and a name differing only in case.
    for (const char* name : {"BG_CityMuseum_treasure", "bg_tutorial_mirror", "", "inventoryArray"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(state.get(name).isNull());
        EXPECT_FALSE(state.set(name, 1));
        EXPECT_EQ(GameState::findField(name), nullptr);
    }
    EXPECT_EQ(state.saveRecord(), GameState{}.saveRecord());
}

TEST(GameStateByName, RealsFromASaveBecomeTheFieldsOwnType) {
    struct Case {
        const char* name;
        Variant given;
        Variant readBack;
    };
    const Case cases[] = {
        {"BG_CastleStudy_organ", 10.0, 10},  // a state number saved as 10 comes back as 10.0
        {"BG_CityShop_start", 2.7, 2},       // taken as the integer it holds
        {"invSlot3", 66.0, 66},
        {"languageSelected", 6.0, 6},
        {"firstTap", false, false},
        {"subtitlesOff", 1.0, true},   // a flag written as a number
        {"generalMusic", -80, -80.0},  // volumes are reals
        {"generalVoicesPos", 123.25, 123.25},
        {"generalSoundsPos", Variant(), Variant()},  // a saved null leaves the knob unset
        {"BGimgNR", "Nav_CityDocks", "Nav_CityDocks"},
        {"BGimgNR", Variant(), Variant()},
        {"_is_mobile", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        EXPECT_TRUE(state.set(c.name, c.given));
        const Variant value = state.get(c.name);
        EXPECT_EQ(value.type(), c.readBack.type());
        EXPECT_EQ(value, c.readBack);
    }
}

TEST(GameStateByName, RefusesValuesTheFieldCannotHold) {
    struct Case {
        const char* name;
        Variant given;
    };
    const Case cases[] = {
        {"BG_Tutorial_start", "3"},        // text is no state number
        {"BG_Tutorial_start", Variant()},  // a state number always has a value
        {"BG_Tutorial_start", 1e308},      // beyond an int
        {"firstTime", "yes"},
        {"generalMusic", "loud"},
        {"BGimgNR", "../../somewhere"},  // a room name becomes part of a scene path
        {"BGimgNR", "Nav_Nowhere"},
        {"BGimgNR", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        const Variant before = state.get(c.name);
        EXPECT_FALSE(state.set(c.name, c.given));
        EXPECT_EQ(state.get(c.name), before);
    }
}

TEST(GameStateSave, GivesNoRecordWhenBothSaveSwitchesAreOff) {
    GameState state;
    ASSERT_EQ(state.save().toMap().size(), 194u);

    state.saveSwitch = false;
    EXPECT_EQ(state.save().toMap().size(), 194u);  // the local folder still saves
    state._localSave = false;
    EXPECT_TRUE(state.save().isNull());
    state.saveSwitch = true;
    EXPECT_EQ(state.save().toMap().size(), 194u);
}

TEST(GameStateSave, RecordCarriesTheCurrentValues) {
    GameState state;
    state.BGimgNR = "Nav_CityPub";
    state.BG_CityPub_timesVisited = 2;
    state.generalSounds = 3.5;
    state.bossPuzzleStart = 1;  // run-time: never in the record

    const engine::VariantMap record = state.save().toMap();
    EXPECT_EQ(record.at("BGimgNR"), Variant("Nav_CityPub"));
    EXPECT_EQ(record.at("BG_CityPub_timesVisited"), Variant(2));
    EXPECT_EQ(record.at("generalSounds"), Variant(3.5));
    EXPECT_TRUE(record.at("generalMusic").isNull());
    EXPECT_FALSE(record.contains("bossPuzzleStart"));
    EXPECT_FALSE(record.contains("_Save"));
}

}  // namespace
