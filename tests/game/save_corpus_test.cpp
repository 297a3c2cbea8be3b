// Hostile state and inventory files from the fuzz corpus (nesting that would run a recursive walk off
// the stack, numbers out of range, bytes that are no text): each loads what it can, or is refused
// with a reason, and what a load keeps writes back unchanged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/shell/save/save_files.h"

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveCorpus, EveryHostileStateFileLoadsWhatFitsOrSaysWhyNot) {
    for (const auto& entry : fs::directory_iterator(fs::path(VIMBLE_FUZZ_CORPUS) / "state_file")) {
        SCOPED_TRACE(entry.path().filename().string());
        game::GameState state;
        const game::StateFileLoad load = game::applyStateFile(contentsOf(entry.path()), state);
        EXPECT_TRUE(load.usable || !load.problem.empty());
        game::GameState again;
        EXPECT_TRUE(game::applyStateFile(game::stateFileText(state), again).usable);
        EXPECT_EQ(game::stateFileText(again), game::stateFileText(state));
    }
    // Structures nested past what a save holds are dropped while parsing; the rest of the record stands.
    game::GameState state;
    const auto deep =
        game::applyStateFile(contentsOf(fs::path(VIMBLE_FUZZ_CORPUS) / "state_file/deep_nesting"), state);
    EXPECT_TRUE(deep.usable);
    EXPECT_EQ(game::stateFileText(state), game::stateFileText(game::GameState{}));
}

TEST(SaveCorpus, EveryHostileInventoryFileAddsOnlyRealItemsOnce) {
    for (const auto& entry : fs::directory_iterator(fs::path(VIMBLE_FUZZ_CORPUS) / "inventory_file")) {
        SCOPED_TRACE(entry.path().filename().string());
        game::Inventory inventory;
        const game::InventoryFileLoad load = game::appendInventoryFile(contentsOf(entry.path()), inventory);
        EXPECT_TRUE(load.usable || !load.problem.empty());
        for (const int item : inventory.inventoryArray) {
            EXPECT_GE(item, game::kFirstItemNumber);
            EXPECT_LE(item, game::kLastItemNumber);
            EXPECT_EQ(std::count(inventory.inventoryArray.begin(), inventory.inventoryArray.end(), item), 1);
        }
    }
    // A number past what a double holds is refused as that one entry; the good item beside it stands.
    game::Inventory inventory;
    const auto load = game::appendInventoryFile(
        contentsOf(fs::path(VIMBLE_FUZZ_CORPUS) / "inventory_file/number_out_of_range"), inventory);
    EXPECT_TRUE(load.usable);
    EXPECT_EQ(inventory.inventoryArray, std::vector<int>{58});
}

}  // namespace
