// The topic table of every room: which buttons, rows and pictures a menu offers for each room, code and
// state of the story, and which heard topics open the next ones.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/rooms/kit/topic_menus.h"

namespace {

using game::GameState;
using game::TopicMenuChoice;

// One expected menu: room, code and story go into topicMenuFor, the other members are compared
// with what it returns, and what names the row in a failure message.
struct Row {
    const char* what;
    const char* room;
    long long code;
    // Flags by name, set on a fresh GameState; a flag not listed keeps its default, so {} asks for
    // the menu of an untouched story.
    std::map<std::string, int> story;
    // The button count can be lower than the number of pictures named: "Franco: the gate" shows 3
    // buttons yet already names Cat_Icon.png for slot 4.
    int placement, buttons;
    // Holds as many entries as buttons says; the test compares just these, in order.
    std::vector<long long> rows;        // of the buttons shown
    // Needs exactly five entries, since the test indexes 0 to 4 without asking for the size.
    std::vector<std::string> pictures;  // of slots 1 to 5 as the table names them ("" keeps the slot's)
    int label;
};

// Neighbouring rows often differ in a single flag, so that each shows one rule. With Dracula
// standing, BG_CastleHallway_stonestatue at 0 gives 3 buttons, at 1 adds row 151 as the fourth,
// and at 10 takes it away again. Where two conditions hold at once, a row fixes which wins: with
// both dracula1 and dracula3 at 0 the menu is the one in bed, placement 4. A new rule needs a row
// on either side of its condition.
const std::vector<Row> kRows = {
    {"boss fight, shield gargoyle",
     "BG_EndingBossFight",
     4001,
     {},
     1,
     2,
     {24, 29},
     {"bat_icon.png", "vimble_icon.png", "", "", ""},
     0},
    {"boss fight, praying gargoyle",
     "BG_EndingBossFight",
     4002,
     {},
     2,
     2,
     {24, 29},
     {"bat_icon.png", "vimble_icon.png", "", "", ""},
     1},
    {"boss fight, spear gargoyle",
     "BG_EndingBossFight",
     4003,
     {},
     3,
     2,
     {24, 29},
     {"bat_icon.png", "vimble_icon.png", "", "", ""},
     2},
    {"tutorial", "BG_Tutorial", 4003, {}, 1, 3, {24, 29, 26}, {"", "", "lock_Icon.png", "", ""}, 3},
    {"Franco: the gate",
     "BG_CastleBedroom",
     4002,
     {},
     1,
     3,
     {40, 42, 44},
     {"", "", "SecurityGate_Icon.png", "Cat_Icon.png", ""},
     3},
    {"Franco: the cat once the gate was heard",
     "BG_CastleBedroom",
     4002,
     {{"BG_CastleBedroom_dialogueCat", 1}},
     1,
     4,
     {40, 42, 44, 46},
     {"", "", "SecurityGate_Icon.png", "Cat_Icon.png", ""},
     3},
    {"Franco: the key",
     "BG_CastleBedroom",
     4002,
     {{"BG_CastleBedroom_dialogueKey", 1}},
     1,
     3,
     {40, 42, 165},
     {"", "", "SkeletonKey_Icon.png", "Cat_Icon.png", ""},
     3},
    {"Franco: the town wins over the key",
     "BG_CastleBedroom",
     4002,
     {{"BG_CastleBedroom_dialogueKey", 1}, {"BG_CastleBedroom_dialogueTown", 1}},
     1,
     3,
     {40, 42, 167},
     {"", "", "Town_Icon.png", "Cat_Icon.png", ""},
     3},
    {"Dracula standing",
     "BG_CastleBedroom",
     4012,
     {{"BG_CastleBedroom_dracula2", 10},
      {"BG_CastleBedroom_dracula3", 10},
      {"BG_CastleHallway_stonestatue", 0}},
     2,
     3,
     {143, 145, 147},
     {"", "", "Wig_Icon.png", "GlowingStaff_Icon.png", ""},
     4},
    {"Dracula standing, the staff",
     "BG_CastleBedroom",
     4012,
     {{"BG_CastleBedroom_dracula2", 10},
      {"BG_CastleBedroom_dracula3", 10},
      {"BG_CastleHallway_stonestatue", 1}},
     2,
     4,
     {143, 145, 147, 151},
     {"", "", "Wig_Icon.png", "GlowingStaff_Icon.png", ""},
     4},
    {"Dracula standing, the statue opened",
     "BG_CastleBedroom",
     4012,
     {{"BG_CastleBedroom_dracula2", 10},
      {"BG_CastleBedroom_dracula3", 10},
      {"BG_CastleHallway_stonestatue", 10}},
     2,
     3,
     {143, 145, 147},
     {"", "", "Wig_Icon.png", "GlowingStaff_Icon.png", ""},
     4},
    {"Dracula seated, the sun key",
     "BG_CastleBedroom",
     4012,
     {{"BG_CastleBedroom_dracula1", 10}, {"BG_CastleBedroom_dracula2", 0}, {"BG_CastleBedroom_dracula3", 10}},
     3,
     4,
     {157, 159, 161, 163},
     {"", "", "Wig_Icon.png", "SunKey_Icon.png", ""},
     4},
    {"Dracula seated, the gate shut",
     "BG_CastleBedroom",
     4012,
     {{"BG_CastleBedroom_dracula1", 10},
      {"BG_CastleBedroom_dracula2", 0},
      {"BG_CastleBedroom_dracula3", 10},
      {"BG_CityMuseum_old_key", 1},
      {"BG_CastleGraalDoor_Security_Gate", 1}},
     3,
     4,
     {157, 159, 161, 397},
     {"", "", "Wig_Icon.png", "SecurityGate_Icon.png", ""},
     4},
    {"Dracula seated, the gate open",
     "BG_CastleBedroom",
     4012,
     {{"BG_CastleBedroom_dracula1", 10},
      {"BG_CastleBedroom_dracula2", 0},
      {"BG_CastleBedroom_dracula3", 10},
      {"BG_CityMuseum_old_key", 1},
      {"BG_CastleGraalDoor_Security_Gate", 0}},
     3,
     3,
     {157, 159, 161},
     {"", "", "Wig_Icon.png", "", ""},
     4},
    {"Dracula in bed",
     "BG_CastleBedroom",
     4012,
     {{"BG_CastleBedroom_dracula1", 10}, {"BG_CastleBedroom_dracula2", 10}, {"BG_CastleBedroom_dracula3", 0}},
     4,
     3,
     {172, 174, 176},
     {"", "", "Tentacle_Icon.png", "Wig_Icon.png", ""},
     4},
    {"Dracula in bed, the wig",
     "BG_CastleBedroom",
     4012,
     {{"BG_CastleBedroom_dracula1", 10},
      {"BG_CastleBedroom_dracula2", 10},
      {"BG_CastleBedroom_dracula3", 0},
      {"BG_CastleBedroom_wig", 2}},
     4,
     4,
     {172, 174, 176, 178},
     {"", "", "Tentacle_Icon.png", "Wig_Icon.png", ""},
     4},
    {"Dracula: a later match wins",
     "BG_CastleBedroom",
     4012,
     {{"BG_CastleBedroom_dracula1", 0}, {"BG_CastleBedroom_dracula3", 0}},
     4,
     3,
     {172, 174, 176},
     {"", "", "Tentacle_Icon.png", "Wig_Icon.png", ""},
     4},
    {"the doorkeeper",
     "BG_CityPub",
     4007,
     {},
     1,
     3,
     {243, 244, 245},
     {"dialog2.png", "Swordfish_Icon.png", "ThreeMonkey_Icon.png", "DangerFeet_Icon.png", ""},
     5},
    {"the doorkeeper, the strange door",
     "BG_CityPub",
     4007,
     {{"BG_CityShop_strange_door", 1}},
     1,
     4,
     {243, 244, 245, 246},
     {"dialog2.png", "Swordfish_Icon.png", "ThreeMonkey_Icon.png", "DangerFeet_Icon.png", ""},
     5},
    {"Andrew: the chew toy",
     "BG_CitySecret",
     4002,
     {},
     1,
     3,
     {275, 277, 279},
     {"", "", "chewToy_Icon.png", "", ""},
     6},
    {"Andrew: any code",
     "BG_CitySecret",
     4711,
     {},
     1,
     3,
     {275, 277, 279},
     {"", "", "chewToy_Icon.png", "", ""},
     6},
    {"Andrew joined, nothing given",
     "BG_CitySecret",
     4002,
     {{"BG_CitySecret_andrew", 1}},
     1,
     4,
     {387, 389, 391, 395},
     {"", "", "MsBarbette_Icon.png", "mirror_Icon.png", "letter_Icon.png"},
     6},
    {"Andrew joined, Barbette heard",
     "BG_CitySecret",
     4002,
     {{"BG_CitySecret_andrew", 1}, {"BG_CityTheater_barbette", 1}},
     1,
     5,
     {387, 389, 391, 395, 393},
     {"", "", "MsBarbette_Icon.png", "mirror_Icon.png", "letter_Icon.png"},
     6},
    {"Andrew has the letter",
     "BG_CitySecret",
     4002,
     {{"BG_CitySecret_andrew", 1}, {"BG_CitySecret_giveLetter", 1}},
     1,
     4,
     {387, 389, 391, 395},
     {"", "", "MsBarbette_Icon.png", "mirror_Icon.png", ""},
     6},
    {"Andrew has the wig",
     "BG_CitySecret",
     4002,
     {{"BG_CitySecret_andrew", 1}, {"BG_CitySecret_giveWig", 1}},
     1,
     4,
     {387, 389, 391, 393},
     {"", "", "MsBarbette_Icon.png", "letter_Icon.png", ""},
     6},
};

// Walks the whole table with a state of its own for each row, so no flag leaks from one story into
// the next. The comparisons are EXPECTs and let the other rows run; a refused flag or an absent
// menu ends the test.
TEST(TopicMenus, EveryRowOfTheTable) {
    for (const Row& row : kRows) {
        GameState state;
        // A name that set() refuses stops the test here; otherwise the row would be judged on a
        // story it doesn't describe.
        for (const auto& [name, value] : row.story) ASSERT_TRUE(state.set(name, value)) << name;
        const auto choice = game::topicMenuFor(row.room, row.code, state);
        // Must come before the comparisons, which dereference the choice.
        ASSERT_TRUE(choice) << row.what;
        EXPECT_EQ(choice->placement, row.placement) << row.what;
        EXPECT_EQ(choice->buttons, row.buttons) << row.what;
        EXPECT_EQ(choice->nameLabel, row.label) << row.what;
        // Runs over the expected rows only: for a menu of 3 buttons, entries 3 and 4 of the choice
        // are not looked at.
        for (std::size_t i = 0; i < row.rows.size(); ++i)
            EXPECT_EQ(choice->rows[i], row.rows[i]) << row.what << i;
        // All five slots count here, even those beyond the button count, so a picture left in a
        // hidden slot has to match as well.
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(choice->pictures[i], row.pictures[i]) << row.what << i;
        // Both sides are booleans: the gargoyle must be filled in for the boss fight room and
        // empty for every other. The std::string makes the comparison one of text, not of
        // pointers.
        EXPECT_EQ(choice->gargoyle.empty(), std::string(row.room) != "BG_EndingBossFight") << row.what;
    }
}

// Checks which flags a button carries for its press. Nothing is pressed and the state isn't
// changed; the lists are read from the choice as topicMenuFor returns it.
TEST(TopicMenus, HeardTopicsOpenTheNextOnes) {
    struct Case {
        const char* what;
        const char* room;
        long long code;
        std::map<std::string, int> story;
        // Counted from zero, unlike the slots of the table above: 2 is the third button.
        std::size_t button;              // 0 to 4
        // Compared as a whole list, so order matters and a surplus flag fails; {} demands that the
        // press sets none.
        std::vector<std::string> opens;  // the flags its press sets
    };
    // These flags lead to other rows of kRows. Franco's button 2 sets
    // BG_CastleBedroom_dialogueCat, and with that flag at 1 his menu grows from 3 buttons to 4,
    // with row 46 last. Andrew's button 2 sets BG_CityTheater_barbette, which takes his menu from
    // 4 buttons to 5 by adding row 393. The same button can lose its flags: once the key is known,
    // Franco's button 2 opens nothing.
    const std::vector<Case> kCases = {
        {"Franco: the cat's topic opens",
         "BG_CastleBedroom",
         4002,
         {},
         2,
         {"BG_CastleBedroom_dialogueCat", "dialogInt_FrancoTalk"}},
        {"Franco: the key's topic opens nothing",
         "BG_CastleBedroom",
         4002,
         {{"BG_CastleBedroom_dialogueKey", 1}},
         2,
         {}},
        {"Dracula seated: the town's topic opens",
         "BG_CastleBedroom",
         4012,
         {{"BG_CastleBedroom_dracula1", 10},
          {"BG_CastleBedroom_dracula2", 0},
          {"BG_CastleBedroom_dracula3", 10}},
         3,
         {"BG_CastleBedroom_dialogueTown", "dialogInt_FrancoTalk"}},
        {"Andrew joined: Barbette's topic opens",
         "BG_CitySecret",
         4002,
         {{"BG_CitySecret_andrew", 1}},
         2,
         {"BG_CityTheater_barbette", "dialogInt_AndrewTalk"}},
        {"Andrew joined: the first topic opens nothing",
         "BG_CitySecret",
         4002,
         {{"BG_CitySecret_andrew", 1}},
         0,
         {}},
        {"Andrew joined: the fourth topic opens nothing",
         "BG_CitySecret",
         4002,
         {{"BG_CitySecret_andrew", 1}},
         3,
         {}},
    };
    for (const Case& c : kCases) {
        // Adds the case's name to any failure below, so the checks need no message of their own.
        SCOPED_TRACE(c.what);
        GameState state;
        for (const auto& [name, value] : c.story) ASSERT_TRUE(state.set(name, value)) << name;
        const auto choice = game::topicMenuFor(c.room, c.code, state);
        // Guards the dereference in the next line.
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->flagsOnPress[c.button], c.opens);
    }
}

