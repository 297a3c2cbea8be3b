#include "engine/canvas/frame_order.h"

#include <cstdio>

namespace engine {

std::string FrameOrder::see(double seconds, const FrameMarks& marks) {
    ++frames_;
    std::string fault;
    for (const FrameMark& mark : marks) {
        if (mark.name == kLockMark) {
            freePlay_ = mark.value != "true";
            continue;  // it comes and goes with every step: it tells, it is not watched
        }
        // A blank is no picture of its own: the line between two lines, say.
        if (mark.value.empty()) continue;
        Watched& watched = marks_[mark.name];
        if (mark.value == watched.value) continue;
        if (!watched.value.empty()) watched.left.insert(watched.value);
        if (watched.left.count(mark.value) && fault.empty()) {
            char at[32];
            std::snprintf(at, sizeof at, "%.2f", seconds);
            // A long mark (a whole record) is named, not shown.
            constexpr std::size_t kShownLength = 32;
            const bool shown = watched.value.size() <= kShownLength && mark.value.size() <= kShownLength;
            fault = mark.name + " went back" +
                    (shown ? " from " + watched.value + " to " + mark.value : " to what it showed before") +
                    " at " + at + " s";
        }
        watched.value = mark.value;
    }
    if (!fault.empty()) ++outOfOrder_;
    return fault;
}

void FrameOrder::playerTapped() {
    // What is on screen now goes too: the player may come back to it.
    for (auto& [name, watched] : marks_)
        if (freePlay_ || name == kLineMark) watched = {};
}

}  // namespace engine
