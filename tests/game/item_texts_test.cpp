// Item names and descriptions in all seven languages: entry item − 54 in every table, shared names and
// lines where items share them, and the words of every description that a dialogue row also speaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "game/text/item_texts.h"
#include "game/text/language.h"
#include "game/text/language_tables.h"

namespace {

using game::LanguageTables;
using std::string_view;

TEST(ItemNames, EnglishNamesAreTheGamesOwn) {
    // The position fixes the item: index 0 is item 54 and index 51 is item 105. A name inserted in
    // the middle would shift each later item onto its neighbour's name, so the order matters as
    // much as the spelling.
    constexpr std::array<string_view, 52> kNames{"loaded crossbow",
                                                 "unloaded crossbow",
                                                 "wooden stake",
                                                 "piece of meat",
                                                 "empty fishbowl",
                                                 "bellows",
                                                 "dust-filled bellows",
                                                 "ankh symbol",
                                                 "boar head",
                                                 "bird cage",
                                                 "crown",
                                                 "miniature tree",
                                                 "love letter",
                                                 "broken staff",
                                                 "mended staff",
                                                 "glowing Zara in fishbowl",
                                                 "Zara in fishbowl",
                                                 "perfumed love letter",
                                                 "chew toy",
                                                 "skeleton key",
                                                 "moon key",
                                                 "sun key",
                                                 "zombie rat",
                                                 "fancy wig",
                                                 "crank",
                                                 "piano roll",
                                                 "pierced piano roll",
                                                 "wig",
                                                 "water filled fishbowl",
                                                 "hot sauce",
                                                 "bone",
                                                 "ladle",
                                                 "nr 8 sign",
                                                 "old knife",
                                                 "sharp knife",
                                                 "broken bone",
                                                 "walking stick",
                                                 "coupon",
                                                 "tar",
                                                 "sailcloth",
                                                 "robe",
                                                 "black wig",
                                                 "black fancy wig",
                                                 "necklace",
                                                 "spiked mace",
                                                 "bottle of perfume",
                                                 "letter of complaint",
                                                 "hotdog",
                                                 "very hot hotdog",
                                                 "fishing rod",
                                                 "hook",
                                                 "fishing rod"};
    EXPECT_EQ(game::kItemNamesEnglish, kNames);
    // The cast to unsigned char is needed because islower is undefined for negative values other
    // than EOF, which a plain char can hold. Calling front() also requires that no name is empty.
    for (string_view name : kNames) {
        // Names follow "Use ": a small letter first, unless the fish's name comes first.
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(name.front())) || name.starts_with("Zara"))
            << name;
    }
}

TEST(ItemNames, AnItemNumberFindsItsEntryAndANumberThatIsNoItemFindsNothing) {
    const LanguageTables english(game::kEnglish);
    // Items 54 and 105 are the two ends of the range and read entries 0 and 51.
    EXPECT_EQ(english.itemName(54), "loaded crossbow");
    EXPECT_EQ(english.itemName(105), "fishing rod");
    // The numbers 53 and 106 lie just outside the range and would become indexes -1 and 52. The
    // answer for them must be empty text, not a read beyond the table.
    for (long long notAnItem : {0LL, 53LL, 106LL, 9999LL, -54LL})
        EXPECT_EQ(english.itemName(notAnItem), "") << notAnItem;
    // Unlike itemName, inspectLine takes the entry index and not the item number. Entries 0 and 51
    // can be compared with their words directly because items 54 and 105 hold their own text and
    // do not borrow a dialogue row.
    EXPECT_EQ(english.inspectLine(0), game::kInspectEnglish[0].words);
    EXPECT_EQ(english.inspectLine(51), game::kInspectEnglish[51].words);
    // The valid entries are 0 to 51, so -1 and 52 are the nearest values on either side that must
    // give empty text.
    EXPECT_EQ(english.inspectLine(-1), "");
    EXPECT_EQ(english.inspectLine(52), "");
}

TEST(ItemNames, BothFishingRodsShareANameButNotADescription) {
    for (int language = 0; language < game::kLanguageCount; ++language) {
        const LanguageTables t(language);
        // Item 105 is what 103 and 104 combine into. Since the name is the same before and after,
        // only the description tells the player which rod is held, so the two lines must differ in
        // each language.
        EXPECT_EQ(t.itemName(103), t.itemName(105)) << language;
        EXPECT_NE(t.inspectLine(103 - 54), t.inspectLine(105 - 54)) << language;
    }
}

