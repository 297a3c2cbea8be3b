/*
 * Turns numbers into interface texts in two steps: a language number picks one of the constant
 * sets defined in the per-language sources, and a group and entry number then pick a text inside
 * that set's settings. Nothing is copied or built on the way, since the sets live for the whole
 * run and the texts are views of string literals. Both steps accept numbers out of range, the
 * first by falling to a real language, the second by giving an empty text.
 */
#include "game/text/interface_texts.h"

#include "game/text/language.h"

namespace game {

// The group number picks the array and entryOf checks the index against that array's own length,
// so the limit differs by group: entry(2, 2) is the effects label, but entry(1, 2) is empty
// because the language group holds two texts. A negative index is empty too. The returned view
// stays valid after the call, as it points at a string literal.
std::string_view SettingsTexts::entry(int group, int index) const {
    switch (group) {
        case 0:
            return entryOf(menu, index);
        case 1:
            return entryOf(language, index);
        case 2:
            return entryOf(sounds, index);
        case 3:
            return entryOf(reset, index);
        // A group outside 0 to 3 ends here with an empty view, so a caller can't tell a wrong
        // group from a wrong index. A new group needs its own case above as well as its size in
        // kGroupSizes, or its texts are never reached.
        default:
            return {};
    }
}

// The result refers to a constant with static lifetime, so a caller may keep the reference, but it
// goes on naming the old language after the player picks another; the function has to be called
// again then.
const InterfaceTexts& interfaceTextsFor(int language) {
    // Clamping comes before the switch so that an index past either end lands on the nearest
    // language instead of dropping into the default, which would give English whichever end was
    // passed.
    switch (clampLanguageIndex(language)) {
        case kGerman:
            return kInterfaceTextsGerman;
        case kSpanish:
            return kInterfaceTextsSpanish;
        case kSwedish:
            return kInterfaceTextsSwedish;
        case kFrench:
            return kInterfaceTextsFrench;
        case kPortuguese:
            return kInterfaceTextsPortuguese;
        case kPolish:
            return kInterfaceTextsPolish;
        // English has no case of its own and is served here. A language added to the enumeration
        // without a case would also show English texts, with no error to point it out.
        default:
            return kInterfaceTextsEnglish;
    }
}

}  // namespace game
