// The interface texts in English.
#include "game/text/interface_texts.h"

namespace game {

// The constant has external linkage only because the included header declares it extern; without
// that declaration a const object at namespace scope would be private to this source and
// interfaceTextsFor could not link to it. The same holds for the other languages. The fields are
// named, yet they must follow the order in which the struct declares them, and a field left out
// compiles and stays an empty text. Inside each array only the place counts: settings.entry(3, 1)
// gives "Yes!" and settings.entry(3, 2) gives "No!", so swapping the two would put the wrong word
// on each answer.
const InterfaceTexts kInterfaceTextsEnglish{
    .mainMenu = {"Play", "Settings", "Credits", "Quit", "Continue"},
    .settings =
        {
            .menu = {"How to play", "Language", "Sounds", "Reset Game"},
            .language = {"Choose your language", "Subtitles"},
            .sounds = {"Voice", "Music", "Effects"},
            .reset = {"Are you sure?", "Yes!", "No!"},
        },
    .hintLocks = {"I need a hint", "I need the solution"},
    .introStory =
        {
            "For five hundred years Count Dracula ruled the night from his castle in Transylvania.",
            "His only grandson, Vimble, was banished to Paris after the unfortunate sunlamp incident.",
            "But tonight hooded hunters have poisoned the old count with garlic juice.",
            "Only the Holy Grail can save him now.",
        },
    .introDraculaCall = "Franco! My powers… they're gone!",
    .introCaptions = {"Paris, the same night", "Two nights later\n\nCastle Dracula, Transylvania"},
    .caption =
        {
            "Tap and hold to reveal hotspots.",
            "Use ",
            "Inspect ",
            "Combine ",
            "Drag objects to the bat for inspect.",
        },
    .howToPlayMobile =
        {
            "Tap the bag to open your inventory.",
            "Drag an item out of the inventory onto something in the room to use it.",
            "Drag one item onto another in the inventory to combine them.",
            "Drag an item onto the bat to inspect it.",
            "Touch and hold the screen to reveal everything you can use.",
            "Tap the hint symbol to get a hint.",
        },
    .howToPlayDesktop =
        {
            "Click the bag with the left mouse button to open your inventory.",
            "Drag an item out of the inventory onto something in the room to use it.",
            "Drag one item onto another in the inventory to combine them.",
            "Drag an item onto the bat to inspect it.",
            "Click and hold the mouse button to reveal everything you can use.",
            "Click the hint symbol to get a hint.",
        },
    .topicMenuNames =
        {
            "Shield Gargoyle",
            "Praying Gargoyle",
            "Spear Gargoyle",
            "Talk to Franco",
            "Talk to Dracula",
            "Talk to sister Doorkeeper",
            "Talk to brother Andrew",
        },
    .savingFailed = "Progress cannot be saved",
    .saveDamaged = "The saved game was damaged; it has been set aside",
};

}  // namespace game
