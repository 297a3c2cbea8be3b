// The inventory caption: the tips when the inventory opens, the use, inspect and combining texts, the
// hotspot after the joining word, in English and German word for word.
#include "game/interaction/inventory_caption.h"

#include <gtest/gtest.h>

#include "game/text/caption_names.h"
#include "game/text/language.h"
#include "game/text/translations.h"
#include "speech_fixture.h"

namespace {

using engine::Variant;

// A real caption and a real Translations node under a stub root, whose state stands for the
// game's. The pointers are borrowed, since the tree owns the nodes through the root.
struct CaptionWorld {
    engine::SceneTree tree{9};
    gametest::StateRootStub* root;
    game::InventoryCaption* caption;
    speechtest::StubLabel* desktopLabel;
    game::Translations* texts;

    // The state is filled before the root joins the tree, so the caption starts in the chosen
    // language without a call to switchTo. Both first-time flags start true, as for a player who
    // has not yet seen the tips.
    explicit CaptionWorld(int language = game::kEnglish) {
        auto stub = std::make_unique<gametest::StateRootStub>();
        stub->state["languageSelected"] = language;
        stub->state["_is_mobile"] = false;
        stub->state["firstTap"] = true;
        stub->state["firstInspect"] = true;
        auto& buttons = stub->addChild<engine::Node>("GUI_Buttons");
        auto invText = std::make_unique<game::InventoryCaption>();
        // The tests run in the desktop form, so only this label is kept for reading; the phone
        // label is there but is not looked at.
        desktopLabel = &static_cast<speechtest::StubLabel&>(
            invText->addChild(std::make_unique<speechtest::StubLabel>("Label_noMobile")));
        invText->addChild(std::make_unique<speechtest::StubLabel>("Label"));
        caption = &static_cast<game::InventoryCaption&>(buttons.addChild(std::move(invText)));
        texts = &stub->addChild<game::Translations>();
        // Taken before the move, which hands over ownership but leaves the root where it is in
        // memory.
        root = stub.get();
        tree.root().addChild(std::move(stub));
    }

