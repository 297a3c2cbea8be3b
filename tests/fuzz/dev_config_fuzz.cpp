// --config files: any bytes give development switches or one line of plain error text.

#include <algorithm>
#include <cstdlib>

#include "app/dev_config.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const app::DevConfigResult result = app::parseDevConfig(fuzz::text(data, size), "fuzz.json");
    const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    if (std::any_of(result.error.begin(), result.error.end(), control)) std::abort();
    return 0;
}
