#pragma once
// One line per message on standard error; the game's progress and problems go here.

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void log(LogLevel level, std::string_view message);
inline void logInfo(std::string_view m) {
    log(LogLevel::Info, m);
}
inline void logWarning(std::string_view m) {
    log(LogLevel::Warning, m);
}
inline void logError(std::string_view m) {
    log(LogLevel::Error, m);
}

}  // namespace engine
