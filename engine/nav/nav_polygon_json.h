#pragma once
// Reading walkable areas from JSON, both inside scene files and as files of their own
// (Scenes/NavPoly/<name>.json):
//   {"outlines": [[[x, y], [x, y], ...], [[x, y], ...]]}
// Which outline is a hole is decided by containment, see NavPolygon.

#include "engine/nav/nav_polygon.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace engine::nav {

NavPolygonResult parseNavPolygon(const nlohmann::json& data);
NavPolygonResult parseNavPolygonText(std::string_view text);
// Errors start with the file's path.
NavPolygonResult loadNavPolygonFile(const std::filesystem::path& path);

}  // namespace engine::nav
