/*
 * Draws a row between the two bounds from the tree's random source, which a node outside a tree
 * lacks.
 */
#include "game/interaction/stock_remarks.h"

#include "engine/core/scene_tree.h"

namespace game {

namespace {
constexpr int kFirstStockRemark = 1, kLastStockRemark = 10;
}  // namespace

long long pickStockRemark(const engine::Node& node) {
    engine::SceneTree* tree = node.tree();
    return tree ? tree->random().range(kFirstStockRemark, kLastStockRemark) : kFirstStockRemark;
}

}  // namespace game
