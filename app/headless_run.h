#pragma once

#include "app/command_line.h"

namespace app {

// Runs a scene with no window on the fixed clock and prints what it shows.
int runHeadlessScene(const Options& options);

}  // namespace app
