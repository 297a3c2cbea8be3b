// Every text of the seven languages' interface, item and inspect tables can be drawn by the game's font.
#ifdef VIMBLE_HAVE_SDL

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <string>

#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/sdl_session.h"
#include "engine/canvas/text_layout.h"
#include "game/text/language.h"
#include "tests/game/text_tables_support.h"

namespace {

TEST(TextFont, TheFontDrawsEveryCharacterOfEveryTable) {
    sdl::SdlSession session(0);
    ASSERT_TRUE(session.ok()) << session.error();
    sdl::FontSet fonts;
    ASSERT_TRUE(fonts.available());
    for (int language = 0; language < game::kLanguageCount; ++language) {
        for (const auto& [where, text] : texttest::everyText(language)) {
            // A line break is the label's to make, not a character to draw.
            std::string drawn(text);
            std::erase(drawn, '\n');
            EXPECT_TRUE(fonts.hasGlyphs(drawn)) << "language " << language << " " << where << ": " << text;
        }
    }
}

// Text laid out for the window is measured as the renderer draws it: at the window's pixel size, where
// hinting makes small text wider than its design size says. Every wrapped line is as wide as it is
// drawn at that size, and so stays inside the wrap width.
TEST(TextFont, WrappedLinesDrawnAtTheWindowsSizeStayInsideTheirWidth) {
    sdl::SdlSession session(0);
    ASSERT_TRUE(session.ok()) << session.error();
    sdl::FontSet fonts;
    ASSERT_TRUE(fonts.available());
    const std::string text =
        "Combine wooden stake with loaded crossbow. The hero walks over to the knights' bowls and says "
        "nothing at all, while the butler flips his cigarette over the balcony's edge.";
    struct Case {
        double pixelsPerUnit;  // 1024x768, 1600x739, 1920x1080, 2560x1440
        double fontSize;
        double wrapWidth;
    };
    for (const Case c :
         {Case{0.304, 48, 1200}, Case{0.39, 60, 1400}, Case{0.571, 60, 1600}, Case{0.761, 80, 2000}}) {
        fonts.setDrawScale(c.pixelsPerUnit);
        engine::TextLayoutOptions options;
        options.fontSize = c.fontSize;
        options.wrapWidth = c.wrapWidth;
        const engine::TextLayoutResult layout = engine::layoutText(engine::parseBbcode(text), options, fonts);
        ASSERT_GT(layout.lines.size(), 1u);
        const int pixelSize = static_cast<int>(std::lround(c.fontSize * c.pixelsPerUnit));
        for (const engine::LaidOutLine& line : layout.lines) {
            std::string drawn;
            for (const engine::LaidOutRun& run : line.runs) drawn += run.text;
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeUTF8(fonts.at(pixelSize), drawn.c_str(), &w, &h), 0);
            // The renderer draws the text at that pixel size and fits the picture to its design size.
            const double onScreen = w * (c.fontSize / pixelSize) * c.pixelsPerUnit;
            EXPECT_LE(onScreen, c.wrapWidth * c.pixelsPerUnit + 1.0)
                << "at " << c.pixelsPerUnit << " pixels a unit, \"" << drawn << "\" runs past its width";
            // What the layout counted is what the window draws, to a pixel.
            EXPECT_NEAR(line.width * c.pixelsPerUnit, onScreen, 2.0)
                << "at " << c.pixelsPerUnit << " pixels a unit, \"" << drawn
                << "\" is measured apart from its drawing";
        }
    }
}

}  // namespace

#endif
