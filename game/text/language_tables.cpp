/*
 * Binds the tables of one language into a small object of pointers from which components read
 * their texts. The constructor clamps the index once and makes its lookups with the result, so the
 * tables agree on the language. The two text lookups answer a request outside their table with an
 * empty view.
 */
#include "game/text/language_tables.h"

#include "game/text/language.h"

namespace game {

// Members are initialised in the order the class declares them, so language_ must stay ahead of
// the lookups and interface_ ahead of howToPlay_, which points into it.
LanguageTables::LanguageTables(int language, bool mobile)
    : language_(clampLanguageIndex(language)),
      interface_(&interfaceTextsFor(language_)),
      howToPlay_(mobile ? &interface_->howToPlayMobile : &interface_->howToPlayDesktop),
      dialogue_(&dialogueTextFor(language_)),
      itemNames_(&itemNamesFor(language_)),
      inspect_(&inspectTableFor(language_)),
      hints_(&hintTableFor(language_)) {}

// Takes the item number, whereas inspectLine takes the entry: the loaded crossbow is 54 here and 0
// there.
std::string_view LanguageTables::itemName(long long item) const {
    const auto entry = itemEntry(item);
    return entry ? (*itemNames_)[*entry] : std::string_view{};
}

std::string_view LanguageTables::inspectLine(long long entry) const {
    if (entry < 0 || entry >= static_cast<long long>(kItemCount)) return {};
    const InspectText& text = (*inspect_)[static_cast<std::size_t>(entry)];
    // Only a negative row means the entry has its own words; row 0 is a real dialogue row.
    if (text.dialogueRow < 0) return text.words;
    if (text.dialogueRow >= kDialogueRowCount) return {};
    return (*dialogue_)[static_cast<std::size_t>(text.dialogueRow)];
}

}  // namespace game
