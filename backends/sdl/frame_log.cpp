/*
 * Writes timed events to a text file as they happen, remembering the last place and dialogue row
 * so that only changes are logged.
 */
#include "backends/sdl/frame_log.h"

#include "engine/core/log.h"

namespace sdl {

FrameLog::FrameLog(const std::string& path) {
    if (path.empty()) return;
    file_.reset(std::fopen(path.c_str(), "w"));
    if (!file_) engine::logError("cannot write the frame log '" + path + "'");
}

void FrameLog::tap(double atSeconds) {
    if (file_) std::fprintf(file_.get(), "tap %.4f\n", atSeconds);
}

void FrameLog::frame(double atSeconds, double frameSeconds, const std::string& place) {
    if (!file_) return;
    // The start is in seconds but the length in milliseconds: 0.0167 becomes 16.700.
    std::fprintf(file_.get(), "frame %.4f %.3f\n", atSeconds, frameSeconds * 1000.0);
    if (place != lastPlace_) {
        lastPlace_ = place;
        std::fprintf(file_.get(), "place %.4f %s\n", atSeconds, place.c_str());
    }
}

void FrameLog::line(double atSeconds, const std::string& row) {
    if (!file_ || row == lastLine_) return;
    // An empty row is remembered though not written, so the same row shown again after a gap is
    // logged again.
    lastLine_ = row;
    if (!row.empty()) std::fprintf(file_.get(), "line %.4f %s\n", atSeconds, row.c_str());
}

}  // namespace sdl
