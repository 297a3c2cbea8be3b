// The seven hint tables hold to one shape and one set of text rules, so that the panel can show any
// objective and step the ladder gives in any language.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/utf8.h"
#include "game/text/hint_texts.h"
#include "game/text/language.h"
#include "game/text/language_tables.h"
#include "text_tables_support.h"

namespace {

using game::HintTable;

const HintTable& table(int language) {
    return game::LanguageTables(language).hints();
}

// Counts characters rather than bytes by stepping from the start of one UTF-8 sequence to the
// next: "å" takes two bytes and counts once. The text has to be valid UTF-8 already, which is why
// the length test asserts that before it calls this.
std::size_t codePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += engine::sequenceLength(text, i)) ++count;
    return count;
}

// Where a table names the hero: "t" title, "h" hint, "s" solution, with objective and step.
std::vector<std::string> vimblePlaces(const HintTable& t) {
    std::vector<std::string> places;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].title.find("Vimble") != std::string_view::npos) places.push_back(std::to_string(i) + " t");
        for (std::size_t s = 0; s < t[i].steps.size(); ++s) {
            // Objectives count from 0 and steps from 1, the way hintStepOf takes them, so a hit in
            // the hint at steps[13] of objective 8 becomes "8/14 h". A text that holds the name
            // twice still adds one entry.
            const std::string at = std::to_string(i) + "/" + std::to_string(s + 1);
            if (t[i].steps[s].hint.find("Vimble") != std::string_view::npos) places.push_back(at + " h");
            if (t[i].steps[s].solution.find("Vimble") != std::string_view::npos) places.push_back(at + " s");
        }
    }
    // The list comes out in table order, so two tables give equal lists only when the name stands
    // in the same texts of the same steps.
    return places;
}

TEST(HintTexts, EveryTableHasTenDistinctObjectivesWithTheirSteps) {
    for (int language = 0; language < game::kLanguageCount; ++language) {
        const HintTable& t = table(language);
        EXPECT_TRUE(game::hasHintShape(t)) << "language " << language;
        // A repeated title enters the set only once, so the size falls short of the objective
        // count and the check after the loop fails.
        std::set<std::string_view> titles;
        for (std::size_t i = 0; i < t.size(); ++i) {
            titles.insert(t[i].title);
            // An assert, so the first wrong count ends the whole test and the languages after it
            // are not looked at.
            ASSERT_EQ(t[i].steps.size(), game::kHintStepCounts[i])
                << "language " << language << " objective " << i;
        }
        EXPECT_EQ(titles.size(), game::kHintObjectiveCount) << "language " << language;
    }
}

TEST(HintTexts, TextsAreSingleLinePlainUtf8OfTheirLengths) {
    for (int language = 0; language < game::kLanguageCount; ++language) {
        const HintTable& t = table(language);
        // The ASSERT inside this lambda returns from the lambda only. A text with broken UTF-8
        // skips its own length and bracket checks, and the loops below go on with the next text.
        // Both limits are inclusive and count code points, so accented letters do not use up the
        // room twice.
        const auto check = [&](std::string_view text, std::size_t least, std::size_t most,
                               const std::string& where) {
            const std::string at =
                "language " + std::to_string(language) + " " + where + ": " + std::string(text);
            ASSERT_TRUE(texttest::isValidUtf8(text)) << at;
            const std::size_t length = codePoints(text);
            EXPECT_GE(length, least) << at;
            EXPECT_LE(length, most) << at;
            // The panel adds its own centring marks; a bracket or a line break would be shown as it is.
            EXPECT_EQ(text.find_first_of("[]\n"), std::string_view::npos) << at;
        };
        for (std::size_t i = 0; i < t.size(); ++i) {
            check(t[i].title, 13, 59, "title " + std::to_string(i));
            for (std::size_t s = 0; s < t[i].steps.size(); ++s) {
                const std::string where = std::to_string(i) + "/" + std::to_string(s + 1);
                check(t[i].steps[s].hint, 15, 143, "hint " + where);
                check(t[i].steps[s].solution, 15, 143, "solution " + where);
            }
        }
    }
}

TEST(HintTexts, TheHeroIsNamedInElevenTextsAtTheSamePlacesInEveryLanguage) {
    // English is the yardstick and the loop starts at language 1. Moving the name from a hint to
    // the solution of the same step turns an "h" into an "s" and fails, even though the total
    // stays eleven.
    const std::vector<std::string> english = vimblePlaces(game::HintText0);
    EXPECT_EQ(english.size(), 11u);
    for (int language = 1; language < game::kLanguageCount; ++language)
        EXPECT_EQ(vimblePlaces(table(language)), english) << "language " << language;
}

TEST(HintTexts, EnglishTitlesInStoryOrder) {
    const std::array<std::string_view, game::kHintObjectiveCount> titles = {
        "Help Franco out from the coffin.",
        "Find a way down the dungeon.",
        "Collect the skeleton key.",
        "Visit the town.",
        "Get inside the hideout.",
        "Find the moon key.",
        "Find the sun key.",
        "Open the vault door.",
        "Find a way to deal with the giant octopus.",
        "Get the holy grail from Poppy.",
    };
    for (std::size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(game::HintText0[i].title, titles[i]);
}

TEST(HintTexts, TheTranslationsAreNotTheEnglishTexts) {
    for (int language = 1; language < game::kLanguageCount; ++language) {
        const HintTable& t = table(language);
        for (std::size_t i = 0; i < t.size(); ++i) {
            EXPECT_NE(t[i].title, game::HintText0[i].title) << "language " << language << " objective " << i;
            // The bound comes from the translated table but also indexes the English one, so both
            // need equal step counts, which the first test checks. Hints are not compared here,
            // only titles and solutions.
            for (std::size_t s = 0; s < t[i].steps.size(); ++s)
                EXPECT_NE(t[i].steps[s].solution, game::HintText0[i].steps[s].solution)
                    << "language " << language << " " << i << "/" << s + 1;
        }
    }
}

TEST(HintTexts, AStepOutsideTheTableIsNoStep) {
    // Steps start at 1, so step 0 is outside, and step 6 lies past the end of objective 0.
    // Objectives 10 and -1 lie just beyond either end of the table.
    EXPECT_EQ(game::hintStepOf(game::HintText0, 0, 0), nullptr);
    EXPECT_EQ(game::hintStepOf(game::HintText0, 0, 6), nullptr);
    EXPECT_EQ(game::hintStepOf(game::HintText0, 10, 1), nullptr);
    EXPECT_EQ(game::hintStepOf(game::HintText0, -1, 1), nullptr);
    // The assert ends the test before the next line would read through a null pointer. Step 14 is
    // the entry at index 13.
    ASSERT_NE(game::hintStepOf(game::HintText0, 8, 14), nullptr);
    EXPECT_EQ(game::hintStepOf(game::HintText0, 8, 14)->solution, game::HintText0[8].steps[13].solution);
}

}  // namespace
