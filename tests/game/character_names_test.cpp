// The people of the story are named alike in every text of one language: the dialogue, the hotspot
// names and labels, the hints and the interface speak of the same person in the same words.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/text/hotspot_names.h"
#include "game/text/language_tables.h"
#include "text_tables_support.h"

namespace {

constexpr int kEnglish = 0, kGerman = 1, kSpanish = 2, kFrench = 4, kPortuguese = 5, kPolish = 6;
constexpr std::size_t kTailorWantsARobeRow = 249;  // the hero thinks of the tailor in town

// Every text a player of the language can read, with where it stands.
std::vector<texttest::LabelledText> allTextsOf(int language) {
    std::vector<texttest::LabelledText> all = texttest::everyText(language);
    const game::LanguageTables tables(language);
    for (std::size_t row = 0; row < tables.dialogue().size(); ++row)
        all.push_back({"dialogue row " + std::to_string(row), tables.dialogue()[row]});
    for (const auto& [key, text] : game::hotspotNamesFor(language))
        all.push_back({"name " + std::string(key), text});
    for (const auto& [key, text] : game::hotspotLabelsFor(language))
        all.push_back({"label " + std::string(key), text});
    for (std::size_t objective = 0; objective < tables.hints().size(); ++objective) {
        const std::string where = "hint objective " + std::to_string(objective);
        all.push_back({where, tables.hints()[objective].title});
        for (const game::HintStep& step : tables.hints()[objective].steps) {
            all.push_back({where, step.hint});
            all.push_back({where, step.solution});
        }
    }
    return all;
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A letter of a word: ASCII letters and every byte of a multibyte character (the accented letters).
bool isWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

// The word stands in the text on its own, not as the start of a longer word; capitals aside.
bool holdsWord(std::string_view text, std::string_view word) {
    const std::string haystack = lowerAscii(text), needle = lowerAscii(word);
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + 1)) {
        const std::size_t end = at + needle.size();
        if ((at == 0 || !isWordByte(haystack[at - 1])) &&
            (end == haystack.size() || !isWordByte(haystack[end])))
            return true;
    }
    return false;
}

std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}  // namespace

TEST(CharacterNames, TheTailorIsTheWomanTheDialogueSpeaksOf) {
    struct Case {
        int language;
        std::string_view name;   // as the dialogue calls her, and so her hotspot
        std::string_view label;  // her hotspot's label phrase
        std::vector<std::string_view> maleForms;
    };
    const Case kCases[] = {
        {kGerman, "Schneiderin", "Sprich mit der Schneiderin", {"Schneider", "Schneiders"}},
        {kSpanish, "costurera", "hablar con la costurera", {"sastre"}},
        {kFrench, "couturière", "parler à la couturière", {"tailleur"}},
        {kPortuguese, "costureira", "falar com a costureira", {"alfaiate"}},
        {kPolish, "krawcowa", "porozmawiaj z krawcową", {"krawiec", "krawca", "krawcowi", "krawcem"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.language);
        EXPECT_TRUE(holdsWord(game::dialogueTextFor(c.language)[kTailorWantsARobeRow], c.name));
        EXPECT_EQ(game::findHotspotName(game::hotspotNamesFor(c.language), "BG_CityShop_shopkeeper2"),
                  c.name);
        EXPECT_EQ(game::findHotspotName(game::hotspotLabelsFor(c.language), "BG_CityShop_shopkeeper2"),
                  c.label);
        for (const auto& [where, text] : allTextsOf(c.language))
            for (std::string_view male : c.maleForms)
                EXPECT_FALSE(holdsWord(text, male)) << where << ": " << text;
    }
}

TEST(CharacterNames, TheCountIsSpelledOneWayInEachLanguage) {
    // The dialogue's spelling holds for every other text of its language.
    for (int language = kEnglish; language <= kPolish; ++language) {
        SCOPED_TRACE(language);
        std::size_t plain = 0, accented = 0;
        for (const std::string_view row : game::dialogueTextFor(language)) {
            plain += countOf(row, "Dracul");
            accented += countOf(row, "Drácul");
        }
        ASSERT_GT(plain + accented, 0U);
        const std::string_view other = accented > plain ? "Dracul" : "Drácul";
        for (const auto& [where, text] : allTextsOf(language))
            EXPECT_EQ(countOf(text, other), 0U) << where << ": " << text;
    }
}
