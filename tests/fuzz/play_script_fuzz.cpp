// Play scripts: any text splits into numbered command lines of non-empty words.

#include <cstdlib>

#include "app/play_script.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int previous = 0;
    for (const app::PlayLine& line : app::parsePlayScript(fuzz::text(data, size))) {
        if (line.number <= previous || line.words.empty()) std::abort();
        previous = line.number;
    }
    return 0;
}
