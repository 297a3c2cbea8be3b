#pragma once
// Play scripts: plain text, one command a line, run against a headless game on the fixed
// clock. A line that does not hold stops the run with its line number.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct SessionOptions;

struct PlayLine {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
    std::string problem;  // why the line cannot be read as a command (an unclosed quote); empty if it can
    std::string file;     // the included script the line comes from; empty for the script itself
};

// The longest wait a script line may ask for, in seconds of game time: the runner's fixed clock takes
// about a second of real time per hundred, and no step of the game takes longer.
inline constexpr double kLongestWait = 600.0;

struct PlayResult {
    bool ok = true;
    int linesRun = 0;
    std::string failure;  // "FILE:LINE: command: why"
};

// Splits a script into command lines; blank lines and lines starting with # are skipped.
// Quoted words ("two words") stay one word.
std::vector<PlayLine> parsePlayScript(const std::string& text);

// The command lines of the script file at `path`, each `include FILE` replaced by the lines of FILE (relative
// to the including script); nothing, with `error` set to one line, when a file cannot be read (a folder, a
// FIFO, missing), includes itself, or the whole holds no command.
std::optional<std::vector<PlayLine>> readPlayScript(const std::string& path, std::string& error);

// Starts the game (from the save files in options.dataDir) and runs the lines against it.
// With `resumeAfterUnlock`, every wait-unlocked is followed by a restart from the save files and the
// start screen's continue; the room must come back playable (unlocked, the hero shown), and the hero is
// put back where he stood (his place is not saved) before the script goes on.
// `lineStarts`, when given, hears of each line before it runs. With `roomShots`, a picture of each room
// the run enters is written there once (`<room>.png`), a few seconds after its first entry.
PlayResult runPlayScript(const SessionOptions& options, const std::vector<PlayLine>& lines,
                         const std::string& fileLabel, bool resumeAfterUnlock = false,
                         const std::function<void(const PlayLine&)>& lineStarts = {},
                         const std::filesystem::path& roomShots = {});

}  // namespace app
