// The interface texts in German. The combining text puts its words between the two item names.
#include "game/text/interface_texts.h"

namespace game {

// The third caption entry, " kombiniert mit ", has a blank at both ends because it stands between
// two item names, while "Benutze " and "Untersuche " come before one name and need only the
// closing blank; trimming any of them would run the words together. The first two story sentences
// are each written as two literals with no comma between, which the compiler joins into one text.
// A comma there would make six entries for an array of four and fail to compile, while a comma
// lost between two sentences would merge them and quietly leave the last entry empty.
const InterfaceTexts kInterfaceTextsGerman{
    .mainMenu = {"Spielen", "Einstellungen", "Mitwirkende", "Beenden", "Fortsetzen"},
    .settings =
        {
            .menu = {"Spielanleitung", "Sprache", "Töne", "Spiel zurücksetzen"},
            .language = {"Wähle deine Sprache", "Untertitel"},
            .sounds = {"Stimmen", "Musik", "Effekte"},
            .reset = {"Bist du sicher?", "Ja!", "Nein!"},
        },
    .hintLocks = {"Ich brauche einen Tipp", "Ich brauche die Lösung"},
    .introStory =
        {
            "Fünfhundert Jahre lang herrschte Graf Dracula von seinem Schloss in Transsilvanien aus über die "
            "Nacht.",
            "Seinen einzigen Enkel Vimble hatte er nach dem bedauerlichen Vorfall mit der Höhensonne nach "
            "Paris verbannt.",
            "Doch heute Nacht haben vermummte Jäger den alten Grafen mit Knoblauchsaft vergiftet.",
            "Nur noch der Heilige Gral kann ihn retten.",
        },
    .introDraculaCall = "Franco! Meine Kräfte … sie sind fort!",
    .introCaptions = {"Paris, in derselben Nacht", "Zwei Nächte später\n\nSchloss Dracula, Transsilvanien"},
    .caption =
        {
            "Tippen und halten zeigt alle Hotspots.",
            "Benutze ",
            "Untersuche ",
            " kombiniert mit ",
            "Zieh Gegenstände zur Fledermaus, um sie zu untersuchen.",
        },
    .howToPlayMobile =
        {
            "Tippe auf die Tasche, um dein Inventar zu öffnen.",
            "Zieh einen Gegenstand aus dem Inventar auf etwas im Raum, um ihn zu benutzen.",
            "Zieh im Inventar einen Gegenstand auf einen anderen, um beide zu kombinieren.",
            "Zieh einen Gegenstand auf die Fledermaus, um ihn zu untersuchen.",
            "Berühre den Bildschirm und halte den Finger darauf, um alles zu zeigen, was du benutzen kannst.",
            "Tippe auf das Hinweissymbol, um einen Tipp zu bekommen.",
        },
    .howToPlayDesktop =
        {
            "Klicke mit der linken Maustaste auf die Tasche, um dein Inventar zu öffnen.",
            "Zieh einen Gegenstand aus dem Inventar auf etwas im Raum, um ihn zu benutzen.",
            "Zieh im Inventar einen Gegenstand auf einen anderen, um beide zu kombinieren.",
            "Zieh einen Gegenstand auf die Fledermaus, um ihn zu untersuchen.",
            "Klicke und halte die Maustaste gedrückt, um alles zu zeigen, was du benutzen kannst.",
            "Klicke auf das Hinweissymbol, um einen Tipp zu bekommen.",
        },
    .topicMenuNames =
        {
            "Wasserspeier mit Schild",
            "Betender Wasserspeier",
            "Wasserspeier mit Speer",
            "Mit Franco sprechen",
            "Mit Dracula sprechen",
            "Mit Schwester Pförtnerin sprechen",
            "Mit Bruder Andrew sprechen",
        },
    .savingFailed = "Der Fortschritt kann nicht gespeichert werden",
    .saveDamaged = "Der gespeicherte Spielstand war beschädigt; er wurde beiseitegelegt",
};

}  // namespace game
