#include "game/text/hotspot_display_names.h"

#include <array>
#include <utility>

#include "game/text/caption_names.h"
#include "game/text/hotspot_names.h"
#include "game/text/language.h"

namespace game {
namespace {

// The names of the iron maiden and of the hole that becomes a lever, by language.
struct StateNames {
    std::string_view ironMaiden;  // closed, or emptied again
    std::string_view pianoRoll;   // while the piano roll lies in it
    std::string_view hole;        // before the stick is in
    std::string_view lever;       // the stick stands in the hole
};

// As the label shows them: a bare name where the label puts a verb before it (English, Swedish), a
// phrase with its verb where the label table holds phrases.
constexpr std::array<StateNames, kLanguageCount> kLabelStateNames{{
    {"iron maiden", "piano roll", "mysterious hole", "lever"},
    {"Gehe zur eisernen Jungfrau", "Gehe zur Notenrolle", "Gehe zum mysteriösen Loch", "Gehe zum Hebel"},
    {"ir a la doncella de hierro", "ir al rollo de piano", "ir al agujero misterioso", "ir a la palanca"},
    {"järnjungfru", "pianorulle", "mystiskt hålrum", "spak"},
    {"aller à la vierge de fer", "aller au rouleau de piano", "aller au trou mystérieux", "aller au levier"},
    {"ir até a donzela de ferro", "ir até o rolo de pianola", "ir até o buraco misterioso",
     "ir até a alavanca"},
    {"idź do żelaznej dziewicy", "idź do rolki do pianoli", "idź do tajemniczej dziury", "idź do dźwigni"},
}};

// As the caption shows them, after its joining word: in the form its other hotspot names take there.
constexpr std::array<StateNames, kLanguageCount> kCaptionStateNames{{
    kLabelStateNames[0],
    {"eiserner Jungfrau", "Notenrolle", "mysteriösem Loch", "Hebel"},
    {"la doncella de hierro", "el rollo de piano", "el agujero misterioso", "la palanca"},
    kLabelStateNames[3],
    {"la vierge de fer", "le rouleau de piano", "le trou mystérieux", "le levier"},
    {"a donzela de ferro", "o rolo de pianola", "o buraco misterioso", "a alavanca"},
    {"żelazną dziewicą", "rolką do pianoli", "tajemniczą dziurą", "dźwignią"},
}};

constexpr std::array<std::string_view, 4> kVerbsEnglish{"Go to ", "Talk to ", "Look at ", "Fly to "};
constexpr std::array<std::string_view, 4> kVerbsSwedish{"Gå till ", "Prata med ", "Titta på ", "Flyg till "};

constexpr std::array<std::pair<std::string_view, LabelVerb>, 18> kVerbOfHotspot{{
    {"BG_CastleBalcony_zombie", LabelVerb::TalkTo},
    {"BG_CastleBedroom_dracula1", LabelVerb::TalkTo},
    {"BG_CastleBedroom_dracula2", LabelVerb::TalkTo},
    {"BG_CastleBedroom_dracula3", LabelVerb::TalkTo},
    {"BG_CastleBedroom_franco", LabelVerb::TalkTo},
    {"BG_CityDocks_postmaster", LabelVerb::TalkTo},
    {"BG_CityPub_moving_crew", LabelVerb::TalkTo},
    {"BG_CityShop_shopkeeper1", LabelVerb::TalkTo},
    {"BG_CityShop_shopkeeper2", LabelVerb::TalkTo},
    {"BG_CitySecret_bosslady", LabelVerb::TalkTo},
    {"BG_CitySecret_andrew", LabelVerb::TalkTo},
    {"BG_CityTheater_barbette", LabelVerb::TalkTo},
    {"BG_CityTheater_victoria", LabelVerb::TalkTo},
    {"BG_CastleGraalDoor_Security_Gate", LabelVerb::LookAt},
    {"BG_EndingBossFight_Garg1", LabelVerb::FlyTo},
    {"BG_EndingBossFight_Garg2", LabelVerb::FlyTo},
    {"BG_EndingBossFight_Garg3", LabelVerb::FlyTo},
    {"BG_EndingBossFight_Monster", LabelVerb::FlyTo},
}};

// A hotspot without a name entry, as the label shows it.
std::string_view mysteriousObjectLabel(int language) {
    static constexpr std::array<std::string_view, kLanguageCount> kLabels{
        "mysterious object",
        "Gehe zum mysteriösen Gegenstand",
        "ir al objeto misterioso",
        "mystiskt föremål",
        "aller à l’objet mystérieux",
        "ir até o objeto misterioso",
        "idź do tajemniczego przedmiotu",
    };
    return kLabels[static_cast<std::size_t>(language)];
}

int knownLanguage(int language) {
    return clampLanguageIndex(language);
}

// The name of a state-named hotspot in its current state, read from the root at every call. The game
// sets the iron maiden to 0, 1 and 2 and the hole to 0, 1 and 10; any other state reads as the first.
std::optional<std::string_view> stateName(std::string_view key, const StateNames& names,
                                          const HotspotStateOf& stateOf) {
    const std::optional<long long> state = stateOf ? stateOf(key) : std::nullopt;
    const long long current = state.value_or(0);
    if (key == kIronMaidenKey) return current == 1 ? names.pianoRoll : names.ironMaiden;
    if (current == 10) return std::nullopt;  // the lever has been pulled: the hotspot is gone
    return current == 1 ? names.lever : names.hole;
}

}  // namespace

bool isExitKey(std::string_view key) {
    return key.find("Entre") != std::string_view::npos;
}

bool hasStateName(std::string_view key) {
    return key == kIronMaidenKey || key == kLeverHoleKey;
}

LabelVerb labelVerbOf(std::string_view key) {
    for (const auto& [hotspot, verb] : kVerbOfHotspot)
        if (hotspot == key) return verb;
    return LabelVerb::GoTo;
}

std::string_view labelVerbText(LabelVerb verb, int language) {
    const auto& verbs = knownLanguage(language) == kSwedish ? kVerbsSwedish : kVerbsEnglish;
    return verbs[static_cast<std::size_t>(verb)];
}

bool labelTakesVerb(int language) {
    const int known = knownLanguage(language);
    return known == kEnglish || known == kSwedish;
}

std::optional<std::string> labelName(std::string_view key, int language, const HotspotStateOf& stateOf) {
    const int known = knownLanguage(language);
    if (hasStateName(key)) {
        const auto name = stateName(key, kLabelStateNames[static_cast<std::size_t>(known)], stateOf);
        if (!name) return std::nullopt;
        return std::string(*name);
    }
    return std::string(findHotspotName(hotspotLabelsFor(known), key).value_or(mysteriousObjectLabel(known)));
}

std::optional<std::string> labelWords(std::string_view key, int language, const HotspotStateOf& stateOf) {
    std::optional<std::string> name = labelName(key, language, stateOf);
    if (!name || !labelTakesVerb(language)) return name;
    return std::string(labelVerbText(labelVerbOf(key), language)) + *name;
}

std::string captionName(std::string_view key, int language, const HotspotStateOf& stateOf) {
    const int known = knownLanguage(language);
    if (hasStateName(key)) {
        // A gone hotspot is never under a dragged item; should it be, it is still a thing with a name.
        const auto& names = kCaptionStateNames[static_cast<std::size_t>(known)];
        return std::string(stateName(key, names, stateOf).value_or(names.hole));
    }
    return std::string(findHotspotName(hotspotCaptionNamesFor(known), key)
                           .value_or(mysteriousObjectAfterJoiningWord(known)));
}

}  // namespace game
