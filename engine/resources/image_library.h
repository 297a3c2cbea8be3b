#pragma once
// Finds the file behind an image path and knows its size in design units without decoding it.
// An image path ending in ".png" is served by that PNG or else by the SVG of the same name.
// SVG sizes come from width/height or the viewBox; PNG sizes from the header (one pixel, one unit).

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct ImageFile {
    std::filesystem::path file;
    bool svg = false;
    Vec2 size;  // design units
};

// Sizes from file contents (exposed for tests and the backends).
std::optional<Vec2> pngSize(std::string_view bytes);
std::optional<Vec2> svgSize(std::string_view text);

class ImageLibrary {
  public:
    explicit ImageLibrary(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

    // The file and size behind `path`, or nothing (logged once per path) when no such image exists.
    std::optional<ImageFile> find(const std::string& path) const;
    bool exists(const std::string& path) const { return find(path).has_value(); }
    std::optional<Vec2> designSize(const std::string& path) const;
    const std::filesystem::path& assetRoot() const { return root_; }
    // A second root searched before the asset root (the test assets); set before the first lookup.
    void setOverlayRoot(std::filesystem::path overlay) { overlay_ = std::move(overlay); }

  private:
    std::optional<ImageFile> lookUp(const std::string& path) const;
    std::optional<ImageFile> lookUpIn(const std::filesystem::path& root, const std::string& path) const;

    std::filesystem::path root_;
    std::filesystem::path overlay_;
    mutable std::mutex mutex_;  // the loading thread asks too
    mutable std::map<std::string, std::optional<ImageFile>, std::less<>> known_;
};

}  // namespace engine
