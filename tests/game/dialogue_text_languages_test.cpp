// The subtitle tables of every language side by side: what the speech frame, the recordings and the
// font need of each of them holds in all, and a language index reaches its own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/dialogue/dialogue_text.h"
#include "game/text/language.h"

namespace {

using game::DialogueTextTable;
using game::kDialogueRowCount;
using game::kDialogueTextEnglish;

// What one language's table is held to, read by the tests below. The table is a reference to the
// game's own object, so a test can compare addresses as well as contents. Fields with a default
// describe rules that few languages have; an entry leaves them out when they don't apply. Entries
// use designated initializers, which must follow the order of declaration here.
struct Language {
    const char* name;
    int index;
    const DialogueTextTable& table;
    std::string_view rowZero;                  // the placeholder of row 0
    std::map<int, std::string_view> freeRows;  // placeholder rows and the word each holds
    std::u32string_view doubleQuotes;          // the quotation marks the language writes
    std::set<int> noBreakSpaceRows = {};       // rows that put a no-break space before ! and ?
    int noBreakSpaces = 0;                     // how many such spaces the whole table holds
    bool invertedMarks = false;                // questions and exclamations open with ¿ and ¡
    bool curlyApostrophes = false;             // apostrophes are right single quotation marks
    std::set<int> oneWordLines = {};           // story rows short enough for the smallest label
};

// Shared by the languages whose five free rows hold the English word. Each entry that uses it
// takes its own copy.
const std::map<int, std::string_view> kFree{
    {89, "FREE"}, {108, "FREE"}, {119, "FREE"}, {327, "FREE"}, {403, "FREE"}};

// One entry per language whose table is written; a language added to the game adds its entry here.
const std::vector<Language>& languages() {
    // Built on the first call and kept for the whole run, so the references handed out stay valid.
    // The quotation marks list each accepted character once: Swedish has the same mark on both
    // sides, so its set holds one, while English has a separate opening and closing mark.
    static const std::vector<Language> all{
        {.name = "English",
         .index = 0,
         .table = kDialogueTextEnglish,
         .rowZero = "NOT IN USE",
         .freeRows = kFree,
         .doubleQuotes = U"\u201C\u201D"},
        {.name = "German",
         .index = 1,
         .table = game::kDialogueTextGerman,
         .rowZero = "GERMAN",
         .freeRows = {{89, "FREE"}, {108, "FREE"}, {119, "KOSTENLOS"}, {327, "FREE"}, {403, "FREE"}},
         .doubleQuotes = U"\""},
        {.name = "Spanish",
         .index = 2,
         .table = game::kDialogueTextSpanish,
         .rowZero = "NOT IN USE",
         .freeRows = {{89, "GRATIS"}, {108, "GRATIS"}, {119, "GRATIS"}, {327, "GRATIS"}, {403, "GRATIS"}},
         .doubleQuotes = U"\u00AB\u00BB",
         .invertedMarks = true},
        {.name = "Swedish",
         .index = 3,
         .table = game::kDialogueTextSwedish,
         .rowZero = "NOT IN USE",
         .freeRows = {{89, "GRATIS"}, {108, "FREE"}, {119, "FREE"}, {327, "GRATIS"}, {403, "FREE"}},
         .doubleQuotes = U"\u201D"},
        {.name = "French",
         .index = 4,
         .table = game::kDialogueTextFrench,
         .rowZero = "NOT IN USE",
         .freeRows = kFree,
         .doubleQuotes = U"\u00AB\u00BB",
         .noBreakSpaceRows = {20, 21, 165, 174, 182, 208, 269, 300, 306},
         .noBreakSpaces = 11,
         .curlyApostrophes = true},
        {.name = "Portuguese",
         .index = 5,
         .table = game::kDialogueTextPortuguese,
         .rowZero = "NOT IN USE",
         .freeRows = {{89, "GRÁTIS"}, {108, "FREE"}, {119, "FREE"}, {327, "FREE"}, {403, "FREE"}},
         .doubleQuotes = U"\u201C\u201D",
         .oneWordLines = {239}},
        {.name = "Polish",
         .index = 6,
         .table = game::kDialogueTextPolish,
         .rowZero = "NOT IN USE",
         .freeRows = kFree,
         .doubleQuotes = U"\u00AB\u00BB",
         .oneWordLines = {239}},
    };
    return all;
}

// Code points of a UTF-8 text, or nothing when the bytes are not well-formed UTF-8.
std::optional<std::u32string> decode(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The high bits of the lead byte give the length of the sequence. Zero stands for a byte
        // that can't start one: a continuation byte such as 0x80, or 0xF8 and above.
        std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
        // Checking the length here, before the continuation bytes are read, keeps text[i + k]
        // inside the text when a sequence is cut off at the end.
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // The shifted mask drops the length bits of the lead: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 A0, 0xC3 & 0x1F is 3, and (3 << 6) | 0x20 gives 0xE0, the letter
        // à. A single byte skips the mask, since 0x7F >> 1 would cut a bit off ASCII letters.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            value = (value << 6) | (next & 0x3F);
        }
        // Indexed by length, with index 0 unused. A value below its entry was written with more
        // bytes than it needs: C0 AF decodes to 0x2F, which is under 0x80 and so is refused.
        // Surrogates and values past U+10FFFF are refused in the same condition.
        constexpr std::array<char32_t, 5> kSmallestForLength{0, 0, 0x80, 0x800, 0x10000};
        if (value < kSmallestForLength[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        out.push_back(value);
        i += length;
    }
    return out;
}

// What the subtitle font must show: printable ASCII, Latin-1, the Polish letters and œ, and the
// typographic apostrophe, double quotes and ellipsis.
bool fontCovers(char32_t c) {
    // Only characters outside the two ranges need listing. Latin-1 from 0xA0 already brings the
    // no-break space, the angle quotes, ¿ and ¡, and the Polish ó. Control characters and the low
    // quote U+201E are in neither place, so a row holding one fails.
    static const std::u32string_view kExtra = U"ąĄćĆęĘłŁńŃśŚźŹżŻœ\u2019\u201C\u201D\u2026";
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF) ||
           kExtra.find(c) != std::u32string_view::npos;
}

