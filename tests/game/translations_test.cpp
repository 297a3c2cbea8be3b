// The language switch: which language a stored index means, what each receiver is handed and in which
// order the texts that stand are refilled, and what leaving the language page does.
#include "game/text/translations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "game/interaction/speech_frame.h"
#include "game/shell/save/save_node.h"
#include "state_root_stub.h"

namespace {

using engine::ClassInfo;
using engine::Node;
using engine::Variant;
using Log = std::vector<std::string>;

TEST(LanguageIndex, ASavedIndexIsRoundedAndHeldToTheSevenLanguages) {
    const struct {
        Variant stored;
        int language;
    } cases[] = {
        {Variant(0), 0},   {Variant(6), 6},     {Variant(2.0), 2},  // JSON gives back a real
        {Variant(2.6), 3}, {Variant(1.4), 1},   {Variant(-1), 0},
        {Variant(7), 6},   {Variant(1e308), 6}, {Variant(std::numeric_limits<double>::quiet_NaN()), 0},
        {Variant("4"), 0}, {Variant(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::languageIndexFrom(c.stored), c.language) << c.stored.toString();
    }
}

// Writes what it is handed and when its texts are refilled.
class Receiver : public Node, public game::TextReceiver {
    ENGINE_CLASS(Receiver)
  public:
    Receiver(std::string name, Log& log) : Node(std::move(name)), log_(log) {}
    // The entry holds the language and the first how-to-play line, so the log shows both which
    // table was handed over and whether it was the desktop or the mobile form.
    void receiveTexts(const game::LanguageTables& tables) override {
        log_.push_back(name() + " receives " + std::to_string(tables.language()) + " " +
                       std::string(tables.howToPlay()[0]));
    }
    void readyFromTranslation() { log_.push_back(name() + " refills"); }
    void adjustTextsMainMenu() { log_.push_back(name() + " adjusts"); }

  private:
    Log& log_;
};

// The game's code does not know this test type, so it can reach the two refill methods only
// through the names bound here. A name that differs from the one the game calls would leave the
// log without its entry.
inline const ClassInfo& Receiver::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Receiver, Node>("Receiver", [](ClassInfo& c) {
        c.bind("readyFromTranslation", &Receiver::readyFromTranslation);
        c.bind("adjustTextsMainMenu", &Receiver::adjustTextsMainMenu);
    });
    return info;
}

class SaveStub : public game::SaveNode {
    ENGINE_CLASS(SaveStub)
  public:
    SaveStub(Log& log) : SaveNode("Save"), log_(log) {}
    // Saving only adds a log entry, which lets a test see whether the save comes before the texts
    // change.
    void save_game() override { log_.push_back("save"); }

  private:
    Log& log_;
};

inline const ClassInfo& SaveStub::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<SaveStub, game::SaveNode>("SaveStub", {});
    return info;
}

struct World {
    // Declared before the tree so that it is destroyed after it: the receivers and the save stub
    // in the tree hold references to this log.
    Log log;
    engine::SceneTree tree{3};
    gametest::StateRootStub* root = nullptr;
    game::SpeechFrame* speech = nullptr;
    game::Translations* texts = nullptr;

    explicit World(Variant language, bool mobile = false) {
        tree.root().addChild(std::make_unique<SaveStub>(log));
        auto stub = std::make_unique<gametest::StateRootStub>();
        // The state is filled in before the stub joins the tree, because the saved language is
        // read while the nodes become ready.
        stub->state["languageSelected"] = language;
        stub->state["_is_mobile"] = mobile;
        stub->state["Translations"] = true;
        stub->state["subtitlesOff"] = false;
        Node& nav = stub->addChild<Node>("nav");
        speech = &nav.addChild<game::SpeechFrame>();
        nav.addChild<Node>("Nav50").addChild(std::make_unique<Receiver>("BG50", log));
        nav.addChild(std::make_unique<Receiver>("dialogInterface", log));
        Node& buttons = stub->addChild<Node>("GUI_Buttons");
        buttons.addChild<Node>("HowToPlayButton").addChild(std::make_unique<Receiver>("Hintsystem", log));
        buttons.addChild(std::make_unique<Receiver>("InvText", log));
        texts = &stub->addChild<game::Translations>();
        // The raw pointer has to be taken before the move below empties the owner. Adding the
        // finished branch last means every receiver is already in place when the translations
        // start handing out texts.
        root = stub.get();
        tree.root().addChild(std::move(stub));
    }
};

