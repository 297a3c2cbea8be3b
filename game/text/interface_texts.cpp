#include "game/text/interface_texts.h"

#include "game/text/language.h"

namespace game {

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
        default:
            return {};
    }
}

const InterfaceTexts& interfaceTextsFor(int language) {
    switch (clampLanguageIndex(language)) {
        default:
            return kInterfaceTextsEnglish;
    }
}

}  // namespace game