// Decoded row for the tests that count characters. Bytes that don't decode are replaced here
// rather than reported; the font test is the one that reports them.
std::u32string text32(const Language& language, int row) {
    return decode(language.table[static_cast<std::size_t>(row)]).value_or(U"");
}

// Each pair is the borrowing row, then the row whose recording it plays. Several borrowers may
// share a source, as 429, 440 and 446 share 426. No source is itself a borrower, so a pair leads
// straight to the row that was recorded.
constexpr std::array<std::pair<int, int>, 27> kBorrowedVoices{{
    {50, 13},   {61, 60},   {65, 63},   {66, 63},   {67, 63},   {87, 133},  {131, 196},
    {150, 103}, {192, 193}, {221, 215}, {230, 228}, {236, 234}, {241, 222}, {250, 247},
    {264, 293}, {341, 347}, {370, 361}, {376, 374}, {383, 381}, {390, 278}, {417, 196},
    {429, 426}, {440, 426}, {445, 434}, {446, 426}, {452, 173}, {453, 157},
}};

// Compares addresses, not texts, so a table that merely holds equal words doesn't pass for the
// right one. The indexes seen in the first loop are collected so that the second can pick out the
// languages without an entry and require English for them.
TEST(DialogueTextLanguages, EachLanguageIndexReadsItsOwnTableAndTheOthersReadEnglish) {
    std::set<int> written;
    for (const Language& language : languages()) {
        EXPECT_EQ(&game::dialogueTextFor(language.index), &language.table) << language.name;
        written.insert(language.index);
    }
    for (int index = 0; index < game::kLanguageCount; ++index) {
        if (!written.contains(index)) {
            EXPECT_EQ(&game::dialogueTextFor(index), &kDialogueTextEnglish) << "language " << index;
        }
    }
    // A damaged index is held to the nearest language.
    EXPECT_EQ(&game::dialogueTextFor(-3), &game::dialogueTextFor(0));
    // The expected table comes from the function's own answer for the last index, so this line
    // needs no change when another language becomes the last.
    EXPECT_EQ(&game::dialogueTextFor(41), &game::dialogueTextFor(game::kLanguageCount - 1));
}

