#pragma once
// The picture cache's own file of a rasterised picture: a short header, then each row as runs of clear
// pixels (left out) and of pixels as they are. Reading one back is a copy, where a PNG is a decode
// and a conversion; a start reads dozens of them before its first frame.

#include <filesystem>
#include <string>

#include "backends/sdl/sdl_handles.h"

namespace sdl {

// The ARGB8888 pixels of `file`; null with `problem` said when the file is missing, cut short or not
// one of these (a reader never trusts a file it did not just write).
SurfacePtr readCachedPicture(const std::filesystem::path& file, std::string& problem);

// Writes `pixels` (ARGB8888) to `file`, under a temporary name first so that no reader sees half a file.
bool writeCachedPicture(const std::filesystem::path& file, const SDL_Surface& pixels);

}  // namespace sdl
