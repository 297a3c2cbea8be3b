/*
 * Writes the message to stderr with its level's prefix, passing its length because a string_view
 * need not be null-terminated.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

void log(LogLevel level, std::string_view message) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace engine
