// The inventory file: any bytes read as saveINV.save add only real items, each once.

#include <algorithm>
#include <cstdlib>

#include "fuzz_input.h"
#include "game/shell/save/save_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::Inventory inventory;
    const game::InventoryFileLoad load = game::appendInventoryFile(fuzz::text(data, size), inventory);
    if (!load.usable && load.problem.empty()) std::abort();
    auto items = inventory.inventoryArray;
    for (const int item : items)
        if (item < game::kFirstItemNumber || item > game::kLastItemNumber) std::abort();
    std::sort(items.begin(), items.end());
    if (std::adjacent_find(items.begin(), items.end()) != items.end()) std::abort();
    return 0;
}
