// Ogg headers: any bytes read as an Ogg file give a length of zero or more seconds, or none.

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "backends/headless/ogg_duration.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto seconds =
        headless::oggDurationSeconds(std::string_view(reinterpret_cast<const char*>(data), size));
    if (seconds && !(std::isfinite(*seconds) && *seconds >= 0.0)) std::abort();
    return 0;
}