// The ASSERT checks guard what follows them: the size before rows are indexed, non-emptiness
// before front() and back(), and decoding before the result is dereferenced. A failing ASSERT ends
// the whole test, so later rows and languages then go unreported, while a failing EXPECT lets the
// loop go on.
TEST(DialogueTextLanguages, EveryRowIsOneLineOfPlainTextTheFontCanShow) {
    for (const Language& language : languages()) {
        ASSERT_EQ(language.table.size(), static_cast<std::size_t>(kDialogueRowCount));
        for (int r = 0; r < kDialogueRowCount; ++r) {
            const std::string_view text = language.table[static_cast<std::size_t>(r)];
            SCOPED_TRACE(std::string(language.name) + " row " + std::to_string(r) + ": " + std::string(text));
            ASSERT_FALSE(text.empty());
            // The speech frame shows texts as rich text, where a square bracket opens a tag.
            EXPECT_EQ(text.find_first_of("[]\n\r\t"), std::string_view::npos);
            EXPECT_NE(text.front(), ' ');
            EXPECT_NE(text.back(), ' ');
            const auto decoded = decode(text);
            ASSERT_TRUE(decoded.has_value()) << "not valid UTF-8";
            // The cast is needed for the message: since C++20 a char stream refuses to print a
            // char32_t.
            for (char32_t c : *decoded) EXPECT_TRUE(fontCovers(c)) << "U+" << std::hex << std::uint32_t(c);
        }
    }
}

// Comparing the two truth values catches both errors, a listed row without the name and an
// unlisted row with it. The name is searched for as part of the text, so a form with an ending
// still counts.
TEST(DialogueTextLanguages, TheHeroIsNamedInTheSameNineRows) {
    const std::set<int> nameRows{20, 32, 98, 142, 408, 411, 437, 448, 451};
    for (const Language& language : languages()) {
        for (int r = 0; r < kDialogueRowCount; ++r) {
            EXPECT_EQ(language.table[static_cast<std::size_t>(r)].find("Vimble") != std::string_view::npos,
                      nameRows.contains(r))
                << language.name << " row " << r << ": " << language.table[static_cast<std::size_t>(r)];
        }
    }
}

// Rows are compared within one table, so wording may differ between languages but not between a
// borrower and its source.
TEST(DialogueTextLanguages, RowsSpokenWithAnotherRowsRecordingSayTheSameWords) {
    for (const Language& language : languages()) {
        for (const auto& [borrower, source] : kBorrowedVoices) {
            EXPECT_EQ(language.table[static_cast<std::size_t>(borrower)],
                      language.table[static_cast<std::size_t>(source)])
                << language.name << ": row " << borrower << " plays the recording of row " << source;
        }
        // The octopus growls alike in every language.
        for (int r : {426, 429, 440, 446}) {
            // Stricter than the pairs above: these rows must match the English text itself, not
            // just each other.
            EXPECT_EQ(language.table[static_cast<std::size_t>(r)], kDialogueTextEnglish[426])
                << language.name;
        }
    }
}

TEST(DialogueTextLanguages, PlaceholdersHoldTheirWordsAndNoStoryRowDoes) {
    for (const Language& language : languages()) {
        SCOPED_TRACE(language.name);
        EXPECT_EQ(language.table[0], language.rowZero);
        // Holds the words this language uses, each once; for German they are GERMAN, FREE and
        // KOSTENLOS. The loop below compares whole rows with them, so a story line may still
        // contain such a word within a sentence.
        std::set<std::string_view> placeholderWords{language.rowZero};
        for (const auto& [r, word] : language.freeRows) {
            EXPECT_EQ(language.table[static_cast<std::size_t>(r)], word) << "row " << r;
            placeholderWords.insert(word);
        }
        for (int r = 1; r < kDialogueRowCount; ++r) {
            if (!language.freeRows.contains(r)) {
                EXPECT_FALSE(placeholderWords.contains(language.table[static_cast<std::size_t>(r)]))
                    << "row " << r;
            }
        }
    }
}

