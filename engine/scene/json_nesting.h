#pragma once
// How deep a JSON text nests its lists and objects, counted on the raw text before any parsing, so
// that a reader can refuse a hostile file before anything recursive (building values, copying,
// comparing, printing) walks it.

#include <string_view>

namespace engine {

// Readers of our own JSON files refuse texts nested deeper than this; real scenes nest about 16 levels.
inline constexpr int kMaxJsonNesting = 200;

// The deepest nesting of `text`, counted only up to `limit + 1`: a result above `limit` means "too deep".
// Brackets inside strings do not count. Malformed text is left for the parser to report.
int jsonNestingDepth(std::string_view text, int limit = kMaxJsonNesting);

}  // namespace engine