TEST(InspectLines, TheThreeKeysShareOneLineAndTheFourWigsAnother) {
    for (int language = 0; language < game::kLanguageCount; ++language) {
        const LanguageTables t(language);
        // The helper turns an item number into the entry index that inspectLine wants; item 73
        // reads entry 19.
        const auto line = [&](int item) { return t.inspectLine(item - game::kFirstItem); };
        EXPECT_EQ(line(73), line(74)) << language;
        EXPECT_EQ(line(73), line(75)) << language;
        // The four wigs are 77, 81, 95 and 96, and 77 is the one the others are compared with.
        for (int wig : {81, 95, 96}) EXPECT_EQ(line(77), line(wig)) << language << " " << wig;
        // Without this check the test would also pass if all lines were the same, for instance all
        // empty.
        EXPECT_NE(line(73), line(77)) << language;
    }
}

TEST(InspectLines, ADescriptionThatADialogueRowSpeaksSaysThatRowsWordsInEveryLanguage) {
    // Item, and the dialogue row that speaks its description with the same recording.
    constexpr std::array<std::pair<int, int>, 25> kSpokenByRow{{
        {59, 71},  {61, 413}, {62, 74},  {63, 112}, {65, 54},   {66, 360},  {67, 203},  {73, 301}, {74, 301},
        {75, 301}, {76, 110}, {78, 369}, {79, 57},  {80, 116},  {83, 259},  {84, 114},  {85, 255}, {86, 253},
        {87, 254}, {90, 118}, {98, 319}, {99, 368}, {100, 318}, {103, 320}, {104, 359},
    }};
    for (int language = 0; language < game::kLanguageCount; ++language) {
        const LanguageTables t(language);
        for (auto [item, row] : kSpokenByRow) {
            // What is compared is the resolved line, so a translation changed in the dialogue
            // table is followed here without a second copy. Items 73, 74 and 75 all point to row
            // 301, which is also why the three keys share a line.
            EXPECT_EQ(t.inspectLine(item - game::kFirstItem), t.dialogue()[static_cast<std::size_t>(row)])
                << "language " << language << " item " << item;
        }
        // Every other description is the table's own, written out.
        for (int item = game::kFirstItem; item <= game::kLastItem; ++item) {
            // This reads the raw table entry and not the resolved line, because only the entry
            // shows whether the text is borrowed or written out.
            const game::InspectText& entry =
                game::inspectTableFor(language)[static_cast<std::size_t>(item - 54)];
            const bool spoken = std::ranges::any_of(kSpokenByRow, [&](auto p) { return p.first == item; });
            // An entry has either a dialogue row or words of its own, not both. Item 59 has a row
            // of zero or more and empty words, while item 54 has a negative row and its own words.
            // Giving an item a spoken row therefore means emptying its words in each language and
            // adding it to the list above.
            EXPECT_EQ(entry.dialogueRow >= 0, spoken) << "language " << language << " item " << item;
            EXPECT_EQ(entry.words.empty(), spoken) << "language " << language << " item " << item;
        }
    }
}

TEST(InspectLines, EveryDescriptionIsAShortLineOfTheHero) {
    // One staging value is checked outside the language loop, as it belongs to no language or
    // item: speaker 0, no delay, and a single line.
    EXPECT_EQ(game::kInspectStaging.speaker, 0);
    EXPECT_EQ(game::kInspectStaging.delay, 0);
    EXPECT_EQ(game::kInspectStaging.linesLeft, 1);
    for (int language = 0; language < game::kLanguageCount; ++language) {
        const LanguageTables t(language);
        for (int entry = 0; entry < static_cast<int>(game::kItemCount); ++entry) {
            const string_view line = t.inspectLine(entry);
            // The lower limit also catches an entry that resolves to empty text, such as one with
            // neither a row nor words.
            EXPECT_GE(line.size(), 10u) << language << " " << entry;
            // The size counts bytes, not letters. In a text encoded as UTF-8 an accented letter
            // takes two or more, so a translation can reach 160 with fewer than 160 visible
            // letters.
            EXPECT_LE(line.size(), 160u) << language << " " << entry << ": " << line;
        }
    }
}

}  // namespace
