#include "game/dialogue/dialogue_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

using game::kDialogueRowCount;
using game::kDialogueTextEnglish;

// Number of Unicode code points in a UTF-8 text, or nothing when the bytes are not
// well-formed UTF-8 (stray continuation bytes, truncated or overlong sequences,
// surrogates, values past U+10FFFF).
std::optional<std::size_t> codePointCount(std::string_view text) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t length = 0;
        std::uint32_t value = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            value = (value << 6) | (next & 0x3F);
        }
        constexpr std::array<std::uint32_t, 5> kSmallestForLength{0, 0, 0x80, 0x800, 0x10000};
        if (value < kSmallestForLength[length]) return std::nullopt;
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
        i += length;
        ++count;
    }
    return count;
}

std::string_view row(int number) {
    return kDialogueTextEnglish[static_cast<std::size_t>(number)];
}

TEST(DialogueTextEnglish, CodePointCountRejectsMalformedUtf8) {
    EXPECT_EQ(codePointCount("Voil\xC3\xA0!"), 6u);
    EXPECT_EQ(codePointCount("\xE2\x80\x9Chi\xE2\x80\x9D \xE2\x80\xA6"), 6u);
    for (std::string_view bad :
         {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE2\x80"}) {
        EXPECT_FALSE(codePointCount(bad).has_value()) << "accepted bytes of length " << bad.size();
    }
}

TEST(DialogueTextEnglish, EveryRowIsOneLineOfPlainText) {
    ASSERT_EQ(kDialogueTextEnglish.size(), static_cast<std::size_t>(kDialogueRowCount));
    for (int r = 0; r < kDialogueRowCount; ++r) {
        const std::string_view text = row(r);
        SCOPED_TRACE("row " + std::to_string(r) + ": " + std::string(text));
        EXPECT_FALSE(text.empty());
        // The speech frame shows texts as rich text, where a square bracket opens a tag.
        EXPECT_EQ(text.find_first_of("[]"), std::string_view::npos);
        EXPECT_EQ(text.find_first_of("\n\r\t"), std::string_view::npos);
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        const auto length = codePointCount(text);
        ASSERT_TRUE(length.has_value()) << "not valid UTF-8";
        EXPECT_LE(*length, 130u);
    }
}

TEST(DialogueTextEnglish, PlaceholderRowsHoldTheirWordsAndNoStoryRowDoes) {
    EXPECT_EQ(row(0), "NOT IN USE");
    const std::set<int> freeRows{89, 108, 119, 327, 403};
    for (int r = 1; r < kDialogueRowCount; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        if (freeRows.contains(r)) {
            EXPECT_EQ(row(r), "FREE");
        } else {
            EXPECT_NE(row(r), "FREE");
            EXPECT_NE(row(r), "NOT IN USE");
        }
    }
}

TEST(DialogueTextEnglish, HeroNameStandsInExactlyItsNineRows) {
    const std::set<int> nameRows{20, 32, 98, 142, 408, 411, 437, 448, 451};
    for (int r = 0; r < kDialogueRowCount; ++r) {
        EXPECT_EQ(row(r).find("Vimble") != std::string_view::npos, nameRows.contains(r))
            << "row " << r << ": " << row(r);
    }
}

TEST(DialogueTextEnglish, RowsSpokenWithAnotherRowsRecordingSayTheSameWords) {
    // Row, and the row whose recording it plays.
    constexpr std::array<std::pair<int, int>, 27> kBorrowedVoices{{
        {50, 13},   {61, 60},   {65, 63},   {66, 63},   {67, 63},   {87, 133},  {131, 196},
        {150, 103}, {192, 193}, {221, 215}, {230, 228}, {236, 234}, {241, 222}, {250, 247},
        {264, 293}, {341, 347}, {370, 361}, {376, 374}, {383, 381}, {390, 278}, {417, 196},
        {429, 426}, {440, 426}, {445, 434}, {446, 426}, {452, 173}, {453, 157},
    }};
    for (const auto& [borrower, source] : kBorrowedVoices) {
        EXPECT_EQ(row(borrower), row(source))
            << "row " << borrower << " plays the recording of row " << source;
    }
}

TEST(DialogueTextEnglish, OctopusGrowlsAreOneText) {
    for (int r : {429, 440, 446}) EXPECT_EQ(row(r), row(426)) << "row " << r;
}

TEST(DialogueTextEnglish, StockRefusalsAreTenDifferentLines) {
    std::set<std::string_view> refusals;
    for (int r = 1; r <= 10; ++r) refusals.insert(row(r));
    EXPECT_EQ(refusals.size(), 10u);
}

TEST(DialogueTextEnglish, LinesNameWhatThePlayerSees) {
    // A line names what its hotspot, label or speaker shows, and addresses people one way throughout.
    constexpr std::array<std::pair<int, std::string_view>, 9> kNamedIn{{
        {47, "Slayer"},          // the cat, as its label names her
        {260, "Garlic"},         // the pub's sign is a garlic bulb
        {294, "Lucy"},           // George names her before the hero does
        {142, "Master Vimble"},  // Franco's form of address
        {451, "Master Vimble"},
        {397, "Grandpa"},  // a name when spoken to
        {449, "Grandpa"},
        {434, "calamari"},
        {156, "wig"},  // the statue lets the wig go once it sees the glowing staff
    }};
    for (const auto& [r, words] : kNamedIn) {
        EXPECT_NE(row(r).find(words), std::string_view::npos) << "row " << r << ": " << row(r);
    }
    for (int r = 0; r < kDialogueRowCount; ++r) {
        EXPECT_EQ(row(r).find("\u2026"), std::string_view::npos)
            << "row " << r << ": the table writes an ellipsis as three dots";
    }
}

TEST(DialogueTextEnglish, OnlyRefusalsAndPlaceholdersFallInTheShortestLengthClass) {
    // The speech frame gives texts of up to six characters its smallest label; a story line that short
    // would be a refusal in disguise, so the class holds only the stock refusals and the placeholders.
    const std::set<int> refusalsAndPlaceholders{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 51, 89, 108, 119, 327, 403};
    for (int r = 0; r < kDialogueRowCount; ++r) {
        if (codePointCount(row(r)).value_or(0) <= 6) {
            EXPECT_TRUE(refusalsAndPlaceholders.contains(r)) << "row " << r << ": " << row(r);
        }
    }
}

}  // namespace
