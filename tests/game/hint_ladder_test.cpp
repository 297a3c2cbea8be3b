// The hint ladder over the story: each row a moment of the walkthrough, in playing order, with the
// objective, step and English title the panel shows there; then the ladder's edge cases.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/interaction/hint_ladder.h"
#include "game/text/hint_texts.h"

namespace {

using engine::Variant;
using game::chooseHint;
using game::GameState;
using game::HintChoice;
using game::Inventory;

// What one moment does to the game: story fields set by name, then item numbers added to and taken
// from the inventory. An empty list leaves that part alone.
struct Change {
    std::vector<std::pair<std::string, Variant>> fields;
    std::vector<int> gained;
    std::vector<int> lost;
};

// The expected hint is the one shown after the change is applied on top of all the earlier
// moments, not for the change on its own.
struct Moment {
    const char* what;
    Change change;
    HintChoice shown;
};

// The test keeps its own copy of the titles, in objective order from 0 to 9, so that a swapped or
// altered entry in the game's text table shows up as a difference.
const std::string& englishTitle(int objective) {
    static const std::vector<std::string> titles = {"Help Franco out from the coffin.",
                                                    "Find a way down the dungeon.",
                                                    "Collect the skeleton key.",
                                                    "Visit the town.",
                                                    "Get inside the hideout.",
                                                    "Find the moon key.",
                                                    "Find the sun key.",
                                                    "Open the vault door.",
                                                    "Find a way to deal with the giant octopus.",
                                                    "Get the holy grail from Poppy."};
    // at() checks the range. A negative objective turns into a huge index in the cast and throws
    // instead of reading outside the list.
    return titles.at(static_cast<std::size_t>(objective));
}

// The function returns void because ASSERT_TRUE needs that. A failed assertion leaves only this
// function, so the caller goes on with a moment that is half applied and may report further
// failures.
void apply(const Change& change, GameState& state, Inventory& inventory) {
    for (const auto& [name, value] : change.fields) ASSERT_TRUE(state.set(name, value)) << name;
    // Items are gained before others are lost, so a number standing in both lists would end up
    // removed. No moment in the walkthrough does that.
    for (int item : change.gained) inventory.addInvObj(item);
    for (int item : change.lost) inventory.removeInvObj(item);
}

// The walkthrough in playing order. Each moment changes what the story changes there.
const std::vector<Moment>& walkthrough() {
    // Steps count down: an objective opens at its highest step and reaches 1 just before the next
    // one begins. A step may repeat, as when the meat goes on the plate and Zara is then caught,
    // both at {0, 3}. It may also go back up: the loaded crossbow, item 54, gives {0, 1}, and
    // firing it removes the item and shows {0, 2}. The rows are no full record of the inventory,
    // since some lose an item that no earlier row gained, such as 59 with the bellows. Moving or
    // inserting a row affects every row after it.
    static const std::vector<Moment> moments = {
        {"a new game", {}, {0, 5}},
        {"the bag searched, the meat taken", {{{"BG_Tutorial_bag", 10}}, {57}, {}}, {0, 4}},
        {"the fishbowl taken, the meat on the plate",
         {{{"BG_Tutorial_fishbowl", 10}, {"BG_Tutorial_plate", 1}}, {58}, {57}},
         {0, 3}},
        {"Zara caught", {{{"BG_Tutorial_aquarium", 1}}, {70}, {58}}, {0, 3}},
        {"the stake taken", {{{"BG_Tutorial_aquarium", 2}}, {56}, {}}, {0, 2}},
        {"the crossbow taken", {{{"BG_Tutorial_crossbow", 10}}, {55}, {}}, {0, 2}},
        {"the crossbow loaded", {{}, {54}, {55, 56}}, {0, 1}},
        {"the lock shot, Franco free", {{{"BG_Tutorial_coffin", 2}}, {}, {54}}, {0, 2}},
        {"the castle: the bedroom left, the gate down at the first visit",
         {{{"BG_CastleBedroom_start", 1},
           {"BG_CastleGraalDoor_start", 1},
           {"BG_CastleGraalDoor_Security_Gate", 0}},
          {},
          {}},
         {1, 6}},
        {"the bellows filled with dust", {{{"BG_CastleStudy_pickupDust", 1}}, {60}, {59}}, {1, 5}},
        {"the maid lured away", {{{"BG_CastleHallway_crown", 1}}, {}, {}}, {1, 5}},
        {"the crown taken", {{{"BG_CastleHallway_crown", 10}}, {64}, {}}, {1, 4}},
        {"the bowls filled, the wizard crumbled",
         {{{"BG_CastleBalcony_knight1", 4}, {"BG_CastleBalcony_merlin", 10}}, {67}, {64}},
         {1, 3}},
        {"Zara ate the fireflies", {{{"BG_CastleBalcony_fireflies", 10}}, {69}, {70}}, {1, 2}},
        {"the staff mended", {{}, {68}, {67, 69}}, {1, 1}},
        {"the statue opened", {{{"BG_CastleHallway_Entre1", 0}}, {}, {}}, {1, 1}},
        {"knocked out in the dungeon, the staff gone", {{{"BG_CastleDungeon_start", 1}}, {}, {68}}, {2, 2}},
        {"the iron maiden opened", {{{"BG_CastleDungeon_ironLady", 1}}, {}, {}}, {2, 2}},
        {"the piano roll taken", {{{"BG_CastleDungeon_ironLady", 2}}, {80}, {}}, {2, 1}},
        {"the butler spoke of the cat", {{{"BG_CastleStudy_cat", 1}}, {}, {}}, {2, 1}},
        {"the skeleton key taken", {{{"BG_CastleStudy_cat", 10}}, {73}, {80}}, {3, 2}},
        {"the walking stick in the lever hole", {{{"BG_CastleDungeon_lever", 1}}, {}, {90}}, {3, 2}},
        {"the lever pulled", {{{"BG_CastleDungeon_lever", 10}}, {}, {}}, {3, 1}},
        {"the town reached", {{{"BG_CityPub_start", 1}}, {}, {}}, {4, 7}},
        {"the number 8 sign on the hanger", {{{"BG_CityShop_hanger8", 1}}, {}, {}}, {4, 6}},
        {"the cultist at the warehouse door", {{{"BG_CityShop_strange_door", 1}}, {}, {}}, {4, 5}},
        {"the password accepted",
         {{{"BG_CityPub_strange_door", 1}, {"BG_CityPub_strange_doorVAR", 1}}, {}, {}},
         {4, 4}},
        {"the knife handed in", {{{"BG_CityShop_sharpendKnife", 1}}, {88}, {87}}, {4, 3}},
        {"the sail cut loose", {{{"BG_CityDocks_sail", 10}}, {93}, {}}, {4, 2}},
        {"the tailor asked for robes", {{{"BG_CityShop_shopkeeper2", 1}}, {}, {}}, {4, 2}},
        {"the sailcloth handed over", {{{"BG_CityShop_shopkeeper2", 2}}, {94}, {93}}, {4, 1}},
        {"the hideout entered", {{{"BG_CitySecret_start", 1}}, {}, {94}}, {5, 1}},
        {"the leader distracted", {{{"BG_CitySecret_lockbox", 1}}, {}, {}}, {5, 1}},
        {"the lockbox opened", {{{"BG_CitySecret_lockbox", 10}}, {74}, {}}, {6, 8}},
        {"the coupon handed over", {{{"BG_CityShop_giveCoupon", 1}}, {}, {91}}, {6, 7}},
        {"the tar scooped", {{{"BG_CityDocks_usedLadle", 1}}, {92}, {85}}, {6, 6}},
        {"the raven on the tailor's sign", {{{"BG_CityShop_bird", 1}}, {}, {}}, {6, 6}},
        {"the raven caught", {{{"BG_CityShop_bird", 10}}, {101}, {92}}, {6, 5}},
        {"the postmaster gone",
         {{{"BG_CityDocks_postmaster", 10}, {"BG_CityDocks_office", 2}}, {}, {102}},
         {6, 4}},
        {"the dog has its bone",
         {{{"BG_CityDocks_givenBone", 1}, {"BG_CityDocks_office", 1}}, {}, {89}},
         {6, 3}},
        {"the letter taken", {{{"BG_CityDocks_office", 3}}, {100}, {}}, {6, 2}},
        {"the letter handed to Lucy", {{{"BG_CityPub_giveLetter", 1}}, {}, {100}}, {6, 1}},
        {"the sun key free to take", {{{"BG_CityMuseum_old_key", 1}}, {}, {}}, {6, 1}},
        {"the sun key taken", {{{"BG_CityMuseum_old_key", 10}}, {75}, {}}, {7, 2}},
        {"the three keys turned, the gate up",
         {{{"BG_CastleGraalDoor_Security_Gate", 1}}, {}, {73, 74, 75}},
         {7, 1}},
        {"the vault door opened",
         {{{"BG_CastleGraalDoor_DoorPuzzle", 1}, {"BG_CityPub_start", 2}}, {}, {}},
         {7, 1}},
        {"the vault entered", {{{"BG_CastleGraalRoom_start", 1}}, {}, {}}, {8, 14}},
        {"George stuck in the urn", {{{"BG_CityMuseum_vase", 1}}, {}, {}}, {8, 14}},
        {"the urn smashed", {{{"BG_CityMuseum_vase", 10}}, {61}, {98}}, {8, 13}},
        {"the hatch opened", {{{"BG_CityMuseum_sarkofag", 1}}, {}, {61}}, {8, 12}},
        {"the switches solved", {{{"BG_CityMuseum_sarkofag", 2}}, {}, {}}, {8, 11}},
        {"the necklace taken", {{{"BG_CityTheater_giveJewels", 1}}, {97}, {}}, {8, 11}},
        {"the jewels delivered", {{{"BG_CityTheater_giveJewels", 2}}, {}, {97}}, {8, 10}},
        {"the wig free in the bedroom", {{{"BG_CastleBedroom_wig", 2}}, {}, {}}, {8, 10}},
        {"the wig taken", {{{"BG_CastleBedroom_wig", 10}}, {81}, {}}, {8, 9}},
        {"the wig trimmed", {{{"BG_CityTheater_giveWig", 1}}, {77}, {81}}, {8, 8}},
        {"the fancy wig dyed", {{{"BG_CastleStudy_colorWig", 1}}, {96}, {77}}, {8, 7}},
        {"Andrew wears the wig", {{{"BG_CitySecret_giveWig", 1}}, {}, {96}}, {8, 6}},
        {"the love letter fished and read", {{{"BG_CityDocks_foundLetter", 1}}, {66}, {}}, {8, 5}},
        {"the re-animator powered", {{{"BG_CastleBedroom_machine", 1}}, {}, {78}}, {8, 4}},
        {"the zombie rat caught", {{{"BG_CastleBedroom_cheeseplate", 10}}, {76}, {}}, {8, 3}},
        {"the brawl in the theatre", {{{"BG_CityTheater_cheese", 1}}, {99}, {76}}, {8, 2}},
        {"Andrew has the perfumed letter", {{{"BG_CitySecret_giveLetter", 1}}, {}, {66, 99}}, {8, 1}},
        {"the basement entered", {{{"BG_EndingBasement_start", 1}}, {}, {}}, {9, 4}},
        {"the bat's opening flight ended", {{{"bossPuzzleInitDialog", 1}}, {}, {}}, {9, 3}},
        {"the sword lost", {{{"boss_sword_Done", 1}}, {}, {}}, {9, 2}},
        {"the axe lost", {{{"boss_axe_Done", 1}}, {}, {}}, {9, 1}},
    };
    return moments;
}

TEST(HintLadder, FollowsTheWalkthroughThroughEveryObjectiveAndStep) {
    // State and inventory live outside the loop and are never reset, so each row is judged with
    // everything the rows before it did.
    GameState state;
    Inventory inventory;
    std::set<std::pair<int, int>> seen;
    for (const Moment& moment : walkthrough()) {
        apply(moment.change, state, inventory);
        const HintChoice shown = chooseHint(state, inventory);
        // An EXPECT lets the walk go on after a wrong row, so one run lists all the moments that
        // differ.
        EXPECT_EQ(shown, moment.shown) << moment.what << ": shown " << shown.objective << "/" << shown.step;
        // The table is read at the objective actually shown and compared with the title of the
        // expected one, so a wrong objective fails here too.
        EXPECT_EQ(game::HintText0[static_cast<std::size_t>(shown.objective)].title,
                  englishTitle(moment.shown.objective))
            << moment.what;
        // The pair recorded is the one chooseHint() returned, not the one the row expects. The set
        // drops repeats, so rows that stay on a step count once.
        seen.insert({shown.objective, shown.step});
    }
    std::size_t pairs = 0;
    // Adds up the steps of all objectives. The tutorial runs from step 5 down to 1 and so has to
    // contribute five. A step added to the game without a moment here makes the total larger than
    // the set.
    for (std::size_t count : game::kHintStepCounts) pairs += count;
    EXPECT_EQ(seen.size(), pairs) << "every objective and step is reached by the walkthrough";
}

TEST(HintLadder, ObjectiveOneWhateverTheTutorialHolds) {
    // These values cover a tutorial that is untouched, partly played and finished. None of them
    // may pull the ladder back once the bedroom mark is 1.
    for (int tutorial : {0, 1, 2, 10}) {
        GameState state;
        Inventory inventory;
        for (const char* name : {"BG_Tutorial_bag", "BG_Tutorial_plate", "BG_Tutorial_aquarium"})
            ASSERT_TRUE(state.set(name, tutorial));
        // Item 54 brings the tutorial to its last step in the walkthrough, so it is the strongest
        // leftover to try. The pass with 0 goes without it.
        if (tutorial) inventory.addInvObj(54);
        state.BG_CastleBedroom_start = 1;
        // {1, 6} is the opening step of objective 1, the same one the walkthrough shows on
        // reaching the castle.
        EXPECT_EQ(chooseHint(state, inventory), (HintChoice{1, 6})) << "tutorial fields at " << tutorial;
        state.BG_CastleBedroom_start = 2;  // anything but 1 is still the tutorial's objective
        // Only the objective is compared, because the step now depends on the tutorial fields,
        // which differ from pass to pass. The same state object falls back to 0, so the ladder
        // works from the current fields and remembers nothing.
        EXPECT_EQ(chooseHint(state, inventory).objective, 0);
    }
}

// A state where the ladder stops at the objective `objective`, every earlier one done.
GameState reaching(int objective) {
    GameState state;
    // Each line sets the mark that ends one objective, so reaching(n) sets the first n marks: none
    // for 0, all nine for 9. Everything else keeps its starting value, which leaves the state
    // sparser than any the story would produce.
    if (objective > 0) state.BG_CastleBedroom_start = 1;
    if (objective > 1) state.BG_CastleDungeon_start = 1;
    // The mark has to be 10 here. At 1, when the butler has only spoken of the cat, the
    // walkthrough is still in objective 2. The lockbox below works the same way.
    if (objective > 2) state.BG_CastleStudy_cat = 10;
    if (objective > 3) state.BG_CityPub_start = 1;
    if (objective > 4) state.BG_CitySecret_start = 1;
    if (objective > 5) state.BG_CitySecret_lockbox = 10;
    if (objective > 6) state.BG_CityMuseum_old_key = 10;
    if (objective > 7) state.BG_CastleGraalRoom_start = 1;
    if (objective > 8) state.BG_EndingBasement_start = 1;
    return state;
}

// Each row sets a single field on top of a state that has just reached the objective, which pins
// down the values where a step changes.
TEST(HintLadder, EdgeCasesOfSingleTests) {
    struct Case {
        const char* what;
        int objective;
        const char* field;
        int value;
        int step;
    };
    // Neighbouring rows show where a test flips. The lever stays on step 2 at 0 and 1 and moves on
    // only at 10, while the sarcophagus takes a step at each value: 0, 1 and 2 give 13, 12 and 11.
    // The gate starts at 1, so it has to be set to 0 before step 2 appears.
    const Case cases[] = {
        {"the lever hole empty", 3, "BG_CastleDungeon_lever", 0, 2},
        {"the stick in the hole", 3, "BG_CastleDungeon_lever", 1, 2},
        {"the lever pulled", 3, "BG_CastleDungeon_lever", 10, 1},
        {"the gate at its starting value", 7, "BG_CastleGraalDoor_Security_Gate", 1, 1},
        {"the gate down", 7, "BG_CastleGraalDoor_Security_Gate", 0, 2},
        {"the sarcophagus closed", 8, "BG_CityMuseum_sarkofag", 0, 13},
        {"the hatch open", 8, "BG_CityMuseum_sarkofag", 1, 12},
        {"the sarcophagus solved", 8, "BG_CityMuseum_sarkofag", 2, 11},
        {"the crown half way", 1, "BG_CastleHallway_crown", 1, 5},
        {"the lockbox distracted", 5, "BG_CitySecret_lockbox", 1, 1},
    };
    for (const Case& c : cases) {
        GameState state = reaching(c.objective);
        // The dust is tested before the crown. Without this field the ladder would stop at step 6
        // and the crown's value would never matter.
        if (c.objective == 1) state.BG_CastleStudy_pickupDust = 1;
        // In the same way the smashed urn comes before the sarcophagus. With the vase below 10 all
        // three sarcophagus rows would stay on step 14.
        if (c.objective == 8) state.BG_CityMuseum_vase = 10;
        // Fields are set by name, so a misspelt name in the table ends the test here and is not
        // mistaken for a wrong hint.
        ASSERT_TRUE(state.set(c.field, c.value)) << c.field;
        // The inventory is empty for every row, so these steps have to follow from the story
        // fields alone.
        EXPECT_EQ(chooseHint(state, Inventory{}), (HintChoice{c.objective, c.step})) << c.what;
    }
}

TEST(HintLadder, ANewGameShowsTheTutorialsFirstStep) {
    // Both arguments are freshly built, so this holds the starting values themselves to step 5,
    // the tutorial's highest and therefore its first.
    EXPECT_EQ(chooseHint(GameState{}, Inventory{}), (HintChoice{0, 5}));
}

TEST(HintLadder, AStateReadBackAsARealComparesAsItsWholeNumber) {
    // A save file holds numbers as JSON; 10.0 must count as done, exactly as 10.
    GameState state = reaching(6);
    ASSERT_TRUE(state.set("BG_CityMuseum_old_key", Variant(10.0)));
    // The gate's starting value of 1 would give step 1. Step 2 therefore shows that 0.0 was stored
    // and compared as 0.
    ASSERT_TRUE(state.set("BG_CastleGraalDoor_Security_Gate", Variant(0.0)));
    EXPECT_EQ(chooseHint(state, Inventory{}), (HintChoice{7, 2}));
}

TEST(HintLadder, TheBossFightStartsAgainAfterARestart) {
    GameState played = reaching(9);
    // These three fields take the last objective from step 4 down to 1, one step each.
    played.bossPuzzleInitDialog = 1;
    played.boss_sword_Done = 1;
    played.boss_axe_Done = 1;
    // Checks that the fight really stands at its last step before the restart. Otherwise the step
    // 4 expected at the end would prove nothing.
    ASSERT_EQ(chooseHint(played, Inventory{}), (HintChoice{9, 1}));

    GameState restarted;  // what a restart reads back: the saved fields only
    // Copies the record field by field into a new state, so whatever saveRecord() leaves out keeps
    // its starting value.
    for (const auto& [name, value] : played.saveRecord()) restarted.set(name, value);
    // Objective 9 survives because the basement mark comes back with the record. Step 4 shows that
    // the progress of the fight does not, so saving any of the three fight fields would break this
    // test.
    EXPECT_EQ(chooseHint(restarted, Inventory{}), (HintChoice{9, 4}));
}

}  // namespace