TEST(DialogueTextLanguages, TheStockRefusalsAreTranslated) {
    // Shown on every wrong item: a refusal left in English reads as a fault in every other language.
    for (const Language& language : languages()) {
        // English would be compared with itself and fail on every refusal.
        if (language.index == 0) continue;
        for (int r = 1; r <= 10; ++r) {
            if (language.index == 2 && r == 2) continue;  // Spanish "No." is spelt as the English
            EXPECT_NE(language.table[static_cast<std::size_t>(r)],
                      kDialogueTextEnglish[static_cast<std::size_t>(r)])
                << language.name << " row " << r;
        }
    }
}

TEST(DialogueTextLanguages, OnlyRefusalsAndPlaceholdersFallInTheShortestLengthClass) {
    for (const Language& language : languages()) {
        for (int r = 0; r < kDialogueRowCount; ++r) {
            // Rows up to 10 are the row 0 placeholder and the ten stock refusals. The check runs
            // one way only: an allowed row may be longer, as KOSTENLOS is with nine letters.
            const bool allowed =
                r <= 10 || r == 51 || language.freeRows.contains(r) || language.oneWordLines.contains(r);
            // Counts characters, not bytes: GRÁTIS is six characters although it takes seven bytes
            // in UTF-8.
            if (text32(language, r).size() <= 6) {
                EXPECT_TRUE(allowed) << language.name << " row " << r << ": "
                                     << language.table[static_cast<std::size_t>(r)];
            }
        }
    }
}

// Works on decoded text, because marks such as ¿ and the no-break space take two bytes in UTF-8
// and could not be compared or counted as single chars.
TEST(DialogueTextLanguages, PunctuationFollowsEachLanguagesRules) {
    constexpr char32_t kNoBreakSpace = 0xA0;
    constexpr std::u32string_view kAnyDoubleQuote = U"\"\u201C\u201D\u201E\u00AB\u00BB";
    for (const Language& language : languages()) {
        int noBreakSpaces = 0;
        for (int r = 0; r < kDialogueRowCount; ++r) {
            const std::u32string text = text32(language, r);
            SCOPED_TRACE(std::string(language.name) + " row " + std::to_string(r) + ": " +
                         std::string(language.table[static_cast<std::size_t>(r)]));
            int inRow = 0;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == kNoBreakSpace) {
                    ++inRow;
                    // A no-break space at the end of a row has no mark to stand before, so the
                    // test stops before looking at the next character.
                    ASSERT_LT(i + 1, text.size());
                    EXPECT_TRUE(text[i + 1] == U'!' || text[i + 1] == U'?')
                        << "a no-break space stands before ! or ?";
                }
                if (kAnyDoubleQuote.find(text[i]) != std::u32string_view::npos) {
                    EXPECT_NE(language.doubleQuotes.find(text[i]), std::u32string_view::npos)
                        << "quotation mark U+" << std::hex << std::uint32_t(text[i]);
                }
            }
            // Fails both for a listed row that lost its space and for an unlisted row that gained
            // one.
            EXPECT_EQ(inRow > 0, language.noBreakSpaceRows.contains(r));
            if (language.curlyApostrophes) {
                EXPECT_EQ(std::count(text.begin(), text.end(), U'\''), 0);
            }
            noBreakSpaces += inRow;
            // The growl rows hold the English text in every table, so the Spanish rule for opening
            // marks can't apply to them.
            const bool growl = r == 426 || r == 429 || r == 440 || r == 446;
            if (language.invertedMarks && !growl) {
                // Counted per row: "¿Qué? ¡No!" has one of each pair and passes, while "Qué?" has
                // a closing mark without its opening one and fails.
                EXPECT_EQ(std::count(text.begin(), text.end(), U'¿'),
                          std::count(text.begin(), text.end(), U'?'));
                EXPECT_EQ(std::count(text.begin(), text.end(), U'¡'),
                          std::count(text.begin(), text.end(), U'!'));
            }
        }
        // The row check only asks whether a row has such a space. French has 11 in nine rows, so
        // some row has more than one and could lose one unnoticed without this total.
        EXPECT_EQ(noBreakSpaces, language.noBreakSpaces) << language.name;
    }
}

}  // namespace
