#pragma once
// Resource paths are relative to the asset root; anything that could step outside it is refused.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// A safe relative path: no absolute root, no "..", no empty parts, no backslashes or NULs.
bool isSafeRelativePath(std::string_view relative);

// The file under `root`, or nothing when `relative` is not a safe relative path.
std::optional<std::filesystem::path> resolveAssetPath(const std::filesystem::path& root,
                                                      std::string_view relative);

// A sound file under `root` that exists as a regular file. A ".wav" path that names no file is served
// by the ".ogg" of the same name, as the game's sounds are all stored as Ogg Vorbis.
std::optional<std::filesystem::path> resolveSoundFile(const std::filesystem::path& root,
                                                      std::string_view relative);

// The whole file as text, or nothing when it cannot be read.
std::optional<std::string> readTextFile(const std::filesystem::path& file);

}  // namespace engine
