// The interface, item-name and inspect tables of all seven languages: the same entries everywhere, the
// English texts the game shows word for word, and each language's typography.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "game/text/interface_texts.h"
#include "game/text/language.h"
#include "text_tables_support.h"

namespace {

using game::interfaceTextsFor;
using game::kLanguageCount;
using std::string_view;

// The arrays are compared whole, so their order and length are held as well as the words. A text
// that is moved fails just like one that is reworded.
TEST(InterfaceTexts, EnglishHoldsTheGamesOwnWords) {
    const game::InterfaceTexts& en = game::kInterfaceTextsEnglish;
    EXPECT_EQ(en.mainMenu, (std::array<string_view, 5>{"Play", "Settings", "Credits", "Quit", "Continue"}));
    EXPECT_EQ(en.settings.menu,
              (std::array<string_view, 4>{"How to play", "Language", "Sounds", "Reset Game"}));
    EXPECT_EQ(en.settings.language, (std::array<string_view, 2>{"Choose your language", "Subtitles"}));
    EXPECT_EQ(en.settings.sounds, (std::array<string_view, 3>{"Voice", "Music", "Effects"}));
    EXPECT_EQ(en.settings.reset, (std::array<string_view, 3>{"Are you sure?", "Yes!", "No!"}));
    EXPECT_EQ(en.hintLocks, (std::array<string_view, 2>{"I need a hint", "I need the solution"}));
    // The blanks at the end of "Use ", "Inspect " and "Combine " belong to the texts, because the
    // item's name follows directly.
    EXPECT_EQ(en.caption, (std::array<string_view, 5>{"Tap and hold to reveal hotspots.", "Use ", "Inspect ",
                                                      "Combine ", "Drag objects to the bat for inspect."}));
    EXPECT_EQ(en.topicMenuNames,
              (std::array<string_view, 7>{"Shield Gargoyle", "Praying Gargoyle", "Spear Gargoyle",
                                          "Talk to Franco", "Talk to Dracula", "Talk to sister Doorkeeper",
                                          "Talk to brother Andrew"}));
    EXPECT_EQ(en.savingFailed, "Progress cannot be saved");
}

// Groups 0 to 3 are the menu, language, sounds and reset arrays, and the index counts within the
// group: entry(3, 2) is the third reset text.
TEST(InterfaceTexts, TheStartScreenReadsSettingsByGroupAndEntry) {
    const game::SettingsTexts& s = interfaceTextsFor(game::kEnglish).settings;
    EXPECT_EQ(s.entry(0, 0), "How to play");
    EXPECT_EQ(s.entry(1, 0), "Choose your language");
    EXPECT_EQ(s.entry(1, 1), "Subtitles");
    EXPECT_EQ(s.entry(3, 2), "No!");
    // Each pair is just outside: groups run from 0 to 3, the menu has 4 entries, language 2,
    // sounds and reset 3 each. Such a request yields an empty text.
    for (auto [group, index] : {std::pair{-1, 0}, {4, 0}, {0, 4}, {1, 2}, {2, -1}, {3, 3}})
        EXPECT_EQ(s.entry(group, index), "") << group << "," << index;
    // A language number out of range falls back to the nearest end: 99 reads as Polish, the last
    // language, and -3 as English, the first.
    EXPECT_EQ(interfaceTextsFor(99).mainMenu[0], interfaceTextsFor(game::kPolish).mainMenu[0]);
    EXPECT_EQ(interfaceTextsFor(-3).mainMenu[0], "Play");
}

// The rules are applied to each text that everyText lists, and the name it gives with the text
// picks out the few exceptions. The names compared below must therefore be spelled exactly as
// everyText spells them.
TEST(InterfaceTexts, EveryTextInEveryLanguageIsPlainWellFormedAndFilled) {
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const auto& [where, text] : texttest::everyText(language)) {
            SCOPED_TRACE("language " + std::to_string(language) + " " + where + ": " + std::string(text));
            EXPECT_FALSE(text.empty());
            // Labels show rich text, where a square bracket opens a tag.
            EXPECT_EQ(text.find_first_of("[]"), string_view::npos);
            // Unlike the newline, these have no exception in any text.
            EXPECT_EQ(text.find_first_of("\t\r~"), string_view::npos);
            EXPECT_TRUE(texttest::isValidUtf8(text));
            const bool castleCaption = where == "introCaptions[1]";
            // An equality, so it works both ways: the castle caption must have a line break and
            // the other texts must have none.
            EXPECT_EQ(text.find('\n') != string_view::npos, castleCaption);
            // An empty text has already failed above; going on would call back() and front() on an
            // empty view, which is undefined.
            if (text.empty()) continue;
            // The use, inspect and combine captions must end in a blank, and no other text may.
            const bool prefix = where == "caption[1]" || where == "caption[2]" || where == "caption[3]";
            EXPECT_EQ(text.back() == ' ', prefix);
            // In German the combining text stands between the two item names, so it needs a blank
            // in front as well as behind.
            const bool infix = language == game::kGerman && where == "caption[3]";
            EXPECT_EQ(text.front() == ' ', infix);
            EXPECT_EQ(text.find("  "), string_view::npos);
        }
    }
}

