#pragma once
// The story's numbers by kind, so that an item is never passed where a dialogue row is meant.

namespace game {

// An item number of the story (54 up).
struct ItemId {
    int value = 0;
    constexpr explicit ItemId(int v) : value(v) {}
    constexpr bool operator==(const ItemId&) const = default;
};

// A dialogue row of the story (below 4000).
struct Row {
    long long value = 0;
    constexpr explicit Row(long long v) : value(v) {}
};

}  // namespace game
