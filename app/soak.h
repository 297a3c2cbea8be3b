#pragma once
// The soak: a long monkey run across the whole game. It plays in legs, each from a fresh copy of one of
// the checkpoint saves a story run kept (see save_keeper.h), taking turns; the monkey taps, holds, drags,
// uses held items and leaves through every exit it finds. Every save the legs write must load whole.

#include <filesystem>
#include <set>
#include <string>

#include "app/game_session.h"

namespace app {

struct SoakFigures {
    long long actions = 0;
    int legs = 0;
    int savesWritten = 0;
    double longestLock = 0.0;
    std::string longestLockAt;
    std::set<std::string> rooms;
    std::string failure;  // empty when no leg failed
};

// Input may stay locked this long with nothing new shown before the soak calls it stuck.
inline constexpr double kSoakLongestLock = 60.0;
// Actions a leg plays before the next checkpoint takes its turn.
inline constexpr int kSoakLegActions = 1000;

SoakFigures runSoak(const SessionOptions& options, const std::filesystem::path& checkpoints,
                    long long actions, unsigned long long seed);

// The figures as a few lines of text.
std::string soakReport(const SoakFigures& figures);

}  // namespace app
