#pragma once
// Folders the platform knows about the running program.

#include <filesystem>

namespace sdl {

// The folder of the running executable (on macOS the bundle's resources); empty when it cannot be told.
std::filesystem::path executableFolder();

}  // namespace sdl