// The absence of a menu is an empty result, not a menu with zero buttons, so callers have to test
// the result before they use it.
TEST(TopicMenus, NoMenuWhereTheTableHasNone) {
    struct Case {
        const char* room;
        long long code;
        std::map<std::string, int> story;
    };
    // Three of these rooms do have menus in kRows, under other codes: BG_Tutorial answers to 4003
    // but not 4001, BG_CityPub to 4007 but not 4002, and the boss fight to 4001 through 4003 but
    // not 4004. The room's name alone must not be enough there.
    const std::vector<Case> kCases = {
        {"BG_CastleHallway", 4002, {}},
        {"BG_Tutorial", 4001, {}},
        {"BG_CityPub", 4002, {}},
        {"BG_EndingBossFight", 4004, {}},
        // Dracula is away in all three places: no row fits.
        {"BG_CastleBedroom",
         4012,
         {{"BG_CastleBedroom_dracula1", 10},
          {"BG_CastleBedroom_dracula2", 10},
          {"BG_CastleBedroom_dracula3", 10}}},
    };
    for (const Case& c : kCases) {
        GameState state;
        // Matters most for Dracula's case: if one of the three flags were not set, a menu could
        // fit and the failure would point at the wrong cause.
        for (const auto& [name, value] : c.story) ASSERT_TRUE(state.set(name, value)) << name;
        // An EXPECT, so one unexpected menu doesn't hide the others; room and code identify the
        // case.
        EXPECT_FALSE(game::topicMenuFor(c.room, c.code, state)) << c.room << " " << c.code;
    }
}

}  // namespace
