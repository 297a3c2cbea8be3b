// The inventory caption: the tips when the inventory opens, the use, inspect and combining texts, the
// hotspot after the joining word, in English and German word for word.
#include "game/interaction/inventory_caption.h"

#include <gtest/gtest.h>

#include "game/text/language.h"
#include "game/text/translations.h"
#include "speech_fixture.h"

namespace {

using engine::Variant;

struct CaptionWorld {
    engine::SceneTree tree{9};
    gametest::StateRootStub* root;
    game::InventoryCaption* caption;
    speechtest::StubLabel* desktopLabel;
    game::Translations* texts;

    explicit CaptionWorld(int language = game::kEnglish) {
        auto stub = std::make_unique<gametest::StateRootStub>();
        stub->state["languageSelected"] = language;
        stub->state["_is_mobile"] = false;
        stub->state["firstTap"] = true;
        stub->state["firstInspect"] = true;
        auto& buttons = stub->addChild<engine::Node>("GUI_Buttons");
        auto invText = std::make_unique<game::InventoryCaption>();
        desktopLabel = &static_cast<speechtest::StubLabel&>(
            invText->addChild(std::make_unique<speechtest::StubLabel>("Label_noMobile")));
        invText->addChild(std::make_unique<speechtest::StubLabel>("Label"));
        caption = &static_cast<game::InventoryCaption&>(buttons.addChild(std::move(invText)));
        texts = &stub->addChild<game::Translations>();
        root = stub.get();
        tree.root().addChild(std::move(stub));
    }

    std::string show(Variant item, int mode, Variant other = Variant(0)) {
        caption->displayDialog(item, Variant(mode), other);
        return caption->shownText();
    }
    void switchTo(int language) {
        root->state["languageSelected"] = language;
        texts->sendTranslations();
    }
};

TEST(InventoryCaption, OpeningShowsTheHoldTipThenTheInspectTipThenNothing) {
    CaptionWorld w;
    EXPECT_FALSE(w.caption->isVisible());
    EXPECT_EQ(w.show(0, 0), "Tap and hold to reveal hotspots.");
    EXPECT_TRUE(w.caption->isVisible());
    EXPECT_EQ(w.desktopLabel->text, "Tap and hold to reveal hotspots.");
    w.root->state["firstTap"] = false;
    EXPECT_EQ(w.show(0, 0), "Drag objects to the bat for inspect.");
    w.root->state["firstInspect"] = false;
    w.caption->removeTextruta();
    EXPECT_EQ(w.show(0, 0), "Drag objects to the bat for inspect.");  // neither changed
    EXPECT_FALSE(w.caption->isVisible());                             // nor shown
}

TEST(InventoryCaption, UseInspectAndCombineInEnglishAndGerman) {
    const struct {
        int language;
        const char* use;
        const char* inspect;
        const char* combine;
    } cases[] = {
        {game::kEnglish, "Use wooden stake", "Inspect wooden stake",
         "Combine wooden stake with unloaded crossbow"},
        {game::kGerman, "Benutze Holzpflock", "Untersuche Holzpflock",
         "Holzpflock kombiniert mit ungeladene Armbrust"},
    };
    for (const auto& c : cases) {
        CaptionWorld w(c.language);
        EXPECT_EQ(w.show(56, 1), c.use);
        EXPECT_EQ(w.show(56, 2), c.inspect);
        EXPECT_EQ(w.show(56, 3, 55), c.combine);
        // The bar may hand items over as decimal text.
        EXPECT_EQ(w.show("56", 3, "55"), c.combine);
        EXPECT_EQ(w.caption->page, game::kCaptionCombine);
    }
}

TEST(InventoryCaption, OverAHotspotTheJoiningWordAndItsNameFollowTheBaseText) {
    const struct {
        int language;
        const char* over;
        const char* back;
    } cases[] = {
        {game::kEnglish, "Use wooden stake with mysterious object", "Use wooden stake"},
        {game::kGerman, "Benutze Holzpflock mit mysterious object", "Benutze Holzpflock"},
        {game::kPolish, "Użyj drewniany kołek z mysterious object", "Użyj drewniany kołek"},
    };
    for (const auto& c : cases) {
        CaptionWorld w(c.language);
        w.show(56, 1);
        w.caption->showWith("BG_Nowhere_nothing");
        EXPECT_EQ(w.caption->shownText(), c.over);
        w.caption->showWith("BG_Nowhere_nothing");  // every frame over the hotspot: the same text
        EXPECT_EQ(w.caption->shownText(), c.over);
        EXPECT_EQ(w.caption->sentUniqueObject, "BG_Nowhere_nothing");
        w.caption->removeWith();
        EXPECT_EQ(w.caption->shownText(), c.back);
    }
}

TEST(InventoryCaption, AHotspotIsNamedByItsBareNameInItsCurrentState) {
    CaptionWorld english;
    english.show(56, 1);
    english.caption->showWith("BG_Tutorial_mirror");
    EXPECT_EQ(english.caption->shownText(), "Use wooden stake with mirror");
    english.root->state["BG_CastleDungeon_lever"] = 0;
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
    w.caption->grabNR = "56";
    w.caption->displayDragOut();
    EXPECT_EQ(w.caption->shownText(), "Use wooden stake");
    w.caption->removeTextruta();
    EXPECT_EQ(w.show(90, 7), "Use wooden stake");
    EXPECT_TRUE(w.caption->isVisible());
}

TEST(InventoryCaption, EachLanguageJoinsWithItsOwnWord) {
    const char* words[] = {" with ", " mit ", " con ", " med ", " avec ", " com ", " z "};
    for (int language = 0; language < game::kLanguageCount; ++language)
        EXPECT_EQ(game::captionJoiningWord(language), words[language]);
}

TEST(InventoryCaption, AfterASwitchTheNextCaptionIsInTheNewLanguage) {
    CaptionWorld w;
    EXPECT_EQ(w.show(103, 1), "Use fishing rod");
    w.switchTo(game::kPolish);
    EXPECT_EQ(w.show(105, 1), "Użyj wędka");
    w.switchTo(game::kFrench);
    EXPECT_EQ(w.show(56, 3, 55), "Combiner le pieu en bois avec l’arbalète déchargée");
}

}  // namespace
