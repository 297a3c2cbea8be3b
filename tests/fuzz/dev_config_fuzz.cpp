// --config files: any bytes give development switches or one line of error.

#include <cstdlib>

#include "app/dev_config.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const app::DevConfigResult result = app::parseDevConfig(fuzz::text(data, size), "fuzz.json");
    if (result.error.find('\n') != std::string::npos) std::abort();
    return 0;
}
