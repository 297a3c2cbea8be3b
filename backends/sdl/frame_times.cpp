/*
 * Collects the time of each drawn frame and turns the list into a text report, working out all the
 * figures only when summary() is called.
 */
#include "backends/sdl/frame_times.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace sdl {

namespace {

// Patterns may take doubles only, which is why counts are cast and printed with %.0f; text beyond
// 159 characters is cut off.
std::string format(const char* pattern, double a, double b = 0.0, double c = 0.0, double d = 0.0) {
    char line[160];
    std::snprintf(line, sizeof line, pattern, a, b, c, d);
    return line;
}

}  // namespace

void FrameTimes::add(double atSeconds, double frameSeconds) {
    frames_.push_back({atSeconds, frameSeconds});
}

std::string FrameTimes::summary(double runSeconds, double longFrame) const {
    if (frames_.empty()) return format("measured %.1f s: no frame drawn", runSeconds);
    std::vector<double> ms;
    ms.reserve(frames_.size());
    for (const Frame& f : frames_) ms.push_back(f.seconds * 1000.0);
    std::sort(ms.begin(), ms.end());
    // Picks from the sorted times without interpolating: of 4 frames, 0.5 gives index 2, the third
    // shortest. The cap keeps the index inside the list.
    const auto at = [&ms](double share) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(share * static_cast<double>(ms.size())))];
    };
    const double total = std::accumulate(ms.begin(), ms.end(), 0.0);
    std::string out = format("measured %.1f s: %.0f frames drawn, busy %.0f ms in all", runSeconds,
                             static_cast<double>(ms.size()), total);
    out += format("; frame time mean %.2f ms, median %.2f ms, 95th %.2f ms",
                  total / static_cast<double>(ms.size()), at(0.5), at(0.95));
    out += format(", 99th %.2f ms, longest %.1f ms", at(0.99), ms.back());
    // Goes through `frames_` rather than the sorted copy, so long frames are listed in the order
    // they were added.
    for (const Frame& f : frames_)
        if (f.seconds > longFrame) out += format("\nlong frame at %.2f s: %.1f ms", f.at, f.seconds * 1000.0);
    return out;
}

}  // namespace sdl
