// The interface texts in Swedish.
#include "game/text/interface_texts.h"

namespace game {

// Fills the single InterfaceTexts constant that LanguageTables points at for Swedish. The
// designated initializers must keep the order in which the struct declares its members, or the
// file no longer compiles; inside a brace, position alone decides the slot. "Använd " ends in a
// space because an item name follows it directly: with entry 65 − 54 = 11 of the Swedish names it
// reads "Använd miniatyrträd". LanguageTables picks one of the two how-to-play lists. Their
// positions 1 to 3 read the same, while 0, 4 and 5 speak of tapping or clicking, so a change to a
// shared line has to be made in both.
const InterfaceTexts kInterfaceTextsSwedish{
    .mainMenu = {"Spela", "Inställningar", "Medverkande", "Avsluta", "Fortsätt"},
    .settings =
        {
            .menu = {"Så spelar du", "Språk", "Ljud", "Återställ spelet"},
            .language = {"Välj ditt språk", "Undertexter"},
            .sounds = {"Röster", "Musik", "Effekter"},
            .reset = {"Är du säker?", "Ja!", "Nej!"},
        },
    .hintLocks = {"Jag behöver en ledtråd", "Jag behöver lösningen"},
    .introStory =
        {
            "I femhundra år härskade greve Dracula över natten från sitt slott i Transsylvanien.",
            "Hans ende sonson, Vimble, förvisades till Paris efter den olyckliga incidenten med sollampan.",
            "Men i natt har huvklädda jägare förgiftat den gamle greven med vitlökssaft.",
            "Nu kan bara den heliga Graal rädda honom.",
        },
    .introDraculaCall = "Franco! Mina krafter … de är borta!",
    .introCaptions = {"Paris, samma natt", "Två nätter senare\n\nDraculas slott, Transsylvanien"},
    .caption =
        {
            "Tryck och håll kvar för att visa allt du kan använda.",
            "Använd ",
            "Undersök ",
            "Kombinera ",
            "Dra föremål till fladdermusen för att undersöka dem.",
        },
    .howToPlayMobile =
        {
            "Tryck på väskan för att öppna inventariet.",
            "Dra ut ett föremål ur inventariet till något i rummet för att använda det.",
            "Dra ett föremål till ett annat i inventariet för att kombinera dem.",
            "Dra ett föremål till fladdermusen för att undersöka det.",
            "Håll fingret mot skärmen för att visa allt du kan använda.",
            "Tryck på ledtrådssymbolen för att få en ledtråd.",
        },
    .howToPlayDesktop =
        {
            "Klicka på väskan med vänster musknapp för att öppna inventariet.",
            "Dra ut ett föremål ur inventariet till något i rummet för att använda det.",
            "Dra ett föremål till ett annat i inventariet för att kombinera dem.",
            "Dra ett föremål till fladdermusen för att undersöka det.",
            "Klicka och håll ned musknappen för att visa allt du kan använda.",
            "Klicka på ledtrådssymbolen för att få en ledtråd.",
        },
    .topicMenuNames =
        {
            "Gargoylen med skölden",
            "Den bedjande gargoylen",
            "Gargoylen med spjutet",
            "Prata med Franco",
            "Prata med Dracula",
            "Prata med syster Dörrvakt",
            "Prata med broder Andrew",
        },
    .savingFailed = "Framstegen kan inte sparas",
    .saveDamaged = "Det sparade spelet var skadat; det har lagts åt sidan",
};

}  // namespace game