// What the game's font is held to show: printable ASCII, Latin-1 (with the no-break space), the Polish
// letters and œ, the curly apostrophe and double quotes, and the ellipsis.
bool inTheFontsSet(char32_t c) {
    // Held as UTF-32, so find compares whole characters and not bytes. The Polish ó is not listed
    // because it lies in Latin-1 and passes by the range below.
    static const std::u32string_view kExtra = U"ąĄćĆęĘłŁńŃśŚźŹżŻœ\u2019\u201C\u201D\u2026";
    // The gap from 0x7F to 0x9F holds control characters and stays out. So does the newline, which
    // the caller lets through itself.
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF) ||
           kExtra.find(c) != std::u32string_view::npos;
}

TEST(InterfaceTexts, EveryCharacterIsOneTheFontShows) {
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const auto& [where, text] : texttest::everyText(language)) {
            // Steps by the length of each sequence, so decodeAt starts on the first byte of a
            // character each time.
            for (std::size_t i = 0; i < text.size(); i += engine::sequenceLength(text, i)) {
                const char32_t c = engine::decodeAt(text, i);
                EXPECT_TRUE(c == '\n' || inTheFontsSet(c)) << "language " << language << " " << where
                                                           << ": U+" << std::hex << static_cast<unsigned>(c);
            }
        }
    }
}

TEST(InterfaceTexts, TheCastleCaptionPutsOneEmptyLineBetweenTimeAndPlace) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const string_view caption = interfaceTextsFor(language).introCaptions[1];
        const auto gap = caption.find("\n\n");
        // Must stop the test here: with npos the sum gap + 2 would wrap round to 1 and the checks
        // below would mean nothing.
        ASSERT_NE(gap, string_view::npos) << language;
        EXPECT_GT(gap, 0u);
        EXPECT_LT(gap + 2, caption.size());
        // A third newline in a row would be found right at gap + 2, so two empty lines fail, and
        // so does a break inside the place.
        EXPECT_EQ(caption.find('\n', gap + 2), string_view::npos) << language;
    }
}

TEST(InterfaceTexts, DesktopAndPhoneInstructionsDifferOnlyWhereClickingAndTappingDo) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const game::InterfaceTexts& t = interfaceTextsFor(language);
        for (std::size_t key = 0; key < game::kHowToPlayCount; ++key) {
            // Keys 1 to 3 read the same on both devices. The others must differ, so copying a
            // phone text over to desktop fails too.
            const bool sameInBoth = key >= 1 && key <= 3;
            EXPECT_EQ(t.howToPlayMobile[key] == t.howToPlayDesktop[key], sameInBoth)
                << "language " << language << " key " << key;
        }
    }
}

// Reaches the entries through the named constants, where the test over all texts goes by their
// listed names. A constant that no longer points at its caption shows up here.
TEST(InterfaceTexts, CaptionPrefixesEndInOneBlankAndGermanCombinesWithAnInfix) {
    EXPECT_EQ(interfaceTextsFor(game::kGerman).caption[game::kCaptionCombine], " kombiniert mit ");
    for (int language = 0; language < kLanguageCount; ++language) {
        const auto& caption = interfaceTextsFor(language).caption;
        for (int entry : {game::kCaptionUse, game::kCaptionInspect, game::kCaptionCombine}) {
            const string_view text = caption[static_cast<std::size_t>(entry)];
            EXPECT_TRUE(text.ends_with(' ') && !text.ends_with("  ")) << language << " " << entry;
        }
    }
}

TEST(InterfaceTexts, EachLanguageKeepsItsTypography) {
    // Two bytes long in UTF-8, hence the use of its size below instead of 1.
    const string_view nbsp = "\u00a0";
    for (const auto& [where, text] : texttest::everyText(game::kFrench)) {
        // Dialogue rows are left out of the French and Spanish checks; the rules here cover the
        // remaining texts.
        if (where.find("dialogue row") != std::string::npos) continue;
        SCOPED_TRACE(where + ": " + std::string(text));
        // A no-break space before every high mark, and never a plain one.
        for (string_view mark : {"!", "?", ";", ":"}) {
            for (auto at = text.find(mark); at != string_view::npos; at = text.find(mark, at + 1)) {
                // A mark at the very start has no room for the space before it. Without this stop
                // the subtraction would wrap and substr would throw.
                ASSERT_GE(at, nbsp.size());
                EXPECT_EQ(text.substr(at - nbsp.size(), nbsp.size()), nbsp);
            }
        }
        EXPECT_EQ(text.find('\''), string_view::npos) << "French apostrophes are curly";
    }
    for (const auto& [where, text] : texttest::everyText(game::kSpanish)) {
        if (where.find("dialogue row") != std::string::npos) continue;
        SCOPED_TRACE(where + ": " + std::string(text));
        // Questions and exclamations open with inverted marks.
        for (auto [open, close] : {std::pair{string_view("¿"), '?'}, {string_view("¡"), '!'}}) {
            for (auto at = text.find(close); at != string_view::npos; at = text.find(close, at + 1)) {
                // Searches backwards from the closing mark, because a question may begin in the
                // middle of a text and its opening mark need not come first.
                const auto opening = text.rfind(open, at);
                EXPECT_NE(opening, string_view::npos);
            }
        }
    }
    // Polish texts are written with their own letters.
    EXPECT_NE(interfaceTextsFor(game::kPolish).settings.menu[2].find("ź"), string_view::npos);
}

}  // namespace
