// The state file: any bytes read as saveFile.save set only valid values, and what is then written reads
// back to the same record.

#include <cstdlib>

#include "fuzz_input.h"
#include "game/shell/save/save_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::GameState state;
    const game::StateFileLoad load = game::applyStateFile(fuzz::text(data, size), state);
    if (!load.usable && load.problem.empty()) std::abort();  // a refused file always says why
    const std::string written = game::stateFileText(state);
    game::GameState again;
    if (!game::applyStateFile(written, again).usable || game::stateFileText(again) != written) std::abort();
    return 0;
}
