#include "game/rooms/kit/needed_items.h"

#include <string>

#include "game/rooms/parts/castle_balcony_bowls.h"

namespace game {

namespace {
// The tutorial's own items are of no use once the hero is elsewhere: the story never leads back into it
// (and the room chooser jumps past it).
bool outsideTutorial(const GameState& s) {
    return s.BGimgNR.has_value() && *s.BGimgNR != "Nav_Tutorial";
}

// The room the hero is in; on the start screen, the one Continue leads back to.
std::string playedRoom(const GameState& s) {
    const auto& room = s.BGimgNR.has_value() && *s.BGimgNR == "Nav50" ? s.lastGameRoom : s.BGimgNR;
    return room.value_or("");
}

// The tutorial is still to be played while the bedroom's opening, which leads into it, has not run, or
// while the hero is in it (on the start screen: while Continue leads back into it). Once the opening
// has led elsewhere than into the tutorial, nothing leads there.
bool tutorialStillAhead(const GameState& s) {
    return s.BG_CastleBedroom_GameStartCutscene == 0 || playedRoom(s) == "Nav_Tutorial";
}

// The story has reached its last scene: every item has done its work, and the hero keeps what he holds.
bool storyEnded(const GameState& s) {
    return playedRoom(s) == "Nav_CastleEndScene";
}

// The city lies beyond the dungeon, which only the mended staff opens.
bool pastTheCastle(const GameState& s) {
    const std::string room = playedRoom(s);
    return room.starts_with("Nav_City") || room.starts_with("Nav_Ending");
}

// The rooms that use an item add how it is used up; until then it must be held.
[[maybe_unused]] bool notYetUsed(const GameState&, const Inventory&) {
    return false;
}

// The count's wig changes form on its way: dyed black in the study, cut fancy in the theatre. While the
// hero holds it in any form, each other form is still to be made from it (or was made from it).
bool wigInAnotherForm(const GameState& s, const Inventory& inventory) {
    int forms = 0;
    for (int wig : {77, 81, 95, 96}) forms += inventory.checkInvForObject(wig) ? 1 : 0;
    // Its last form, the black fancy wig, goes to Andrew in the secret society's hideout.
    return forms > 0 || s.BG_CitySecret_giveWig == 1;
}

// Whether one of the balcony's bowls holds the item (or the puzzle is solved, which used all three).
bool bowlHolds(const GameState& s, int item) {
    for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl) {
        const int held =
            balcony::validBowlState(s.get("BG_CastleBalcony_knight" + std::to_string(bowl)).toInt());
        if (held == balcony::kSolved || balcony::itemInBowl(bowl, held) == item) return true;
    }
    return false;
}

// Zara has eaten the balcony's fireflies: from then on she is glowing Zara, who mends the staff.
bool zaraHasFeasted(const GameState& s, const Inventory& inv) {
    return s.BG_CastleBalcony_fireflies == 10 || inv.checkInvForObject(69) || inv.checkInvForObject(68) ||
           s.BG_CastleHallway_stonestatue == 10 || pastTheCastle(s);
}

// The broken staff and glowing Zara have become the mended staff, held or shown to the hallway's statue.
bool staffMended(const GameState& s, const Inventory& inv) {
    return inv.checkInvForObject(68) || s.BG_CastleHallway_stonestatue == 10;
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
        // Zara goes home with the hero, until she feasts on the balcony's fireflies.
        {70, "catching Zara in the tutorial's aquarium", "the fireflies on the castle balcony",
         [](const GameState& s) { return s.BG_Tutorial_aquarium == 0 && tutorialStillAhead(s); },
         zaraHasFeasted},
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
         [](const GameState& s) { return s.BG_CastleBedroom_cheeseplate != 10; },
         // Let out by the theatre's cheese, where the brawl follows.
         [](const GameState& s, const Inventory&) { return s.BG_CityTheater_cheese == 1; }},
        {90, "the castle bedroom, once the count sits", "the lever hole in the castle dungeon",
         [](const GameState& s) {
             return s.BG_CastleBedroom_dracula1 != 10 || s.BG_CastleBedroom_walking_stick != 10;
         },
         [](const GameState& s, const Inventory&) { return s.BG_CastleDungeon_lever != 0; }},
        {81, "the castle bedroom, once the count lies in bed", "dyed in the study or cut in the theatre",
         [](const GameState& s) { return s.BG_CastleBedroom_wig != 10; }, wigInAnotherForm},
        // The castle study: the bellows fill with dust; the bat brings the bird cage once the cat has
        // gone (the boar head's line stands with the balcony's bowls, the skeleton key's that the organ's
        // tune gives with the grail door's keys); the ink dyes a wig black.
        {59, "the castle study, by the hearth", "the study's dust cloud",
         [](const GameState& s) { return s.BG_CastleStudy_bellows != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_CastleStudy_pickupDust == 1; }},
        {60, "the study's dust sucked into the bellows", "the hallway's spotless armour",
         [](const GameState& s) { return s.BG_CastleStudy_pickupDust == 0; },
         [](const GameState& s, const Inventory&) { return s.BG_CastleHallway_crown != 0; }},
        {63, "the study, fetched by the bat once the cat has gone", "catching the bedroom's zombie rat",
         [](const GameState& s) { return s.BG_CastleStudy_cage != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_CastleBedroom_cheeseplate == 10; }},
        {95, "the wig dipped into the study's inked aquarium", "later in the story",
         [](const GameState& s) { return s.BG_CastleBedroom_wig != 10; }, wigInAnotherForm},
        {96, "a fancy wig dipped into the study's inked aquarium, or the black wig cut", "later in the story",
         [](const GameState& s) { return s.BG_CastleBedroom_wig != 10; }, wigInAnotherForm},
        // The castle dungeon: the pierced roll in the iron maiden goes to the study's organ; the bone may
        // break in the lever hole, and the docks take it whole or broken.
        {80, "the iron maiden in the castle dungeon", "the organ in the castle study",
         [](const GameState& s) { return s.BG_CastleDungeon_ironLady != 2; },
         [](const GameState& s, const Inventory&) { return s.BG_CastleStudy_organ == 2; }},
        {84, "the castle dungeon's floor", "the docks, whole or broken",
         [](const GameState& s) { return s.BG_CastleDungeon_bone != 10; },
         [](const GameState& s, const Inventory& inv) {
             return inv.checkInvForObject(89) || s.BG_CityDocks_givenBone == 1;
         }},
        {89, "the bone broken in the castle dungeon's lever hole", "the docks",
         [](const GameState& s) { return s.BG_CastleDungeon_bone != 10; },
         [](const GameState& s, const Inventory& inv) {
             return inv.checkInvForObject(84) || s.BG_CityDocks_givenBone == 1;
         }},
        // The castle balcony: the crown, the boar head and the tree stay in the bowls that hold them
        // (the hero can take each back) and for good once the puzzle is solved; the broken staff lies
        // there from the statue's fall, glowing Zara from the feast; the two make the mended staff.
        {64, "the hallway's chandelier", "the balcony's bowls",
         [](const GameState& s) { return s.BG_CastleHallway_crown != 10; },
         [](const GameState& s, const Inventory&) { return bowlHolds(s, balcony::kCrown); }},
        {62, "the study's wall", "the balcony's bowls",
         [](const GameState& s) { return s.BG_CastleStudy_head != 10; },
         [](const GameState& s, const Inventory&) { return bowlHolds(s, balcony::kBoarHead); }},
        {65, "the hallway", "the balcony's bowls",
         [](const GameState& s) { return s.BG_CastleHallway_tree != 10; },
         [](const GameState& s, const Inventory&) { return bowlHolds(s, balcony::kTree); }},
        {67, "the wizard's statue on the balcony", "mending it with glowing Zara",
         [](const GameState& s) {
             return s.BG_CastleBalcony_merlin != 10 || s.BG_CastleBalcony_fallenstaff == 0;
         },
         staffMended},
        {69, "Zara's feast on the balcony", "mending the broken staff",
         [](const GameState& s) {
             return s.BG_CastleBalcony_fireflies != 10 || s.BG_CastleBalcony_fishbowl == 0;
         },
         staffMended},
        // The mended staff opens the hallway's statue and is not used up there: the dungeon's cultists
        // take it from the hero at the knock-out. Until the statue has opened it may still be made.
        {68, "mending the broken staff with glowing Zara", "the dungeon's knock-out",
         [](const GameState& s) { return s.BG_CastleHallway_stonestatue != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_CastleDungeon_start != 0; }},
        // The pub street's finds: each lies there until taken and goes on to the shop or the docks.
        {86, "the sign post in the pub street", "the shop's hanger",
         [](const GameState& s) { return s.BG_CityPub_sign8 == 0; },
         [](const GameState& s, const Inventory&) { return s.BG_CityShop_hanger8 == 1; }},
        {87, "the pub street's gutter", "the shop's knife grinding",
         [](const GameState& s) { return s.BG_CityPub_knife != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_CityShop_sharpendKnife == 1; }},
        // Poured on the hotdog it becomes the very hot hotdog, which the docks' postmaster eats.
        {83, "the pub's window sill", "the very hot hotdog",
         [](const GameState& s) { return s.BG_CityPub_hot_sauce != 10; },
         [](const GameState& s, const Inventory& inv) {
             return inv.checkInvForObject(102) || s.BG_CityDocks_postmaster == 10;
         }},
        // The ladle comes flying out of the pub the first time the hero is thrown out.
        {85, "the pub's first throw-out", "scooping tar at the docks",
         [](const GameState& s) { return s.BG_CityPub_ladle != 10 || s.BG_CityPub_the_pub == 0; },
         [](const GameState& s, const Inventory&) { return s.BG_CityDocks_usedLadle == 1; }},
        // The robe is worn at the hideout door, which takes it from the inventory for good.
        {94, "the shop's tailor", "the hideout door in the pub street",
         [](const GameState& s) { return s.BG_CityPub_robeInventory == 0; },
         [](const GameState& s, const Inventory&) { return s.BG_CityPub_robeInventory == 2; }},
        // The market street and the docks trade among themselves: the knife sharpened for the sail, the
        // sailcloth for the robe, the tar from the barrel for the raven's trap, the coupon's sausage
        // won back from the raven, made very hot for the postmaster.
        {88, "the shop's salesman sharpening the old knife", "cutting the docks' sail loose",
         [](const GameState& s) { return s.BG_CityShop_sharpendKnife == 0; },
         [](const GameState& s, const Inventory&) { return s.BG_CityDocks_sail == 10; }},
        {93, "the docks' sail", "the shop's tailor",
         [](const GameState& s) { return s.BG_CityDocks_sail != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_CityShop_shopkeeper2 == 2; }},
        {92, "the docks' tar barrel, with the ladle", "the raven's trap on the shop's tailor's sign",
         [](const GameState& s) { return s.BG_CityDocks_usedLadle == 0; },
         [](const GameState& s, const Inventory&) { return s.BG_CityShop_tar == 1; }},
        {91, "the city museum", "the shop's salesman",
         [](const GameState& s) { return s.BG_CityMuseum_coupon != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_CityShop_giveCoupon == 1; }},
        {101, "the raven caught in the shop", "the very hot hotdog",
         [](const GameState& s) { return s.BG_CityShop_bird != 10; },
         [](const GameState& s, const Inventory& inv) {
             return inv.checkInvForObject(102) || s.BG_CityDocks_postmaster == 10;
         }},
        // Made of the hotdog and the hot sauce, which stay needed until it is.
        {102, "the hotdog with the hot sauce", "the docks' postmaster",
         [](const GameState& s) { return s.BG_CityShop_bird != 10; },
         [](const GameState& s, const Inventory& inv) {
             return inv.checkInvForObject(101) || s.BG_CityDocks_postmaster == 10;
         }},
        {100, "the docks' mail", "Lucy in the pub street",
         [](const GameState& s) { return s.BG_CityDocks_office < 3; },
         [](const GameState& s, const Inventory&) { return s.BG_CityPub_giveLetter == 1; }},
        // The three ancient keys: each is still to be had where it is kept until the hero takes it, and
        // used up once it turns in its keyhole of the grail door's gate.
        {73, "the cat's collar in the castle study", "the grail door's gate",
         [](const GameState& s) { return s.BG_CastleStudy_cat != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_CastleGraalDoor_Key1 != 10; }},
        {74, "the secret society's lockbox", "the grail door's gate",
         [](const GameState& s) { return s.BG_CitySecret_lockbox != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_CastleGraalDoor_Key2 != 10; }},
        // The museum: the ankh rolls out of the smashed urn and opens the sarcophagus' hatch; the
        // necklace from the mummy is the jewels the theatre waits for.
        {61, "the smashed urn in the city museum", "the sarcophagus' hatch",
         [](const GameState& s) { return s.BG_CityMuseum_vase != 10 || s.BG_CityMuseum_cogwheel != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_CityMuseum_sarkofag != 0; }},
        {97, "the sarcophagus in the city museum", "Victoria at the theatre's stage door",
         [](const GameState& s) { return s.BG_CityMuseum_necklace != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_CityTheater_giveJewels == 2; }},
        // The holy relic lies free once Andrew has left the hideout; Poppy takes it in the grail room, and
        // the hero follows her down into the ending basement.
        {72, "the secret society's relic, once Andrew has gone", "Poppy in the grail room",
         [](const GameState& s) { return s.BG_CitySecret_holy_relic != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_EndingBasement_start != 0; }},
        {75, "the city museum", "the grail door's gate",
         [](const GameState& s) { return s.BG_CityMuseum_old_key != 10; },
         [](const GameState& s, const Inventory&) { return s.BG_CastleGraalDoor_Key3 != 10; }},
    };
    return table;
}

bool tutorialAheadOrDone(const GameState& state, const Inventory& inventory) {
    return tutorialStillAhead(state) || state.BG_Tutorial_aquarium != 0 || inventory.checkInvForObject(70) ||
           zaraHasFeasted(state, inventory);
}

std::vector<std::string> lostItems(const std::vector<NeededItem>& table, const GameState& state,
                                   const Inventory& inventory) {
    std::vector<std::string> lost;
    if (storyEnded(state)) return lost;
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