    // Mode 0 asks for a tip, 1 for the use text, 2 for inspect and 3 for combining the item with
    // the other one. The returned text is the caption's last one even while it is hidden, so
    // visibility has to be checked on its own.
    std::string show(Variant item, int mode, Variant other = Variant(0)) {
        caption->displayDialog(item, Variant(mode), other);
        return caption->shownText();
    }
    void switchTo(int language) {
        // The state comes first: sendTranslations is given no language, and the switch shows in
        // the next caption only after it has run.
        root->state["languageSelected"] = language;
        texts->sendTranslations();
    }
};

// The hold tip goes before the inspect tip: while firstTap is true it hides the other, and only
// with firstTap false does firstInspect count.
TEST(InventoryCaption, OpeningShowsTheHoldTipThenTheInspectTipThenNothing) {
    CaptionWorld w;
    EXPECT_FALSE(w.caption->isVisible());
    EXPECT_EQ(w.show(0, 0), "Tap and hold to reveal hotspots.");
    EXPECT_TRUE(w.caption->isVisible());
    EXPECT_EQ(w.desktopLabel->text, "Tap and hold to reveal hotspots.");
    w.root->state["firstTap"] = false;
    EXPECT_EQ(w.show(0, 0), "Drag objects to the bat for inspect.");
    w.root->state["firstInspect"] = false;
    // Hides the caption first, so that the next call proves mode 0 does not bring it back once
    // both tips are used up.
    w.caption->removeTextruta();
    EXPECT_EQ(w.show(0, 0), "Drag objects to the bat for inspect.");  // neither changed
    EXPECT_FALSE(w.caption->isVisible());                             // nor shown
}

// Each language's caption reads as a sentence of that language: the names take the case and the
// article that the caption's words need.
TEST(InventoryCaption, ReadsAsASentenceInEveryLanguage) {
    // The three captions use items 54, 55 and 56: the loaded crossbow, the unloaded one and the
    // stake. The crossbow appears as the thing used and as the second thing combined, which need
    // different forms in German and Polish.
    const struct {
        int language;
        const char* useOnMirror;  // the loaded crossbow dragged over the tutorial's mirror
        const char* combine;      // the stake held over the unloaded crossbow
        const char* inspect;      // the stake over the bat
    } cases[] = {
        {game::kEnglish, "Use loaded crossbow with mirror", "Combine wooden stake with unloaded crossbow",
         "Inspect wooden stake"},
        {game::kGerman, "Benutze geladene Armbrust mit Spiegel",
         "Holzpflock kombiniert mit ungeladener Armbrust", "Untersuche Holzpflock"},
        {game::kSpanish, "Usar la ballesta cargada con el espejo",
         "Combinar la estaca de madera con la ballesta descargada", "Examinar la estaca de madera"},
        {game::kSwedish, "Använd laddat armborst med spegel", "Kombinera träpåle med oladdat armborst",
         "Undersök träpåle"},
        {game::kFrench, "Utiliser l’arbalète chargée avec le miroir",
         "Combiner le pieu en bois avec l’arbalète déchargée", "Examiner le pieu en bois"},
        {game::kPortuguese, "Usar a besta carregada com o espelho",
         "Combinar a estaca de madeira com a besta descarregada", "Examinar a estaca de madeira"},
        {game::kPolish, "Użyj naładowanej kuszy z lustrem", "Połącz drewniany kołek z rozładowaną kuszą",
         "Zbadaj drewniany kołek"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        CaptionWorld w(c.language);
        w.show(54, 1);
        // The hotspot is not left before the next caption is asked for, so the combining text must
        // also come out free of the mirror's name.
        w.caption->showWith("BG_Tutorial_mirror");
        EXPECT_EQ(w.caption->shownText(), c.useOnMirror);
        EXPECT_EQ(w.show(56, 3, 55), c.combine);
        // The bar may hand items over as decimal text.
        EXPECT_EQ(w.show("56", 3, "55"), c.combine);
        // Read while combining is still the last caption shown, before the inspect call below.
        EXPECT_EQ(w.caption->page, game::kCaptionCombine);
        EXPECT_EQ(w.show(56, 2), c.inspect);
    }
}

// One item needs several forms. German item 67 is "zerbrochenen Stab" after "Benutze" but
// "Zerbrochener Stab", with a capital, when it opens the combining caption. In Polish, using and
// inspecting also call for different cases, so a single name per item would not do.
TEST(InventoryCaption, InflectedNamesFollowTheirWordsInGermanAndPolish) {
    const struct {
        int language;
        int item, mode, other;
        const char* text;
    } cases[] = {
        {game::kGerman, 67, 1, 0, "Benutze zerbrochenen Stab"},
        {game::kGerman, 102, 2, 0, "Untersuche extrascharfen Hotdog"},
        {game::kGerman, 67, 3, 58, "Zerbrochener Stab kombiniert mit leerem Fischglas"},
        {game::kPolish, 68, 1, 0, "Użyj naprawionego kostura"},
        {game::kPolish, 76, 2, 0, "Zbadaj szczura zombie"},
        {game::kPolish, 101, 3, 83, "Połącz hot doga z ostrym sosem"},
    };
    for (const auto& c : cases) {
        CaptionWorld w(c.language);
        EXPECT_EQ(w.show(c.item, c.mode, c.other), c.text);
    }
    // Every item has every form in both languages.
    for (const int language : {game::kGerman, game::kPolish})
        for (int item = game::kFirstItem; item <= game::kLastItem; ++item)
            for (const auto place : {game::CaptionPlace::Used, game::CaptionPlace::Inspected,
                                     game::CaptionPlace::Combined, game::CaptionPlace::CombinedWith})
                EXPECT_FALSE(game::captionItemName(item, language, place).empty()) << language << " " << item;
}

TEST(InventoryCaption, OverAHotspotTheJoiningWordAndItsNameFollowTheBaseText) {
    // The hotspot's id is one the game has no name for, so each language falls back to its
    // "mysterious object", in the case its joining word asks for.
    const struct {
        int language;
        const char* over;
        const char* back;
    } cases[] = {
        {game::kEnglish, "Use wooden stake with mysterious object", "Use wooden stake"},
        {game::kGerman, "Benutze Holzpflock mit mysteriösem Gegenstand", "Benutze Holzpflock"},
        {game::kPolish, "Użyj drewnianego kołka z tajemniczym przedmiotem", "Użyj drewnianego kołka"},
    };
    for (const auto& c : cases) {
        CaptionWorld w(c.language);
        w.show(56, 1);
        w.caption->showWith("BG_Nowhere_nothing");
        EXPECT_EQ(w.caption->shownText(), c.over);
        w.caption->showWith("BG_Nowhere_nothing");  // every frame over the hotspot: the same text
        EXPECT_EQ(w.caption->shownText(), c.over);
        // The caption keeps the id of the hotspot it is over, not the name shown for it.
        EXPECT_EQ(w.caption->sentUniqueObject, "BG_Nowhere_nothing");
        // Takes off the joining word and the name and leaves the base text, so the item can be
        // moved on to another hotspot.
        w.caption->removeWith();
        EXPECT_EQ(w.caption->shownText(), c.back);
    }
}

// The name depends on the state kept under the hotspot's own id: with the lever at 0 it is a
// "mysterious hole". The mirror has no state set here and is still named.
TEST(InventoryCaption, AHotspotIsNamedByItsBareNameInItsCurrentState) {
    CaptionWorld english;
    english.show(56, 1);
    english.caption->showWith("BG_Tutorial_mirror");
    EXPECT_EQ(english.caption->shownText(), "Use wooden stake with mirror");
    english.root->state["BG_CastleDungeon_lever"] = 0;
    // Goes straight from the mirror to the lever without removeWith: the new name takes the place
    // of the old one and is not added behind it.
    english.caption->showWith("BG_CastleDungeon_lever");
    EXPECT_EQ(english.caption->shownText(), "Use wooden stake with mysterious hole");

    CaptionWorld german(game::kGerman);
    german.show(56, 1);
    german.caption->showWith("BG_Tutorial_mirror");
    EXPECT_EQ(german.caption->shownText(), "Benutze Holzpflock mit Spiegel");
    // A bare name after the joining word, never the label's phrase with its verb.
    german.root->state["BG_CastleDungeon_ironLady"] = 1.0;
    german.caption->showWith("BG_CastleDungeon_ironLady");
    EXPECT_EQ(german.caption->shownText(), "Benutze Holzpflock mit Notenrolle");
}

TEST(InventoryCaption, DraggingOutShowsTheUseTextOfTheLastItemAndAnUnknownModeTheLastText) {
    CaptionWorld w;
    w.show(56, 2);
    // The item is handed over as decimal text. displayDragOut takes no arguments and builds the
    // use text from this field, though the last caption was an inspect text.
    w.caption->grabNR = "56";
    w.caption->displayDragOut();
    EXPECT_EQ(w.caption->shownText(), "Use wooden stake");
    w.caption->removeTextruta();
    // Mode 7 is unknown, so item 90 is ignored and the last text stays. Unlike mode 0 with its
    // tips used up, the call does show the caption again.
    EXPECT_EQ(w.show(90, 7), "Use wooden stake");
    EXPECT_TRUE(w.caption->isVisible());
}

TEST(InventoryCaption, EachLanguageJoinsWithItsOwnWord) {
    // In the order of the language numbers, from English at 0 to Polish at 6; a new language needs
    // its word here, or the loop reads past the end. The blanks on both sides are part of the
    // word, because the base text and the name are joined to it directly.
    const char* words[] = {" with ", " mit ", " con ", " med ", " avec ", " com ", " z "};
    for (int language = 0; language < game::kLanguageCount; ++language)
        EXPECT_EQ(game::captionJoiningWord(language), words[language]);
}

// Switches twice in one world, so a caption that kept the names or words of an earlier language
// would be caught. The last step combines two items, which draws the caption's words, both names
// and the joining word from the new language.
TEST(InventoryCaption, AfterASwitchTheNextCaptionIsInTheNewLanguage) {
    CaptionWorld w;
    EXPECT_EQ(w.show(103, 1), "Use fishing rod");
    w.switchTo(game::kPolish);
    EXPECT_EQ(w.show(105, 1), "Użyj wędki");
    w.switchTo(game::kFrench);
    EXPECT_EQ(w.show(56, 3, 55), "Combiner le pieu en bois avec l’arbalète déchargée");
}

}  // namespace
