#include "game/text/item_texts.h"

#include "game/text/language.h"

namespace game {

std::optional<std::size_t> itemEntry(long long item) {
    if (item < kFirstItem || item > kLastItem) return std::nullopt;
    return static_cast<std::size_t>(item - kFirstItem);
}

const ItemNameTable& itemNamesFor(int language) {
    switch (clampLanguageIndex(language)) {
        default:
            return kItemNamesEnglish;
    }
}

const InspectTable& inspectTableFor(int language) {
    switch (clampLanguageIndex(language)) {
        default:
            return kInspectEnglish;
    }
}

}  // namespace game
