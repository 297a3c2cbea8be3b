// Every text of the seven languages' interface, item and inspect tables can be drawn by the game's font.
#ifdef VIMBLE_HAVE_SDL

#include <gtest/gtest.h>

#include <string>

#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/sdl_session.h"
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

}  // namespace

#endif
