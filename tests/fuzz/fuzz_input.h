#pragma once
// The one entry point every fuzz target defines. libFuzzer calls it with generated inputs in the fuzz
// build; in every other build a small replay program calls it with the committed corpus, so that each
// input once found stays a test.

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
