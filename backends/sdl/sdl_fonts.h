#pragma once
// The game's font at every size asked, and text measured with it (design units).

#include <map>
#include <string>
#include <unordered_map>

#include "backends/sdl/sdl_handles.h"
#include "engine/canvas/text_measurer.h"

namespace sdl {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontSet final : public engine::TextMeasurer {
  public:
    explicit FontSet(std::string path = kDefaultFontPath) : path_(std::move(path)) {}

    // The font at a pixel size (rounded, at least 1); null when the file cannot be opened.
    TTF_Font* at(int pixelSize) const;
    bool available() const { return at(16) != nullptr; }
    // True when every code point of the text has a glyph in the font.
    bool hasGlyphs(std::string_view utf8) const;

    // Window pixels per design unit of the text as drawn: layout measures at the pixel size that draws,
    // where hinting makes small text relatively wider than the design size would say.
    void setDrawScale(double pixelsPerUnit);
    unsigned revision() const override { return revision_; }

    double width(std::string_view utf8, double fontSize) const override;
    double lineHeight(double fontSize) const override;

  private:
    static constexpr std::size_t kKeptWidths = 4096;
    int measuredPixels(TTF_Font* font, int pixelSize, std::string_view utf8) const;

    std::string path_;
    mutable std::map<int, FontPtr> fonts_;
    mutable std::unordered_map<std::string, int> widths_;  // "pixel size|text" to its width in pixels
    mutable bool warned_ = false;
    double drawScale_ = 1.0;
    unsigned revision_ = 0;
};

}  // namespace sdl
