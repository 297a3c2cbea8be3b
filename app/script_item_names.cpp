/*
 * Resolves the words a play script uses for items. A word is tried as a number, then as a key in
 * the fixed table, then against the English names run through scriptSpelling, and the first stage
 * that settles it wins.
 */
#include "app/script_item_names.h"

#include <array>
#include <cctype>
#include <charconv>

#include "game/text/item_texts.h"

namespace app {

namespace {

// The size comes from game::kItemCount: one row too many does not compile, while a missing row
// leaves a last entry with item 0 and an empty key.
constexpr std::array<ScriptItemKey, game::kItemCount> kKeys{{
    {54, "crossbow"},
    {55, "unloaded_crossbow"},
    {56, "stake"},
    {57, "meat"},
    {58, "fishbowl"},
    {59, "bellows"},
    {60, "dusty_bellows"},
    {61, "ankh"},
    {62, "boar_head"},
    {63, "cage"},
    {64, "crown"},
    {65, "tree"},
    {66, "letter"},
    {67, "broken_staff"},
    {68, "staff"},
    {69, "glowing_zara"},
    {70, "zara"},
    {71, "perfumed_letter"},
    {72, "chew_toy"},
    {73, "skeleton_key"},
    {74, "moon_key"},
    {75, "sun_key"},
    {76, "rat"},
    {77, "fancy_wig"},
    {78, "crank"},
    {79, "piano_roll"},
    {80, "pierced_roll"},
    {81, "wig"},
    {82, "water_bowl"},
    {83, "hot_sauce"},
    {84, "bone"},
    {85, "ladle"},
    {86, "sign"},
    {87, "old_knife"},
    {88, "knife"},
    {89, "broken_bone"},
    {90, "walking_stick"},
    {91, "coupon"},
    {92, "tar"},
    {93, "sailcloth"},
    {94, "robe"},
    {95, "black_wig"},
    {96, "black_fancy_wig"},
    {97, "necklace"},
    {98, "mace"},
    {99, "perfume_bottle"},
    {100, "complaint"},
    {101, "hotdog"},
    {102, "hot_hotdog"},
    {103, "fishing_rod"},
    {104, "hook"},
    {105, "rod_with_hook"},
}};

}  // namespace

std::span<const ScriptItemKey> scriptItemKeys() {
    return kKeys;
}

std::string scriptSpelling(std::string_view englishName) {
    std::string spelled;
    // A run of other characters becomes a single '_', and none is kept at either end: " Rod &
    // Hook!" gives "rod_hook".
    for (const char c : englishName) {
        const bool word = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (word)
            spelled += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!spelled.empty() && spelled.back() != '_')
            spelled += '_';
    }
    while (!spelled.empty() && spelled.back() == '_') spelled.pop_back();
    return spelled;
}

std::optional<int> itemNamedInScript(std::string_view word, std::string& why) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be digits to count as a number: "70x" goes on to the names, while "-5"
    // parses and is refused here. A number is not checked against the items, so 5 is returned as
    // it stands.
    if (error == std::errc() && end == word.data() + word.size()) {
        if (number >= 0 && number <= 9999) return number;
        why = "wants an item number from 0 to 9999 or an item name";
        return std::nullopt;
    }
    for (const ScriptItemKey& key : kKeys)
        if (key.key == word) return key.item;
    std::optional<int> named;
    for (int item = game::kFirstItem; item <= game::kLastItem; ++item) {
        if (scriptSpelling(game::kItemNamesEnglish[static_cast<std::size_t>(item - game::kFirstItem)]) !=
            word)
            continue;
        // The loop runs on after a match, since only a second match shows that the name is shared.
        if (named) {
            why = "'" + std::string(word) + "' names two items: write its key or its number";
            return std::nullopt;
        }
        named = item;
    }
    if (!named) why = "wants an item number or name, not '" + std::string(word) + "'";
    return named;
}

}  // namespace app
