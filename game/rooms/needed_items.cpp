#include "game/rooms/needed_items.h"

namespace game {

namespace {
// The tutorial's own items are of no use once the hero is elsewhere: the story never leads back into it
// (and the room chooser jumps past it).
bool outsideTutorial(const GameState& s) {
    return s.BGimgNR.has_value() && *s.BGimgNR != "Nav_Tutorial";
}

// The rooms that use an item add how it is used up; until then it must be held.
bool notYetUsed(const GameState&, const Inventory&) {
    return false;
}

// The count's wig changes form on its way: dyed black in the study, cut fancy in the theatre. While the
// hero holds it in any form, each other form is still to be made from it (or was made from it).
bool wigInAnotherForm(const GameState&, const Inventory& inventory) {
    int forms = 0;
    for (int wig : {77, 81, 95, 96}) forms += inventory.checkInvForObject(wig) ? 1 : 0;
    return forms > 0;
}
}  // namespace

const std::vector<NeededItem>& neededItems() {
    // Each room that gives or uses a needed item adds its line here, next to its neighbours in the story.
    static const std::vector<NeededItem> table{
        // The tutorial: the meat lures Zara, the bowl catches her, the stake loads the crossbow.
        {57, "the tutorial's take-away bag", "the tutorial's plate",
         [](const GameState& s) { return s.BG_Tutorial_bag == 0; },
         [](const GameState& s, const Inventory&) { return s.BG_Tutorial_plate == 1 || outsideTutorial(s); }},
        {58, "the tutorial's fishbowl", "catching Zara in the tutorial's aquarium",
         [](const GameState& s) { return s.BG_Tutorial_fishbowl == 0; },
         [](const GameState& s, const Inventory& inv) {
             return s.BG_Tutorial_aquarium >= 1 || inv.checkInvForObject(82) || outsideTutorial(s);
         }},
        // The bowl filled with water at the aquarium: before it is filled the empty bowl stands for it.
        {82, "the empty fishbowl dipped into the tutorial's aquarium", "catching Zara",
         [](const GameState& s) { return s.BG_Tutorial_fishbowl == 0; },
         [](const GameState& s, const Inventory& inv) {
             return s.BG_Tutorial_aquarium >= 1 || inv.checkInvForObject(58) || outsideTutorial(s);
         }},
        // Zara goes home with the hero; the room that uses her says here when she is used up.
        {70, "catching Zara in the tutorial's aquarium", "the castle",
         [](const GameState& s) { return s.BG_Tutorial_aquarium == 0; }, notYetUsed},
        {56, "the stake in the tutorial's aquarium", "loading the crossbow",
         [](const GameState& s) { return s.BG_Tutorial_aquarium != 2; },
         [](const GameState& s, const Inventory& inv) {
             return s.BG_Tutorial_coffin == 2 || inv.checkInvForObject(54) || outsideTutorial(s);
         }},
        // The cultists leave the crossbow behind during the opening.
        {55, "the crossbow the cultists leave in the tutorial", "loading the crossbow",
         [](const GameState& s) { return s.BG_Tutorial_crossbow == 0 || s.BG_Tutorial_start == 0; },
         [](const GameState& s, const Inventory& inv) {
             return s.BG_Tutorial_coffin == 2 || inv.checkInvForObject(54) || outsideTutorial(s);
         }},
        // The loaded crossbow is made from the two; while a part is still in the room or held apart,
        // it is still to be made.
        {54, "the crossbow loaded with the stake", "the lock of the tutorial's coffin",
         [](const GameState& s) { return s.BG_Tutorial_crossbow != 10 || s.BG_Tutorial_aquarium != 2; },
         [](const GameState& s, const Inventory& inv) {
             return s.BG_Tutorial_coffin == 2 || inv.checkInvForObject(55) || inv.checkInvForObject(56) ||
                    outsideTutorial(s);
         }},
        // The castle bedroom: the zombie rat until the cage has caught it, the walking stick from the
        // moment the count sits until it is taken, the wig once he is too weak to guard it.
        {76, "the castle bedroom, caught in the bird cage", "later in the castle",
         [](const GameState& s) { return s.get("BG_CastleBedroom_cheeseplate").toInt() != 10; }, notYetUsed},
        {90, "the castle bedroom, once the count sits", "later in the castle",
         [](const GameState& s) {
             return s.get("BG_CastleBedroom_dracula1").toInt() != 10 ||
                    s.get("BG_CastleBedroom_walking_stick").toInt() != 10;
         },
         notYetUsed},
        {81, "the castle bedroom, once the count lies in bed", "dyed in the study or cut in the theatre",
         [](const GameState& s) { return s.get("BG_CastleBedroom_wig").toInt() != 10; }, wigInAnotherForm},
        // The castle study: the bellows fill with dust; the bat brings the boar head and, once the cat
        // has gone, the bird cage; the organ's tune gives the skeleton key; the ink dyes a wig black.
        {59, "the castle study, by the hearth", "the study's dust cloud",
         [](const GameState& s) { return s.get("BG_CastleStudy_bellows").toInt() != 10; },
         [](const GameState& s, const Inventory&) {
             return s.get("BG_CastleStudy_pickupDust").toInt() == 1;
         }},
        {60, "the study's dust sucked into the bellows", "later in the castle",
         [](const GameState& s) { return s.get("BG_CastleStudy_pickupDust").toInt() == 0; }, notYetUsed},
        {62, "the study's wall, fetched by the bat", "a bowl on the balcony",
         [](const GameState& s) { return s.get("BG_CastleStudy_head").toInt() != 10; }, notYetUsed},
        {63, "the study, fetched by the bat once the cat has gone", "catching the bedroom's zombie rat",
         [](const GameState& s) { return s.get("BG_CastleStudy_cage").toInt() != 10; },
         [](const GameState& s, const Inventory&) {
             return s.get("BG_CastleBedroom_cheeseplate").toInt() == 10;
         }},
        {73, "the study's cat, scared off her perch by the organ", "later in the castle",
         [](const GameState& s) { return s.get("BG_CastleStudy_cat").toInt() != 10; }, notYetUsed},
        {95, "the wig dipped into the study's inked aquarium", "later in the story",
         [](const GameState& s) { return s.get("BG_CastleBedroom_wig").toInt() != 10; }, wigInAnotherForm},
        {96, "a fancy wig dipped into the study's inked aquarium, or the black wig cut", "later in the story",
         [](const GameState& s) { return s.get("BG_CastleBedroom_wig").toInt() != 10; }, wigInAnotherForm},
    };
    return table;
}

std::vector<std::string> lostItems(const std::vector<NeededItem>& table, const GameState& state,
                                   const Inventory& inventory) {
    std::vector<std::string> lost;
    for (const NeededItem& needed : table) {
        const bool held = inventory.checkInvForObject(needed.item);
        const bool obtainable = needed.stillObtainable && needed.stillObtainable(state);
        const bool used = needed.usedUp && needed.usedUp(state, inventory);
        if (!held && !obtainable && !used)
            lost.push_back("item " + std::to_string(needed.item) + " (" + needed.obtained + "; " +
                           needed.used + ") is lost");
    }
    return lost;
}

}  // namespace game
