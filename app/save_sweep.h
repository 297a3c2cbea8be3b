#pragma once
// The save-point sweep: every save a run kept (see save_keeper.h) must resume. For each copy a fresh
// headless game starts from it, continues as a player does, must free input within 30 s and then stand
// a monkey run of a few hundred actions.

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_session.h"

namespace app {

struct SweepRow {
    std::string save;     // the copy's folder name (001, 002, ...)
    std::string where;    // what the run was doing when it was written
    std::string room;     // the room it continues in
    std::string changed;  // the saved fields that differ from the copy before
    double secondsToFree = -1;
    std::string failure;  // empty when it resumed and the monkey held
};

struct SweepResult {
    std::vector<SweepRow> rows;
    std::string problem;  // the keep folder could not be read
    bool ok() const;
};

// The longest a resumed save may keep input locked before the player can act.
inline constexpr double kLongestResume = 30.0;

// One share of the sweep: the kept saves whose position (from 0) leaves `shard` over `shards`, so that
// several runs can sweep one folder side by side.
struct SweepShare {
    int shard = 0;
    int shards = 1;
};

SweepResult runSaveSweep(const SessionOptions& options, const std::filesystem::path& keepFolder, int actions,
                         unsigned long long seed, SweepShare share = {});

// The table as text, a row a line, columns split by tabs, with a heading line.
std::string sweepTable(const SweepResult& result);

}  // namespace app
