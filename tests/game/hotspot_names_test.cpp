/*
 * Checks the hotspot texts of seven languages on two levels: the tables themselves, key by key,
 * and the words that labelWords and captionName make from them. The table tests hold every table
 * to the English key set, so a key found in one language is found in the others. The label and
 * caption tests pass a key, a language index and a HotspotStateOf callback that answers for the
 * root's state record. statesFrom builds such a callback from a map, and kNoStates has no answer
 * for any key. Two dungeon hotspots take their name from that answer, so their expected words
 * change with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/text/caption_names.h"
#include "game/text/hotspot_display_names.h"
#include "game/text/hotspot_names.h"

using game::captionName;
using game::HotspotNameTable;
using game::HotspotStateOf;
using game::labelWords;

namespace {

// Pairs a table with the name a failure is traced under. The table is held by reference, so the
// tests look at the game's own data and not at a copy.
struct NamedTable {
    const char* name;
    const HotspotNameTable& table;
};

// Five languages appear three times, with names, label phrases and caption names. English and
// Swedish appear once, with their names. A table left out of this list escapes the key and text
// checks below.
const NamedTable kAllTables[] = {
    {"English", game::kHotspotNamesEnglish},
    {"German", game::kHotspotNamesGerman},
    {"Spanish", game::kHotspotNamesSpanish},
    {"Swedish", game::kHotspotNamesSwedish},
    {"French", game::kHotspotNamesFrench},
    {"Portuguese", game::kHotspotNamesPortuguese},
    {"Polish", game::kHotspotNamesPolish},
    {"German labels", game::kHotspotLabelsGerman},
    {"Spanish labels", game::kHotspotLabelsSpanish},
    {"French labels", game::kHotspotLabelsFrench},
    {"Portuguese labels", game::kHotspotLabelsPortuguese},
    {"Polish labels", game::kHotspotLabelsPolish},
    {"German caption names", game::kHotspotCaptionNamesGerman},
    {"Spanish caption names", game::kHotspotCaptionNamesSpanish},
    {"French caption names", game::kHotspotCaptionNamesFrench},
    {"Portuguese caption names", game::kHotspotCaptionNamesPortuguese},
    {"Polish caption names", game::kHotspotCaptionNamesPolish},
};

// Sorting makes the comparison independent of the order in which a table lists its entries.
// Repeated keys are kept, so a table with one key twice yields a list that differs from the
// English one.
std::vector<std::string> keysOf(const HotspotNameTable& table) {
    std::vector<std::string> keys;
    for (const auto& entry : table) keys.emplace_back(entry.key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A root whose state record holds what the map says.
HotspotStateOf statesFrom(std::map<std::string, long long, std::less<>> states) {
    // The callback owns the map, which is moved into it, so it stays usable after the argument of
    // statesFrom is gone. A missing key gives nullopt, which is not the same answer as a stored 0.
    return [states = std::move(states)](std::string_view key) -> std::optional<long long> {
        // The map's std::less<> lets find take the string_view as it is, without building a string
        // for each question.
        const auto it = states.find(key);
        if (it == states.end()) return std::nullopt;
        return it->second;
    };
}

const HotspotStateOf kNoStates = statesFrom({});

// These are the indices the lookup functions take. The loop over shared names runs from kEnglish
// to kPolish, so those two have to stay the first and the last.
constexpr int kEnglish = 0, kGerman = 1, kSpanish = 2, kSwedish = 3, kFrench = 4, kPortuguese = 5,
              kPolish = 6;

}  // namespace

TEST(HotspotNameTables, EveryTableNamesTheSameHotspotsWithPlainTexts) {
    const std::vector<std::string> englishKeys = keysOf(game::kHotspotNamesEnglish);
    // The set drops repeats, so a doubled English key makes it smaller than kHotspotNameCount.
    // This has to hold first, because the English keys are what the other tables are measured by.
    EXPECT_EQ(std::set<std::string>(englishKeys.begin(), englishKeys.end()).size(), game::kHotspotNameCount)
        << "no key twice";
    for (const NamedTable& t : kAllTables) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(keysOf(t.table), englishKeys);
        for (const auto& [key, text] : t.table) {
            EXPECT_FALSE(text.empty()) << key;
            // The label and the caption put the text inside their markup.
            EXPECT_EQ(text.find_first_of("[]"), std::string_view::npos) << key;
            EXPECT_EQ(text.find("Vimble"), std::string_view::npos) << key;
            EXPECT_EQ(text.find("Entre"), std::string_view::npos) << key;
            // The text from its first non-blank character on has to be the whole text. " door"
            // would be cut to "door" and differ.
            EXPECT_EQ(text, std::string(text.substr(text.find_first_not_of(' '))))
                << key << ": no leading blank";
        }
    }
}

TEST(HotspotNameTables, EnglishNamesAreTheHotspotPartUnlessRenamed) {
    // The hotspot part with its underscores read as blanks, for every key not given a name of its own.
    int renamed = 0;
    for (const auto& [key, name] : game::kHotspotNamesEnglish) {
        // The search starts at index 3, behind "BG_", and so finds the underscore that ends the
        // room name. In "BG_CityPub_hot_sauce" that is index 10, which leaves "hot_sauce", and the
        // replacement below makes it "hot sauce".
        std::string part(key.substr(key.find('_', 3) + 1));
        std::replace(part.begin(), part.end(), '_', ' ');
        if (part != name) ++renamed;
    }
    // The exact count of English names that differ from their key. Giving a hotspot a name of its
    // own, or taking one away, changes it, so this number has to move together with the table.
    EXPECT_EQ(renamed, 74);
    EXPECT_EQ(game::findHotspotName(game::kHotspotNamesEnglish, "BG_CityPub_hot_sauce"), "hot sauce");
    EXPECT_EQ(game::findHotspotName(game::kHotspotNamesEnglish, "BG_CastleHallway_statue"), "statue");
}

TEST(HotspotNameTables, SharedNamesStayShared) {
    for (int language = kEnglish; language <= kPolish; ++language) {
        SCOPED_TRACE(language);
        // Names and label phrases are looked up separately, since agreement in one table says
        // nothing about the other.
        for (const auto* table : {&game::hotspotNamesFor(language), &game::hotspotLabelsFor(language)}) {
            // The first hotspot's text is the expected value for the others, so the test needs no
            // wording per language and a new translation passes as long as it is the same for all
            // of them.
            const auto dracula = game::findHotspotName(*table, "BG_CastleBedroom_dracula1");
            EXPECT_EQ(game::findHotspotName(*table, "BG_CastleBedroom_dracula2"), dracula);
            EXPECT_EQ(game::findHotspotName(*table, "BG_CastleBedroom_dracula3"), dracula);
            const auto passage = game::findHotspotName(*table, "BG_EndingBasement_Mysterious_Passageway0");
            for (const char* other :
                 {"BG_EndingBasement_Mysterious_Passageway1", "BG_EndingBasement_Mysterious_Passageway2",
                  "BG_EndingBasement_Mysterious_Passageway3"})
                EXPECT_EQ(game::findHotspotName(*table, other), passage);
        }
    }
}

TEST(HotspotLabel, EnglishWordsOfTwentyHotspots) {
    // The verb belongs to the hotspot and cannot be told from its name: franco gets "Talk to"
    // while intendent, whose name is George, gets "Go to". The vault is looked at, and the boss
    // fight targets are flown to.
    const std::pair<const char*, const char*> kCases[] = {
        {"BG_Tutorial_mirror", "Go to mirror"},
        {"BG_Tutorial_coffin", "Go to coffin"},
        {"BG_CastleDungeon_message", "Go to scribble on the wall"},
        {"BG_CastleBalcony_knight2", "Go to bowl"},
        {"BG_CastleBalcony_zombie", "Talk to zombie butler"},
        {"BG_CastleBalcony_fireflies", "Go to glowing insects"},
        {"BG_CastleBedroom_dracula3", "Talk to Dracula"},
        {"BG_CastleBedroom_franco", "Talk to Franco"},
        {"BG_CastleBedroom_walking_stick", "Go to walking stick"},
        {"BG_CastleGraalDoor_Security_Gate", "Look at vault"},
        {"BG_CastleGraalRoom_graal", "Go to the holy grail"},
        {"BG_CastleHallway_stonestatue", "Go to door"},
        {"BG_CastleStudy_cat", "Go to Slayer"},
        {"BG_CityDocks_postmaster", "Talk to postmaster"},
        {"BG_CityMuseum_intendent", "Go to George"},
        {"BG_CityPub_moving_crew", "Talk to Lucy"},
        {"BG_CitySecret_bosslady", "Talk to cultists"},
        {"BG_CityShop_shopkeeper1", "Talk to sausage salesman"},
        {"BG_EndingBossFight_Garg2", "Fly to gargoyle"},
        {"BG_EndingBossFight_Monster", "Fly to Poppy"},
    };
    for (const auto& [key, words] : kCases) EXPECT_EQ(labelWords(key, kEnglish, kNoStates), words) << key;
}

TEST(HotspotLabel, VerbsOnlyInEnglishAndSwedish) {
    struct Case {
        int language;
        const char* key;
        const char* words;
    };
    // English and Swedish put a verb in front of the bare name, "Gå till" and "spegel". The other
    // languages store whole phrases, because preposition and article depend on the noun: "Gehe zum
    // Spiegel" but "Gehe in die Schatzkammer". The last case differs from a real key only in its
    // small "t", so it shows that keys are matched with their case.
    const Case kCases[] = {
        {kSwedish, "BG_Tutorial_mirror", "Gå till spegel"},
        {kSwedish, "BG_CityPub_moving_crew", "Prata med Lucy"},
        {kSwedish, "BG_CastleGraalDoor_Security_Gate", "Titta på valv"},
        {kSwedish, "BG_EndingBossFight_Garg1", "Flyg till gargoyl"},
        {kGerman, "BG_Tutorial_mirror", "Gehe zum Spiegel"},
        {kGerman, "BG_CastleGraalDoor_Security_Gate", "Gehe in die Schatzkammer"},
        {kSpanish, "BG_Tutorial_mirror", "ir al espejo"},
        {kFrench, "BG_Tutorial_mirror", "aller au miroir"},
        {kPortuguese, "BG_Tutorial_mirror", "ir até o espelho"},
        {kPolish, "BG_Tutorial_mirror", "idź do lustra"},
        // No entry: a mysterious object in the language's own words, with the verb where verbs are added.
        {kEnglish, "BG_CastleStudy_zombie1", "Go to mysterious object"},
        {kSwedish, "BG_CastleStudy_zombie1", "Gå till mystiskt föremål"},
        {kGerman, "BG_CastleStudy_zombie1", "Gehe zum mysteriösen Gegenstand"},
        {kFrench, "BG_CastleStudy_zombie1", "aller à l’objet mystérieux"},
        {kPolish, "BG_CastleStudy_zombie1", "idź do tajemniczego przedmiotu"},
        {kEnglish, "BG_tutorial_mirror", "Go to mysterious object"},
    };
    for (const Case& c : kCases) EXPECT_EQ(labelWords(c.key, c.language, kNoStates), c.words) << c.key;
}

TEST(HotspotLabel, TheTwoDungeonHotspotsAreNamedByTheirStateAtEveryCall) {
    struct Case {
        const char* key;
        int language;
        long long state;
        // Optional, because at state 10 the hotspot has no label at all, while the caption still
        // gets a name.
        std::optional<std::string> label;
        std::string caption;
    };
    // State 1 picks the second name, and 0, 2 and 7 the first. The iron maiden is therefore a
    // piano roll at 1 only, and is the iron maiden again at 2.
    const Case kCases[] = {
        {"BG_CastleDungeon_ironLady", kEnglish, 0, "Go to iron maiden", "iron maiden"},
        {"BG_CastleDungeon_ironLady", kEnglish, 1, "Go to piano roll", "piano roll"},
        {"BG_CastleDungeon_ironLady", kEnglish, 2, "Go to iron maiden", "iron maiden"},
        {"BG_CastleDungeon_lever", kEnglish, 0, "Go to mysterious hole", "mysterious hole"},
        {"BG_CastleDungeon_lever", kEnglish, 1, "Go to lever", "lever"},
        {"BG_CastleDungeon_lever", kEnglish, 10, std::nullopt, "mysterious hole"},
        {"BG_CastleDungeon_ironLady", kSwedish, 1, "Gå till pianorulle", "pianorulle"},
        // Where the label table holds phrases, so do these names on the label; the caption takes them
        // in the form its sentence needs after the joining word.
        {"BG_CastleDungeon_ironLady", kFrench, 0, "aller à la vierge de fer", "la vierge de fer"},
        {"BG_CastleDungeon_lever", kPolish, 1, "idź do dźwigni", "dźwignią"},
        {"BG_CastleDungeon_ironLady", kGerman, 0, "Gehe zur eisernen Jungfrau", "eiserner Jungfrau"},
        {"BG_CastleDungeon_lever", kSpanish, 1, "ir a la palanca", "la palanca"},
        {"BG_CastleDungeon_ironLady", kPortuguese, 1, "ir até o rolo de pianola", "o rolo de pianola"},
        // A state the game never sets reads as the first name, never as a name left from before.
        {"BG_CastleDungeon_ironLady", kEnglish, 7, "Go to iron maiden", "iron maiden"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.key) + " in " + std::to_string(c.language) + " at " +
                     std::to_string(c.state));
        // The record holds a single entry, under the hotspot's full key. The cases with state 1
        // pass only if both functions ask for the state by that key.
        const HotspotStateOf states = statesFrom({{c.key, c.state}});
        EXPECT_EQ(labelWords(c.key, c.language, states), c.label);
        EXPECT_EQ(captionName(c.key, c.language, states), c.caption);
    }
    // The name follows the state from one call to the next.
    long long state = 0;
    // The callback reads the local variable by reference and ignores the key. Setting state to 1
    // below changes its answer without making a new callback, so a name remembered from the first
    // call would show up as a failure.
    const HotspotStateOf live = [&](std::string_view) -> std::optional<long long> { return state; };
    EXPECT_EQ(labelWords("BG_CastleDungeon_lever", kEnglish, live), "Go to mysterious hole");
    state = 1;
    EXPECT_EQ(labelWords("BG_CastleDungeon_lever", kEnglish, live), "Go to lever");
    // Without a state on the root, the starting names.
    EXPECT_EQ(labelWords("BG_CastleDungeon_lever", kEnglish, kNoStates), "Go to mysterious hole");
}

TEST(HotspotCaption, NamesInTheFormTheJoiningWordNeeds) {
    // Spanish, French and Portuguese caption names keep their article, as in "el espejo", while
    // the English and Swedish ones are bare. German and Polish names are inflected, so they differ
    // from the form in the label: "lustrem" here, "lustra" in "idź do lustra".
    const struct {
        int language;
        const char* key;
        const char* name;
    } kCases[] = {
        {kEnglish, "BG_Tutorial_mirror", "mirror"},
        {kSwedish, "BG_Tutorial_mirror", "spegel"},
        {kGerman, "BG_Tutorial_mirror", "Spiegel"},
        {kGerman, "BG_CastleBedroom_machine", "seltsamer Maschine"},  // "mit" takes the dative
        {kSpanish, "BG_Tutorial_mirror", "el espejo"},
        {kSpanish, "BG_CastleGraalDoor_Security_Gate", "la cámara acorazada"},
        {kFrench, "BG_Tutorial_plate", "l’assiette"},
        {kPortuguese, "BG_CastleHallway_zombielady1", "a criada zumbi"},
        {kPolish, "BG_Tutorial_mirror", "lustrem"},  // "z" takes the instrumental
        {kPolish, "BG_CityMuseum_intendent", "George'em"},
        // No entry: the mysterious object, in the form the joining word needs.
        {kEnglish, "BG_CastleStudy_zombie1", "mysterious object"},
        {kGerman, "BG_CastleStudy_zombie1", "mysteriösem Gegenstand"},
        {kSpanish, "BG_CastleStudy_zombie1", "el objeto misterioso"},
        {kSwedish, "BG_CastleStudy_zombie1", "mystiskt föremål"},
        {kFrench, "BG_CastleStudy_zombie1", "l’objet mystérieux"},
        {kPortuguese, "BG_CastleStudy_zombie1", "o objeto misterioso"},
        {kPolish, "BG_CastleStudy_zombie1", "tajemniczym przedmiotem"},
        // A language index from a damaged save reads as a language that exists.
        {42, "BG_Tutorial_mirror", "lustrem"},
        {-3, "BG_Tutorial_mirror", "mirror"},
    };
    // An index outside 0 to 6 ends at the nearer end of the range: 42 gives the Polish "lustrem"
    // and -3 the English "mirror".
    for (const auto& c : kCases)
        EXPECT_EQ(captionName(c.key, c.language, kNoStates), c.name) << c.key << " in " << c.language;
}
