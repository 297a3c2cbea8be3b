// The hint table in English: the ten objectives in story order, each step as a hint and its solution,
// step 1 first.
#include "game/text/hint_texts.h"

namespace game {
namespace {

// The first text of a row is the hint, the second the solution. Both fields have the same type, so
// swapping them compiles and would show the exact action where the player asked for a nudge. The
// views refer to string literals, which last for the whole run, so nothing here needs to be copied
// or freed.
constexpr HintStep kObjective0[] = {
    {"A well-aimed shot could break the lock of the coffin.",
     "Use the loaded crossbow on the coffin to shoot the lock open and free Franco."},
    {"The cultists left their crossbow behind. It only needs something to shoot.",
     "Pick up the crossbow and combine it with the wooden stake in the inventory."},
    {"A wooden stake is stuck in the aquarium, but Zara is in the way.",
     "Use the fishbowl on the aquarium to catch Zara while she stares at the meat, then take the wooden "
     "stake."},
    {"Zara is hungry. Give her something to stare at before you try to catch her.",
     "Use the piece of meat on the plate and pick up the empty fishbowl."},
    {"Someone is locked in Vimble's coffin. Look around the room for something useful.",
     "Search the take-away bag to take out the piece of meat."},
};
// Read upwards from the last row: the dust (step 6) lures the maid away from the crown (5), the
// crown goes into a knight's bowl (4), the glowing Zara (3) mends the staff (2), and the staff
// opens the statue (1). Zara and her fishbowl come from kObjective0, so this array relies on that
// objective being solved first.
constexpr HintStep kObjective1[] = {
    {"The talking statue in the hallway lets only the master of the castle pass. Once it opens, go down.",
     "Show the mended staff to the statue in the hallway, then take the open passage behind it down to the "
     "dungeon."},
    {"The wizard's staff is broken and has lost its glow.",
     "Pick up the broken staff and combine it with the glowing Zara in her fishbowl."},
    {"Zara is hungry again, and the fireflies on the balcony glow so nicely.",
     "Set Zara in her fishbowl down by the fireflies on the balcony, let her eat them and take the glowing "
     "Zara back."},
    {"The three knights on the balcony hold out empty bowls. A painting in the study shows what belongs "
     "where.",
     "Put the crown in the left knight's bowl, the boar head in the middle one and the miniature tree in the "
     "right one."},
    {"The zombie maid waves the bat away from the crown on the chandelier. Give her something to clean.",
     "Use the dust-filled bellows on the armour in the hallway. When the maid walks off, fetch the crown as "
     "a bat."},
    {"The castle is far too clean for Vimble's plans. A lazy zombie on the balcony could change that.",
     "Take the bellows in the study, tell the butler on the balcony to get back to work, then use the "
     "bellows on the dust cloud."},
};
// The size is deduced from the rows, and the span in the table takes it over: 2 here, compared
// with kHintStepCounts[2]. A third row would stop the build until the count in the header is
// raised, and that in turn makes the other languages add their row too.
constexpr HintStep kObjective2[] = {
    {"The cat in the study wears a key. A tune from the organ might scare it down.",
     "Use the pierced piano roll on the organ in the study. When the cat jumps down, pick it up and take the "
     "skeleton key."},
    {"The organ in the study has no roll. Something in the dungeon is full of holes.",
     "Open the iron maiden in the dungeon and take the pierced piano roll out of it."},
};
// A hint describes the situation its step begins in. Step 1 can call the gate open only because
// the lever pulled in step 2 comes before it. The hint of step 2 rules out the bone, and its
// solution names the walking stick instead.
constexpr HintStep kObjective3[] = {
    {"The gate to the secret passage is open. The town lies beyond it.",
     "Tap the open gate in the dungeon; Vimble flies through the secret passage to the town as a bat."},
    {"The hole in the dungeon wall is missing a lever. A bone will not hold.",
     "Take the walking stick from the bedroom, put it into the lever hole in the dungeon and pull the new "
     "lever."},
};
// The item names change along the way and must match from step to step: the old knife of step 4 is
// the sharp knife of step 3, whose sailcloth becomes the robe of step 2. The hint of step 5 says
// that the whole password is known, which holds only after the warehouse door in step 6.
constexpr HintStep kObjective4[] = {
    {"The doorkeeper lets only members in robes through the door.",
     "Use the robe on the hideout door in the pub street; Vimble puts it on and is let in."},
    {"The tailor in the shop street could make a robe if she had some cloth.",
     "Give the sailcloth to the tailor in the shop street; she makes a robe from it."},
    {"The sharp knife could cut something big loose at the docks.",
     "Use the sharp knife on the sail at the docks and take the sailcloth."},
    {"Members wear robes. A robe needs cloth, and the old knife is too blunt to cut any.",
     "Take the old knife in the pub street and give it to the sausage salesman in the shop street to sharpen "
     "it."},
    {"Vimble has heard the whole password now. Try the hideout door again.",
     "Knock at the hideout door in the pub street and finish the password with the phrase the cultist used."},
    {"With the sign on the hanger, the warehouse door looks like the hideout door. Someone may come "
     "knocking.",
     "Tap the warehouse door in the shop street and listen to the cultist who comes to say the password."},
    {"The hideout door has a number 8 on it. Another number 8 could fool a cultist.",
     "Take the number 8 sign in the pub street and use it on the hanger in the shop street."},
};
// The lockbox moves are not spelled out, unlike the button order in kObjective7 or the switches in
// kObjective8, so the text holds no fixed sequence that would have to agree with the puzzle. The
// solution still keeps the distraction first.
constexpr HintStep kObjective5[] = {
    {"The lockbox in the hideout holds a key, but the leader watches Vimble closely.",
     "Pretend to correct the blueprint to distract the leader, then open the lockbox and slide its bars in "
     "few moves."},
};
// Step 6 asks for another sausage because the raven steals the earlier ones; the tarred sign has
// to be ready before the new sausage is fetched. Step 4 accepts the bone whole or broken, so its
// solution holds for a player who has only the broken one.
constexpr HintStep kObjective6[] = {
    {"After the raid, George is in no state to guard the key.",
     "In the museum, offer to look after the sun key while George is stuck in the urn, then take it."},
    {"Lucy, the courier boss in the pub street, should read what George wrote about her firm.",
     "Give the letter of complaint to Lucy in the pub street and follow her crew to the museum."},
    {"With Sadie busy, nobody guards the mail any more.",
     "Take George's letter of complaint from the mail at the docks."},
    {"Sadie the dog growls at anyone near the mail. Dogs love bones.",
     "Give the bone from the dungeon to Sadie at the docks. The broken bone works just as well."},
    {"The postmaster at the docks guards the mail. He looks like he likes his food spicy.",
     "Combine the hotdog with the hot sauce from the pub street and give it to the postmaster."},
    {"The raven likes to sit on the shop signs. Make one of them sticky.",
     "Put the tar on the tailor's sign, then ask the salesman for another sausage. The raven is caught and "
     "leaves the hotdog."},
    {"The raven steals every sausage. Something sticky might stop it.",
     "Take the ladle in the pub street and use it on the tar barrel at the docks."},
    {"George guards the sun key in the museum. A free sausage is a good start.",
     "Take the coupon in the museum and give it to the sausage salesman in the shop street."},
};
// The three keys are the rewards of kObjective2, kObjective5 and kObjective6, which is why this
// objective must stand after them in the table. In step 1 the ordinals name positions from the
// left, not the order of pressing: the fifth button is pressed first and the first button last.
constexpr HintStep kObjective7[] = {
    {"The five buttons of the stone door work only in the right order. Then the vault awaits.",
     "Press the buttons counted from the left: fifth, third, fourth, second, first. Then enter the vault "
     "from the hallway."},
    {"The security gate in front of the vault has three keyholes, and Vimble has three ancient keys.",
     "Use the skeleton key, the moon key and the sun key on the security gate, in any order."},
};
// Step 9 takes the wig plain or black, so its solution also fits a player who dyed it before
// having it cut; step 7 needs it both black and fancy. In step 12 the four numbers 1, 3, 5 and 7
// agree with "the right four" of the hint, and "row by row from the top left" fixes how they are
// counted. Keep count and numbers in step when editing.
constexpr HintStep kObjective8[] = {
    {"With Andrew off courting, Vimble can take the holy relic in the hideout. Poppy loves to play.",
     "Take the chew toy in the hideout and use it on Poppy in the vault."},
    {"A love letter charms better when it smells nice.",
     "Combine the love letter with the perfume and give the perfumed love letter to Andrew in the hideout."},
    {"Miss Barbette cannot stand rats. Let one loose in the theatre.",
     "Use the zombie rat on the cheese in the theatre and pick up the perfume after the brawl."},
    {"The zombie rat sits by the cheese in the bedroom. Something with bars could hold it.",
     "Use the bird cage on the zombie rat in the bedroom."},
    {"Barbette's perfume would help, and a rat would scare her. Dracula's re-animator holds one.",
     "Take the crank in the theatre and use it on the re-animator in Dracula's bedroom."},
    {"Andrew also needs words of love. Something may lie on the bottom at the docks.",
     "Combine the fishing rod from the hideout with the hook from the theatre and fish in the water at the "
     "docks."},
    {"Andrew at the mirror in the hideout would look dashing in a black fancy wig.",
     "Give the black fancy wig to Andrew at the mirror in the hideout."},
    {"Andrew likes it dark. The octopus in the study knows a thing or two about ink.",
     "Knock on the aquarium in the study so that the octopus inks the water, then dip the wig into the black "
     "aquarium."},
    {"The wig is too plain for Andrew. Victoria in the theatre trims wigs.",
     "Give the wig or the black wig to Victoria in the theatre; she cuts it into a fancy one."},
    {"Andrew, the guard in the hideout, wants to impress Miss Barbette. Dracula's wig would help.",
     "Take the wig in Dracula's bedroom at the castle."},
    {"Victoria in the theatre wants Miss Barbette's jewels. The necklace will do.",
     "Take the necklace from the sarcophagus and give it to Victoria in the theatre."},
    {"Behind the hatch wait nine switches. Only the right four open the sarcophagus.",
     "Switch on switches 1, 3, 5 and 7, counted row by row from the top left."},
    {"The ankh from the urn fits something very old in the museum.",
     "Pick up the ankh and use it on the hatch of the sarcophagus in the museum."},
    {"Poppy guards the grail. Back in the museum, George is still stuck in the urn. Something heavy could "
     "help.",
     "Take the spiked mace in the hideout and use it on the urn in the museum."},
};
// Step 4 is a rule to repeat in each mysterious room, not a single move. Steps 3 to 1 follow what
// Poppy holds: the sword, then the axe, then the chew toy. The hint of step 1 relies on that
// order, since it says that only the toy is left.
constexpr HintStep kObjective9[] = {
    {"Poppy has only the chew toy left before the grail.",
     "When Poppy holds the chew toy, fly the bat to the spear gargoyle and land there as the bat."},
    {"The axe is next. This time Vimble must sit on a gargoyle in his own shape.",
     "When Poppy holds the axe, land on the shield gargoyle as Vimble, not as the bat."},
    {"Poppy swings at whatever sits on a gargoyle. Make him lose the sword in the stone.",
     "When Poppy holds the sword, fly the bat to the praying gargoyle and land there as the bat."},
    {"Poppy fled with the grail. Follow the trail of goo until Vimble faces him.",
     "In each mysterious room take the passage marked with Poppy's goo, then go on through the exit on the "
     "right."},
};

}  // namespace

// Position ties a title to its steps and to the same objective in the other languages: entry 8
// must be the octopus here and in the German table alike. Each array converts to a span that keeps
// its length, so no count is written by hand. hintTableFor falls back to this table, so it also
// serves indices without a table of their own.
constexpr HintTable HintText0{{
    {"Help Franco out from the coffin.", kObjective0},
    {"Find a way down the dungeon.", kObjective1},
    {"Collect the skeleton key.", kObjective2},
    {"Visit the town.", kObjective3},
    {"Get inside the hideout.", kObjective4},
    {"Find the moon key.", kObjective5},
    {"Find the sun key.", kObjective6},
    {"Open the vault door.", kObjective7},
    {"Find a way to deal with the giant octopus.", kObjective8},
    {"Get the holy grail from Poppy.", kObjective9},
}};
// The check has to stand in this file, after the definition: the header only declares the table,
// and a constant expression needs its value. Since the function runs during compilation, it costs
// nothing in the game, and hintStepOf can rely on the spans having the expected lengths.
static_assert(hasHintShape(HintText0));

}  // namespace game
