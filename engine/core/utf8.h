#pragma once
// UTF-8 helpers: texts in seven languages are counted and broken by code point, not by byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Code points in the text; a broken sequence counts one per stray byte.
std::size_t codePointCount(std::string_view utf8);
// Byte length of the sequence that starts at `at` (1 for a stray byte).
std::size_t sequenceLength(std::string_view utf8, std::size_t at);
// The code point at `at` (U+FFFD for a broken sequence).
char32_t decodeAt(std::string_view utf8, std::size_t at);
std::string encodeUtf8(char32_t codePoint);

}  // namespace engine
