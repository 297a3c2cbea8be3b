#pragma once
// The command line of `vimble`: one parser, one help text.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    bool mobile = false;
    std::string playScript;          // --play FILE
    std::string screenshot;          // --screenshot FILE
    int width = 1600, height = 739;  // --size WxH
    bool sizeGiven = false;
    double after = 0.0;         // --after SECONDS
    std::string dataDir;        // --data-dir DIR
    std::string assetsDir;      // --assets DIR; empty: found beside the executable or installed
    std::string testAssetsDir;  // --test-assets DIR: scenes and pictures that win over the game's own
    bool resume = false;     // --resume: with --play, restart from the save files after every wait-unlocked
    std::string scene;       // --scene FILE (development: run one scene instead of the game)
    std::string configFile;  // --config FILE
    std::optional<unsigned long long> seed;
    std::optional<int> language;
    std::optional<int> monkey;      // --monkey N
    std::string keepSaves;          // --keep-saves DIR: with --play, a copy of every save written
    std::string roomShots;          // --room-shots DIR: with --play, a picture of each room entered
    std::string sweepSaves;         // --sweep-saves DIR: resume every save kept there
    std::optional<long long> soak;  // --monkey-soak N: N actions across the game, from --sweep-saves DIR
    int shard = 0, shards = 1;      // --shard K/N: with --sweep-saves, every Nth save from the Kth
    double seconds = 0.0;           // --seconds S: headless runs stop after this long (0: scene default)
    std::string checkFrames;        // --check-frames DIR: a window checks its partial redraws (development)
    std::string frameLog;           // --frame-log FILE: a window logs frames, taps, rooms (development)
};

struct ParseResult {
    Options options;
    std::string error;  // one line; empty when the command line is fine
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string helpText();

}  // namespace app
