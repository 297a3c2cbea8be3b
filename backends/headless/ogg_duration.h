#pragma once
// The length of an Ogg Vorbis or Opus file from its headers and last page, without decoding.

#include <filesystem>
#include <optional>
#include <string_view>

namespace headless {

std::optional<double> oggDurationSeconds(std::string_view bytes);
std::optional<double> oggFileDurationSeconds(const std::filesystem::path& file);

}  // namespace headless
