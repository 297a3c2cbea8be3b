// Each language names a thing by one word, the word its dialogue uses: a hint that calls the wizard's
// staff a walking stick, or the shop's hanger the theatre's hook, sends the player to the wrong thing.
// The glossaries below are the translators' reference. A text is held to a glossary entry when its
// English counterpart names the thing: it must then use the entry's word and none of its look-alikes.
// Entries without an English word hold for every text of the language.
//
// The texts held to them: every hint title, hint and solution, every hotspot name and label phrase,
// the names the two state-named hotspots take, and every item name with its caption forms.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/text/caption_names.h"
#include "game/text/hint_texts.h"
#include "game/text/hotspot_display_names.h"
#include "game/text/hotspot_names.h"
#include "game/text/item_texts.h"
#include "game/text/language.h"

namespace {

// One naming rule, applied by expectFollows. The German staff entry, for example, takes effect
// when the English says "staff": the text must then contain "Stab" and neither "Spazierstock" nor
// "Stock". With an empty word list, only the look-alikes are checked.
struct Term {
    // Words of the English text that name the thing, matched as whole words (a plural "s" allowed);
    // none: the entry holds for every text of the language.
    std::vector<std::string_view> english;
    // The language's word: one of these must stand in the text (stems, to allow for inflection).
    std::vector<std::string_view> word;
    // Words for other things, or wrong words, that must not stand in the text.
    std::vector<std::string_view> lookAlikes;
};

using Glossary = std::vector<Term>;

// clang-format off
const Glossary kGerman{
    {{"staff"}, {"Stab"}, {"Spazierstock", "Stock"}},
    {{"walking stick"}, {"Spazierstock"}, {"Stab"}},
    {{"hanger"}, {"Kleiderbügel"}, {"Haken"}},
    {{"dungeon"}, {"Verlies"}, {"Kerker"}},
    {{"vault"}, {"Schatzkammer"}, {"Tresor"}},
    {{"hallway"}, {"Halle"}, {"Flur", "Korridor"}},
    {{"bowl"}, {"Schale"}, {"Schüssel"}},
    {{"boar head"}, {"Keilerkopf"}, {"Wildschwein"}},
    {{"doorkeeper"}, {"Pförtnerin"}, {"Türsteher", "Pförtner "}},
    {{"fishbowl"}, {"Fischglas"}, {"Goldfischglas"}},
    {{"tar"}, {"Teer"}, {}},
    {{"hideout"}, {"Versteck"}, {"Unterschlupf"}},
    {{"iron maiden"}, {"Jungfrau"}, {"Dame"}},
    {{"skeleton key"}, {"Skelettschlüssel"}, {"Dietrich"}},
    {{"ankh"}, {"Anch"}, {"Ankh"}},
    {{"pub"}, {"Kneipe"}, {"Pub", "Wirtshaus"}},
    {{"piano roll"}, {"Notenrolle"}, {"Pianorolle"}},
    {{"zombie maid", "maid"}, {"Dienstmädchen"}, {"Zombiemädchen"}},
    {{"password"}, {"Parole"}, {"Passwort"}},
    {{"sausage salesman"}, {"Wurstverkäufer"}, {"Würstchenverkäufer"}},
    {{"lockbox"}, {"Kassette"}, {"Schatulle"}},
    {{}, {}, {"Goldfischglas", "Tresor", "Passwort", "Pianorolle", "Zombiemädchen", "eisernen Dame"}},
};

// Staff and walking stick mirror each other: the word of one is the look-alike of the other, so
// swapping them fails both ways. The space in "bar " limits the match to the end of a word, so
// "barco" is let through.
const Glossary kSpanish{
    {{"staff"}, {"báculo"}, {"bastón"}},
    {{"walking stick"}, {"bastón"}, {"báculo"}},
    {{"hanger"}, {"percha"}, {"gancho"}},
    {{"dungeon"}, {"mazmorra"}, {"calabozo"}},
    {{"vault"}, {"cámara acorazada"}, {"bóveda"}},
    {{"hallway"}, {"pasillo"}, {"vestíbulo"}},
    {{"bowl"}, {"cuenco"}, {"tazón"}},
    {{"boar head"}, {"cabeza de jabalí"}, {}},
    {{"cat"}, {"gata"}, {"gato"}},
    {{"doorkeeper"}, {"portera"}, {"portero"}},
    {{"fishbowl"}, {"pecera"}, {}},
    {{"tar"}, {"alquitrán"}, {"brea"}},
    {{"hideout"}, {"escondite"}, {"guarida"}},
    {{"iron maiden"}, {"doncella de hierro"}, {"dama de hierro"}},
    {{"zombie maid", "maid"}, {"criada"}, {"sirvienta", "doncella zombi"}},
    {{"skeleton key"}, {"llave esqueleto"}, {"ganzúa"}},
    {{"ankh"}, {"anj"}, {"ankh"}},
    {{"pub"}, {"taberna"}, {"bar ", "pub"}},
    {{"lockbox"}, {"caja fuerte"}, {"cofre"}},
    {{"piano roll"}, {"rollo de piano"}, {"pianola"}},
    {{"docks"}, {"puerto"}, {"muelle"}},
    {{"spiked mace"}, {"maza de pinchos"}, {"maza con pinchos"}},
};

// Entries can overlap. "broken staff" also names "staff", so both entries apply: "trasig stav"
// meets both, while "bruten stav" meets the staff entry and fails the other. Stems such as "tjär"
// cover "tjära" and "tjäran".
const Glossary kSwedish{
    {{"staff"}, {"stav"}, {"käpp"}},
    {{"broken staff"}, {"trasig stav", "trasiga stav"}, {"bruten stav", "brutna stav"}},
    {{"walking stick"}, {"käpp"}, {"stav"}},
    {{"hanger"}, {"galge"}, {"krok"}},
    {{"dungeon"}, {"fängelsehål"}, {"källare"}},
    {{"vault"}, {"valv"}, {}},
    {{"hallway"}, {"hall"}, {"korridor"}},
    {{"bowl"}, {"skål"}, {}},
    {{"boar head"}, {"vildsvinshuvud"}, {}},
    {{"fishbowl"}, {"fiskskål"}, {}},
    {{"tar"}, {"tjär"}, {}},
    {{"hideout"}, {"gömställe"}, {}},
    {{"iron maiden"}, {"järnjungfru"}, {}},
    {{"skeleton key"}, {"skelettnyckel"}, {"dyrk"}},
    {{"ankh"}, {"ankh"}, {}},
    {{"pub"}, {"pub"}, {"krog"}},
    {{"grail"}, {"Graal"}, {"gral"}},
    {{"pierced piano roll"}, {"hålslag"}, {"hålad"}},
    {{"fancy wig", "black fancy wig"}, {"flott"}, {"fin svart", "fina svarta"}},
};

// The spaces around " bon " keep "bonbon" and "bonne" from being caught. "ânkh" does not contain
// "ankh", because its first letter is a different byte sequence. The last entry has no English
// word, so a straight apostrophe in any French text fails.
const Glossary kFrench{
    {{"dungeon"}, {"cachot"}, {"donjon"}},
    {{"staff"}, {"bâton"}, {"canne"}},
    {{"broken staff"}, {"bâton brisé"}, {"bâton cassé"}},
    {{"walking stick"}, {"canne"}, {"bâton"}},
    {{"wizard"}, {"magicien"}, {"sorcier", "mage "}},
    {{"hanger"}, {"cintre"}, {"crochet"}},
    {{"bowl"}, {"bol"}, {"coupe"}},
    {{"boar head"}, {"tête de sanglier"}, {"hure"}},
    {{"vault"}, {"chambre forte"}, {"coffre-fort"}},
    {{"hallway"}, {"couloir"}, {"corridor"}},
    {{"fishbowl"}, {"bocal"}, {}},
    {{"tar"}, {"goudron"}, {}},
    {{"hideout"}, {"repaire"}, {"cachette"}},
    {{"iron maiden"}, {"vierge de fer"}, {"le vierge", "du vierge"}},
    {{"skeleton key"}, {"clé squelette"}, {"passe-partout"}},
    {{"ankh"}, {"ânkh"}, {"ankh"}},
    {{"pub"}, {"pub"}, {"taverne"}},
    {{"doorkeeper"}, {"portière"}, {"portier "}},
    {{"piano roll"}, {"rouleau de piano"}, {"rouleau perforé"}},
    {{"hook"}, {"crochet"}, {"hameçon"}},
    {{"coupon"}, {"coupon"}, {" bon "}},
    {{"fancy wig"}, {"chic"}, {"élégant"}},
    {{"sailcloth"}, {"toile à voile"}, {"toile de voile"}},
    // Apostrophes are typographic, as in the dialogue; labels all say "aller à", as "parler à".
    {{}, {}, {"donjon", "'", "allez "}},
};

// The trailing space in "rolo de piano " matters: without it the look-alike would be found inside
// "rolo de pianola", the very word the entry asks for.
const Glossary kPortuguese{
    {{"iron maiden"}, {"donzela de ferro"}, {"ferropio", "dama de ferro"}},
    {{"piano roll"}, {"rolo de pianola"}, {"rolo de piano "}},
    {{"fishbowl"}, {"aquário de viagem"}, {"aquário redondo"}},
    {{"balcony"}, {"sacada"}, {"varanda"}},
    {{"cat"}, {"gata"}, {"gato"}},
    {{"skeleton key"}, {"chave-caveira"}, {"chave mestra", "chave-mestra", "chave esqueleto"}},
    {{"hook"}, {"anzol"}, {"gancho"}},
    {{"pub"}, {"taverna"}, {"bar ", "pub"}},
    {{"staff"}, {"cajado"}, {"bengala"}},
    {{"walking stick"}, {"bengala"}, {"cajado"}},
    {{"hanger"}, {"cabide"}, {"gancho", "anzol"}},
    {{"dungeon"}, {"masmorra"}, {"calabouço"}},
    {{"vault"}, {"cofre"}, {}},
    {{"hallway"}, {"corredor"}, {}},
    {{"bowl"}, {"tigela"}, {}},
    {{"boar head"}, {"cabeça de javali"}, {}},
    {{"tar"}, {"piche"}, {"alcatrão"}},
    {{"hideout"}, {"esconderijo"}, {}},
    {{"ankh"}, {"ankh"}, {}},
    {{"doorkeeper"}, {"porteira"}, {"porteiro"}},
    {{"zombie maid", "maid"}, {"criada"}, {"empregada"}},
    {{"spiked mace"}, {"maça cravejada"}, {"com espinhos"}},
    {{"lockbox"}, {"caixa-forte"}, {"caixa trancada"}},
    {{}, {}, {"ferropio", "aquário redondo", "varanda"}},
};

// Nouns change their endings by case, so the required words are mostly stems: "lask" accepts
// "laska" and "laskę". Look-alikes are often spelled out form by form, which keeps them clear of
// the right word: "kot " and "kota" do not occur in "kotka", where the stem "kot" would.
const Glossary kPolish{
    {{"staff"}, {"kostur"}, {"laska", "laskę", "laski", "laską", "lasce"}},
    {{"walking stick"}, {"lask"}, {"kostur"}},
    {{"fishbowl"}, {"kul"}, {"kuliste", "kulistego", "kulistym"}},
    {{"ankh"}, {"ankh"}, {"anch"}},
    {{"hanger"}, {"wieszak"}, {"hak ", "haka", "haku", "hakiem"}},
    {{"cat"}, {"kotk"}, {"kot ", "kota", "kotem", "kotu"}},
    {{"skeleton key"}, {"z czaszką"}, {"wytrych"}},
    {{"moon key"}, {"księżycow"}, {"klucz księżyca", "klucza księżyca"}},
    {{"spiked mace"}, {"maczug"}, {"buzdygan"}},
    {{"butler"}, {"kamerdyner"}, {"lokaj"}},
    {{"doorkeeper"}, {"dźwiern"}, {"strażnik", "odźwierny", "odźwiernego"}},
    {{"dungeon"}, {"loch"}, {"piwnic"}},
    {{"vault"}, {"skarb"}, {}},
    {{"hallway"}, {"korytarz"}, {}},
    {{"bowl"}, {"mis"}, {}},
    {{"boar head"}, {"łeb dzika", "łba dzika", "łbem dzika"}, {"głowa dzika", "głowę dzika"}},
    {{"tar"}, {"smoł"}, {}},
    {{"hideout"}, {"kryjów"}, {}},
    {{"Dracula"}, {"Dracul"}, {"Drakul"}},
    {{"sun key"}, {"słoneczn"}, {"klucz słońca", "klucza słońca"}},
    {{"iron maiden"}, {"żelazn"}, {}},
    {{"re-animator"}, {"reanimator"}, {"ożywiacz"}},
    {{"bird cage"}, {"dla ptaków"}, {"dla ptaka"}},
};
// clang-format on

char lowerAscii(char c) {
    // Changes A to Z only. The bytes of accented letters lie outside that range and pass
    // unchanged, so "Ż" and "ż" stay different: a glossary word with an accented letter matches
    // only in the case it is written in.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

// Finds the word anywhere, even inside a longer one, which is what lets stems work. Where a longer
// word must pass, the glossary entry ends in a space: "Pförtner " is not found in "Pförtnerin". An
// empty word would be found in every text, so entries must not hold one.
bool contains(std::string_view text, std::string_view word) {
    return lowered(text).find(lowered(word)) != std::string::npos;
}

// The hyphen counts as a letter, so a hyphenated compound is one word: "cat-like" does not name
// the cat. An apostrophe does not count, so "maid's" still names the maid.
bool isLetter(char c) {
    const char l = lowerAscii(c);
    return (l >= 'a' && l <= 'z') || l == '-';
}

// A whole word of the English text; "bowl" is found in "bowls" but not in "fishbowl".
bool namesInEnglish(std::string_view english, std::string_view word) {
    const std::string text = lowered(english);
    const std::string w = lowered(word);
    // A rejected hit doesn't end the search. In "fishbowl, bowl" the hit at 4 follows an "h" and
    // is refused; the next, at 10, follows a space and runs to the end of the text, so the word is
    // found.
    for (std::size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
        const bool startsWord = at == 0 || !isLetter(text[at - 1]);
        std::size_t end = at + w.size();
        // Skips one plural "s" before looking at what follows: "bowls" ends there and counts,
        // while in "catsup" the "u" after the "s" rules out "cat".
        if (end < text.size() && text[end] == 's') ++end;
        const bool endsWord = end == text.size() || !isLetter(text[end]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

// A text beside the English one that decides which entries apply to it; where is the label printed
// on failure. The strings are copies, so they outlive the locals they are built from.
struct TextPair {
    std::string where;
    std::string english;
    std::string text;
};

// Gathers all the texts to check for one language. English sets the loops: the language's own
// tables are read by the English index or key, so a gap in them shows up as a missing translation
// rather than being passed over.
std::vector<TextPair> textsOf(int language) {
    std::vector<TextPair> pairs;
    const game::HintTable& english = game::hintTableFor(game::kEnglish);
    const game::HintTable& hints = game::hintTableFor(language);
    for (std::size_t i = 0; i < game::kHintObjectiveCount; ++i) {
        const std::string objective = "hint " + std::to_string(i);
        pairs.push_back({objective + " title", std::string(english[i].title), std::string(hints[i].title)});
        // The English step count also indexes the other language's steps, so each objective needs
        // at least as many steps there as in English.
        for (std::size_t s = 0; s < english[i].steps.size(); ++s) {
            // Steps are numbered from 1 but objectives from 0: the third step of the objective at
            // index 2 is labelled "hint 2/3".
            const std::string at = objective + "/" + std::to_string(s + 1);
            pairs.push_back(
                {at + " hint", std::string(english[i].steps[s].hint), std::string(hints[i].steps[s].hint)});
            pairs.push_back({at + " solution", std::string(english[i].steps[s].solution),
                             std::string(hints[i].steps[s].solution)});
        }
    }
    const game::HotspotNameTable& englishNames = game::kHotspotNamesEnglish;
    const game::HotspotNameTable& names = game::hotspotNamesFor(language);
    const game::HotspotNameTable& labels = game::hotspotLabelsFor(language);
    for (std::size_t i = 0; i < englishNames.size(); ++i) {
        const std::string_view key = englishNames[i].key;
        const std::string_view englishName = englishNames[i].text;
        // Looked up by key, so the order of the tables may differ. A key that isn't found gives an
        // empty text, which fails as soon as the English name calls for a glossary word.
        pairs.push_back({"name " + std::string(key), std::string(englishName),
                         std::string(game::findHotspotName(names, key).value_or(""))});
        pairs.push_back({"label " + std::string(key), std::string(englishName),
                         std::string(game::findHotspotName(labels, key).value_or(""))});
        pairs.push_back(
            {"caption " + std::string(key), std::string(englishName), game::captionName(key, language, {})});
    }
    // These two hotspots change their name with the state, so each is taken in states 0 and 1.
    for (const std::string_view key : {game::kIronMaidenKey, game::kLeverHoleKey}) {
        for (const long long state : {0LL, 1LL}) {
            // Answers with the same state whatever name it is asked for, so the test needs no
            // story record.
            const game::HotspotStateOf at = [state](std::string_view) { return state; };
            const std::string where = std::string(key) + " in state " + std::to_string(state);
            // The English name is taken in the same state, so the entries applied are those for
            // what the hotspot is called at that moment.
            const std::string inEnglish = game::captionName(key, game::kEnglish, at);
            pairs.push_back({"label " + where, inEnglish, game::labelName(key, language, at).value_or("")});
            pairs.push_back({"caption " + where, inEnglish, game::captionName(key, language, at)});
        }
    }
    const game::ItemNameTable& englishItems = game::itemNamesFor(game::kEnglish);
    const game::ItemNameTable& items = game::itemNamesFor(language);
    for (std::size_t i = 0; i < game::kItemCount; ++i) {
        // The name tables are indexed from 0, while captionItemName takes the item's number, which
        // starts at kFirstItem.
        const long long item = static_cast<long long>(i) + game::kFirstItem;
        const std::string where = "item " + std::to_string(item);
        pairs.push_back({where, std::string(englishItems[i]), std::string(items[i])});
        // A language may inflect the name differently in each place, so every form is checked,
        // always against the plain English name.
        for (const auto place : {game::CaptionPlace::Used, game::CaptionPlace::Inspected,
                                 game::CaptionPlace::Combined, game::CaptionPlace::CombinedWith})
            pairs.push_back({where + " in the caption", std::string(englishItems[i]),
                             std::string(game::captionItemName(item, language, place))});
    }
    return pairs;
}

// Checks every text against every entry and reports all breaches in one run. For a German text
// whose English says "walking stick", the staff entry stays out and "Spazierstock" is required.
// Were the English to name both staff and walking stick, both entries would apply and no text
// could pass, since each bans the word the other requires.
void expectFollows(const Glossary& glossary, int language) {
    for (const TextPair& pair : textsOf(language)) {
        for (const Term& term : glossary) {
            // Starts true for an entry without English words, which therefore applies to every
            // text.
            bool named = term.english.empty();
            // One match is enough, so "zombie maid" and plain "maid" share an entry.
            for (std::string_view word : term.english) named = named || namesInEnglish(pair.english, word);
            if (!named) continue;
            // An entry that only bans words has nothing to look for; without this test it would
            // fail every text.
            if (!term.word.empty()) {
                bool uses = false;
                for (std::string_view word : term.word) uses = uses || contains(pair.text, word);
                EXPECT_TRUE(uses) << pair.where << " should say \"" << term.word.front()
                                  << "\": " << pair.text;
            }
            // Look-alikes are refused even when the right word is there too, so a text can't use
            // both names for one thing.
            for (std::string_view lookAlike : term.lookAlikes)
                EXPECT_FALSE(contains(pair.text, lookAlike))
                    << pair.where << " says \"" << lookAlike << "\": " << pair.text;
        }
    }
}

}  // namespace

// The language tests rest on this matcher. If it found too little, entries would silently not
// apply and wrong texts would pass; if it found too much, texts would be held to words for things
// they don't mention.
TEST(TextGlossary, EnglishWordsAreMatchedAsWholeWords) {
    EXPECT_TRUE(namesInEnglish("Put the crown in the left knight's bowl.", "bowl"));
    // Only the plural form occurs here, so this passes through the skipped "s".
    EXPECT_TRUE(namesInEnglish("halten leere bowls", "bowl"));
    EXPECT_FALSE(namesInEnglish("Use the fishbowl on the aquarium", "bowl"));
    // The hit at the start of the text is a good word start; it is the "c" after "cat" that
    // refuses it.
    EXPECT_FALSE(namesInEnglish("catch Zara", "cat"));
    EXPECT_TRUE(namesInEnglish("The cat in the study", "cat"));
}

// Each glossary must be passed with its own language number, as nothing in expectFollows ties the
// two together. One test per language keeps a failure in one from hiding among the others.
TEST(TextGlossary, GermanTextsFollowTheGlossary) {
    expectFollows(kGerman, game::kGerman);
}
TEST(TextGlossary, SpanishTextsFollowTheGlossary) {
    expectFollows(kSpanish, game::kSpanish);
}
TEST(TextGlossary, SwedishTextsFollowTheGlossary) {
    expectFollows(kSwedish, game::kSwedish);
}
TEST(TextGlossary, FrenchTextsFollowTheGlossary) {
    expectFollows(kFrench, game::kFrench);
}
TEST(TextGlossary, PortugueseTextsFollowTheGlossary) {
    expectFollows(kPortuguese, game::kPortuguese);
}
TEST(TextGlossary, PolishTextsFollowTheGlossary) {
    expectFollows(kPolish, game::kPolish);
}
