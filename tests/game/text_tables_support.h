#pragma once
// Every text of one language's interface, item and inspect tables, each with a label that says where
// it stands, for the tests that hold all seven languages to the same rules.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/utf8.h"
#include "game/text/language_tables.h"

namespace texttest {

struct LabelledText {
    std::string where;
    std::string_view text;
};

template <std::size_t N>
void addAll(std::vector<LabelledText>& out, const std::string& where,
            const std::array<std::string_view, N>& t) {
    for (std::size_t i = 0; i < N; ++i) out.push_back({where + "[" + std::to_string(i) + "]", t[i]});
}

inline std::vector<LabelledText> everyText(int language, bool withItems = true) {
    const game::LanguageTables tables(language);
    const game::InterfaceTexts& ui = tables.interfaceTexts();
    std::vector<LabelledText> all;
    addAll(all, "mainMenu", ui.mainMenu);
    addAll(all, "settings[0]", ui.settings.menu);
    addAll(all, "settings[1]", ui.settings.language);
    addAll(all, "settings[2]", ui.settings.sounds);
    addAll(all, "settings[3]", ui.settings.reset);
    addAll(all, "hintLocks", ui.hintLocks);
    addAll(all, "introStory", ui.introStory);
    all.push_back({"introDraculaCall", ui.introDraculaCall});
    addAll(all, "introCaptions", ui.introCaptions);
    addAll(all, "caption", ui.caption);
    addAll(all, "howToPlayMobile", ui.howToPlayMobile);
    addAll(all, "howToPlayDesktop", ui.howToPlayDesktop);
    addAll(all, "topicMenuNames", ui.topicMenuNames);
    all.push_back({"savingFailed", ui.savingFailed});
    all.push_back({"saveDamaged", ui.saveDamaged});
    if (!withItems) return all;
    addAll(all, "itemNames", tables.itemNames());
    // A description that a dialogue row speaks is that row's text, and the dialogue's typography.
    const game::InspectTable& inspect = game::inspectTableFor(language);
    for (int entry = 0; entry < static_cast<int>(game::kItemCount); ++entry) {
        const int row = inspect[static_cast<std::size_t>(entry)].dialogueRow;
        all.push_back({"inspect[" + std::to_string(entry) + "]" +
                           (row >= 0 ? " = dialogue row " + std::to_string(row) : std::string()),
                       tables.inspectLine(entry)});
    }
    return all;
}

// Well-formed UTF-8: no stray or truncated bytes, no overlong forms, no surrogates.
inline bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = engine::sequenceLength(text, i);
        const char32_t c = engine::decodeAt(text, i);
        if (c >= 0xD800 && c <= 0xDFFF) return false;
        if (engine::encodeUtf8(c) != text.substr(i, length)) return false;
        i += length;
    }
    return true;
}

}  // namespace texttest
