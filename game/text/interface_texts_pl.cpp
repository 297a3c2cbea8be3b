// The interface texts in Polish.
#include "game/text/interface_texts.h"

namespace game {

// Dracula's name is inflected to suit each sentence: "Dracula" in the story, "Draculi" in the
// castle's caption and "Draculą" in the topic menu, so replacing one form by another throughout
// would break the grammar. The two line breaks in the second intro caption end the line with the
// time and leave an empty one before the castle's name; with a single break the gap would vanish.
// The three caption prefixes "Użyj ", "Zbadaj " and "Połącz " keep their closing blank because an
// item's name follows directly, while the two tips are whole sentences and have none.
const InterfaceTexts kInterfaceTextsPolish{
    .mainMenu = {"Graj", "Ustawienia", "Twórcy", "Wyjdź", "Kontynuuj"},
    .settings =
        {
            .menu = {"Jak grać", "Język", "Dźwięki", "Zresetuj grę"},
            .language = {"Wybierz język", "Napisy"},
            .sounds = {"Głosy", "Muzyka", "Efekty"},
            .reset = {"Na pewno?", "Tak!", "Nie!"},
        },
    .hintLocks = {"Potrzebuję podpowiedzi", "Potrzebuję rozwiązania"},
    .introStory =
        {
            "Przez pięćset lat hrabia Dracula władał nocą ze swojego zamku w Transylwanii.",
            "Jego jedyny wnuk, Vimble, został wygnany do Paryża po niefortunnym incydencie z lampą do "
            "opalania.",
            "Lecz tej nocy zakapturzeni łowcy otruli starego hrabiego sokiem z czosnku.",
            "Uratować go może już tylko Święty Graal.",
        },
    .introDraculaCall = "Franco! Moje moce… zniknęły!",
    .introCaptions = {"Paryż, tej samej nocy", "Dwie noce później\n\nZamek Draculi, Transylwania"},
    .caption =
        {
            "Dotknij i przytrzymaj, aby odsłonić aktywne miejsca.",
            "Użyj ",
            "Zbadaj ",
            "Połącz ",
            "Przeciągaj przedmioty do nietoperza, aby je zbadać.",
        },
    .howToPlayMobile =
        {
            "Dotknij torby, aby otworzyć ekwipunek.",
            "Przeciągnij przedmiot z ekwipunku na coś w pokoju, aby go użyć.",
            "Przeciągnij jeden przedmiot na drugi w ekwipunku, aby je połączyć.",
            "Przeciągnij przedmiot na nietoperza, aby go zbadać.",
            "Dotknij ekranu i przytrzymaj palec, aby odsłonić wszystko, czego możesz użyć.",
            "Dotknij symbolu podpowiedzi, aby dostać podpowiedź.",
        },
    .howToPlayDesktop =
        {
            "Kliknij torbę lewym przyciskiem myszy, aby otworzyć ekwipunek.",
            "Przeciągnij przedmiot z ekwipunku na coś w pokoju, aby go użyć.",
            "Przeciągnij jeden przedmiot na drugi w ekwipunku, aby je połączyć.",
            "Przeciągnij przedmiot na nietoperza, aby go zbadać.",
            "Kliknij i przytrzymaj przycisk myszy, aby odsłonić wszystko, czego możesz użyć.",
            "Kliknij symbol podpowiedzi, aby dostać podpowiedź.",
        },
    .topicMenuNames =
        {
            "Gargulec z tarczą",
            "Modlący się gargulec",
            "Gargulec z włócznią",
            "Porozmawiaj z Franco",
            "Porozmawiaj z Draculą",
            "Porozmawiaj z siostrą Odźwierną",
            "Porozmawiaj z bratem Andrew",
        },
    .savingFailed = "Nie można zapisać postępu",
    .saveDamaged = "Zapisana gra była uszkodzona; odłożono ją na bok",
};

}  // namespace game
