#pragma once
// The hero's stock remarks: dialogue rows 1 to 10, one of which he says, drawn from the game's random
// source, when an item is refused where nothing answers it.

namespace engine {
class Node;
}

namespace game {

// A stock remark's row for a refusal made by `node` (row 1 when the node is outside a tree).
long long pickStockRemark(const engine::Node& node);

}  // namespace game
