#pragma once
// How play scripts name inventory items: by number (70), by a short key (zara), or by the item's English
// name with its words joined by '_' (zara_in_fishbowl). The keys are listed in script_item_names.cpp and
// in the README; no key is the start of another, so a key read in a walkthrough means one item.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct ScriptItemKey {
    int item;
    std::string_view key;
};

// One key for every item, in item order.
std::span<const ScriptItemKey> scriptItemKeys();

// The item a script word names: a number from 0 to 9999, a key, or an English name written with '_'
// (a key wins over a name; a name that two items share names neither). Nothing when the word names no
// item, with `why` set to one line.
std::optional<int> itemNamedInScript(std::string_view word, std::string& why);

// The English name with its words joined by '_', as a script may write it: "bird cage" -> "bird_cage".
std::string scriptSpelling(std::string_view englishName);

}  // namespace app