TEST(Translations, BecomingReadyHandsEveryReceiverTheSavedLanguageThenRefillsHintPanelThenStartScreen) {
    World w(Variant(0.0));
    EXPECT_EQ(w.texts->language(), 0);
    // Compares addresses, not contents: the speech frame must refer to the shared table of
    // language 0 and not to a copy.
    EXPECT_EQ(&w.speech->dialogArray(), &game::dialogueTextFor(0));
    const std::string desktop(game::kInterfaceTextsEnglish.howToPlayDesktop[0]);
    const Log expected{"BG50 receives 0 " + desktop, "InvText receives 0 " + desktop,
                       "dialogInterface receives 0 " + desktop, "Hintsystem refills", "BG50 refills"};
    // The hint panel's receiving may come anywhere before the refills.
    Log withoutHintPanel;
    // A search that may match only at position 0 is a test for the prefix, so the hint panel's
    // refill entry stays in the list.
    for (const auto& entry : w.log)
        if (entry.rfind("Hintsystem receives", 0) != 0) withoutHintPanel.push_back(entry);
    EXPECT_EQ(withoutHintPanel, expected);
    // A missing "receives" entry fails here too, since its position would then be the end of the
    // log.
    EXPECT_LT(std::ranges::find(w.log, "Hintsystem receives 0 " + desktop) - w.log.begin(),
              std::ranges::find(w.log, "Hintsystem refills") - w.log.begin());
}

TEST(Translations, TheMobileFormGetsTheTapInstructions) {
    World w(Variant(3), true);
    EXPECT_EQ(w.texts->tables().howToPlay()[0], game::interfaceTextsFor(3).howToPlayMobile[0]);
    EXPECT_EQ(w.texts->tables().howToPlay()[4], game::interfaceTextsFor(3).howToPlayMobile[4]);
}

// 41 is held to the last index, 6, and does not fall back to language 0.
TEST(Translations, ADamagedIndexFallsToTheNearestLanguage) {
    World w(Variant(41));
    EXPECT_EQ(w.texts->language(), 6);
}

TEST(Translations, LeavingTheLanguagePageSavesSwitchesAndRefillsTheStartScreen) {
    World w(Variant(0));
    // Building the world has already logged one round of receiving and refilling, which must not
    // count towards this one.
    w.log.clear();
    game::applyLanguageChoice(*w.root, 6);
    EXPECT_EQ(w.root->get("languageSelected"), Variant(6));
    EXPECT_EQ(w.texts->language(), 6);
    ASSERT_FALSE(w.log.empty());
    EXPECT_EQ(w.log.front(), "save");
    EXPECT_EQ(w.log.back(), "BG50 adjusts");
    EXPECT_EQ(std::ranges::count(w.log, "BG50 refills"), 1);
}

// The switch goes off after the world has applied language 0. The choice 2 is still stored and
// saved, but the texts in use stay at 0 and no receiver is handed anything.
TEST(Translations, WithTheTranslationsSwitchOffTheLanguagePageOnlySavesAndRefills) {
    World w(Variant(0));
    w.root->state["Translations"] = false;
    w.log.clear();
    game::applyLanguageChoice(*w.root, 2);
    EXPECT_EQ(w.root->get("languageSelected"), Variant(2));
    EXPECT_EQ(w.texts->language(), 0);
    EXPECT_EQ(w.log, (Log{"save", "BG50 adjusts"}));
}

TEST(Translations, SubtitlesFollowTheSettingWhenTheLanguageIsApplied) {
    World w(Variant(0));
    w.root->state["subtitlesOff"] = true;
    game::applyLanguageChoice(*w.root, 1);
    EXPECT_FALSE(w.speech->subtitlesShown());
    w.root->state["subtitlesOff"] = false;
    // The same language is applied a second time, so the subtitles must follow the setting even
    // when the language does not change.
    game::applyLanguageChoice(*w.root, 1);
    EXPECT_TRUE(w.speech->subtitlesShown());
}

}  // namespace
