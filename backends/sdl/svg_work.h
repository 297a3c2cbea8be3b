#pragma once
// A bound on the work of rasterising one SVG, estimated from its text before the rasteriser sees it.
// The rasteriser cannot be stopped once started, and a small hostile file (tiny dashes along a long
// path, a stroke so wide that every cap and join takes thousands of segments) would keep it busy for
// ever; such a picture is refused and drawn as the placeholder.

#include <string>
#include <string_view>

namespace sdl {

// Roughly the points the rasteriser would make; above this a picture is refused (about a second).
inline constexpr double kMostSvgWork = 2e7;

// The estimated points of rasterising `text` at `width` x `height` pixels. Generous: every number is
// taken as a coordinate, every coordinate pair as a segment as long as the farthest number.
double svgWorkEstimate(std::string_view text, int width, int height);

// Why `text` is not rasterised at that size, or empty when it may be.
std::string svgWorkProblem(std::string_view text, int width, int height);

}  // namespace sdl
