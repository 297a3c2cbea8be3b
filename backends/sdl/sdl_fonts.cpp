#include "backends/sdl/sdl_fonts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace sdl {

TTF_Font* FontSet::at(int pixelSize) const {
    if (pixelSize < 1) pixelSize = 1;
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second.get();
    FontPtr font(TTF_OpenFont(path_.c_str(), pixelSize));
    if (!font && !warned_) {
        warned_ = true;
        engine::logError("font '" + path_ + "' cannot be opened: " + TTF_GetError());
    }
    TTF_Font* raw = font.get();
    fonts_.emplace(pixelSize, std::move(font));
    return raw;
}

bool FontSet::hasGlyphs(std::string_view utf8) const {
    TTF_Font* font = at(32);
    if (!font) return false;
    for (std::size_t i = 0; i < utf8.size(); i += engine::sequenceLength(utf8, i))
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(engine::decodeAt(utf8, i)))) return false;
    return true;
}

void FontSet::setDrawScale(double pixelsPerUnit) {
    const double scale = pixelsPerUnit > 0.0 ? pixelsPerUnit : 1.0;
    if (scale == drawScale_) return;
    drawScale_ = scale;
    ++revision_;
}

double FontSet::width(std::string_view utf8, double fontSize) const {
    // Measured with the font at the very pixel size the renderer draws this text with.
    const int size = std::max(1, static_cast<int>(std::lround(fontSize * drawScale_)));
    TTF_Font* font = at(size);
    if (!font || utf8.empty()) return 0.0;
    return measuredPixels(font, size, utf8) * fontSize / size;
}

int FontSet::measuredPixels(TTF_Font* font, int pixelSize, std::string_view utf8) const {
    // Labels are measured at every frame that draws them; shaping the same text again each time
    // cost more than drawing it.
    std::string key = std::to_string(pixelSize);
    key += '|';
    key += utf8;
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    int w = 0, h = 0;
    const std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
    // Text typed out letter by letter leaves a width for every prefix: start afresh now and then.
    if (widths_.size() >= kKeptWidths) widths_.clear();
    widths_.emplace(std::move(key), w);
    return w;
}

double FontSet::lineHeight(double fontSize) const {
    const int size = std::max(1, static_cast<int>(std::lround(fontSize * drawScale_)));
    TTF_Font* font = at(size);
    if (!font) return fontSize * 1.2;
    return TTF_FontLineSkip(font) * fontSize / size;
}

}  // namespace sdl
