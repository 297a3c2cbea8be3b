// The global service Save as the game reaches it by name: it binds the save service to the root's
// record at start, saves when the root unlocks, resets with the close-up view, tells the platform form
// and toggles fullscreen on desktop systems.
#include "game/shell/save/save_node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/canvas/label.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "fake_platform.h"
#include "game/interaction/close_up/close_up_view.h"
#include "game/shell/root/game_root.h"
#include "save_test_support.h"

namespace {

namespace fs = std::filesystem;

// A game already started in a scene tree: the constructor runs the whole start-up, so a test body
// begins after the first save has been written. The three pointers are borrowed from nodes that
// were handed to the tree, so they are good only while this object lives.
struct SaveWorld {
    save_test::TempFolder resources;
    save_test::TempFolder userData;
    engine::SceneTree tree{3};
    gametest::FakePlatform platform;
    posix::PosixStorage storage;
    game::SaveNode* save = nullptr;
    game::GameRoot* root = nullptr;
    game::CloseUpView* zoom = nullptr;

    // The root is built outside the tree first, because attach already starts the save service and
    // needs the close-up view and the folder switch in place by then.
    explicit SaveWorld(const std::string& os = "Linux") {
        tree.services().platform = &platform;
        save = &tree.root().addChild<game::SaveNode>("Save");
        auto made = std::make_unique<game::GameRoot>();
        auto& centre = made->addChild<engine::Node2D>("GUI_Center");
        zoom = &centre.addChild<game::CloseUpView>("ZoomBG");
        zoom->learnCounter = 3;  // how-to-play steps left from an earlier run, forgotten by a new game
        made->state()._localSave = false;  // the per-user folder
        save->attach(*made, {resources.path(), userData.path()}, os, storage);
        // Moving the unique_ptr hands over ownership but leaves the node where it is, so zoom and
        // the reference given to attach still point at live objects.
        root = &static_cast<game::GameRoot&>(tree.root().addChild(std::move(made)));
    }
    fs::path stateFile() const { return userData.path() / "saveFile.save"; }
};

}  // namespace

TEST(SaveNode, AFirstStartResetsTheCloseUpViewAndWritesFreshFiles) {
    SaveWorld w;
    // The constructor left 3 here before attach, so 0 can only come from the reset during the
    // start.
    EXPECT_EQ(w.zoom->learnCounter, 0) << "a new game resets the close-up view too";
    EXPECT_TRUE(fs::exists(w.stateFile()));
    EXPECT_TRUE(fs::exists(w.userData.path() / "saveINV.save"));
    // With _localSave off the resource folder must stay untouched, even though it was passed to
    // attach as well.
    EXPECT_FALSE(fs::exists(w.resources.path() / "saveFile.save"));
}

TEST(SaveNode, TheRootsUnlockSavesThroughItAndIsReleased) {
    SaveWorld w;
    w.root->set("BGimgNR", "Nav_CityPub");
    w.root->addInvObj(57);
    w.root->call("unlockScene");
    // The search text holds key and value with their quotes, so another field that names the same
    // room does not match.
    EXPECT_NE(save_test::readFile(w.stateFile()).find("\"BGimgNR\":\"Nav_CityPub\""), std::string::npos);
    EXPECT_EQ(save_test::readFile(w.userData.path() / "saveINV.save"), "{\"0\":57}\n");
    EXPECT_FALSE(w.root->state().is_saving) << "the save ended with the release";
}

TEST(SaveNode, ResetGameStartsANewGameAndSavesIt) {
    SaveWorld w;
    w.root->set("BGimgNR", "Nav_CityPub");
    w.root->addInvObj(57);
    // Both fields are moved off their fresh values first; otherwise the checks after the reset
    // would pass without one.
    w.zoom->learnCounter = 2;
    w.zoom->sarkofagDone = true;
    w.save->call("reset_game");
    EXPECT_EQ(w.zoom->learnCounter, 0);
    EXPECT_FALSE(w.zoom->sarkofagDone);
    EXPECT_TRUE(w.root->get("BGimgNR").isNull());
    EXPECT_TRUE(w.root->inventory().inventoryArray.empty());
    // No save is asked for after reset_game, so the empty inventory on disk shows that the reset
    // saves by itself.
    EXPECT_EQ(save_test::readFile(w.userData.path() / "saveINV.save"), "{}\n");
}

TEST(SaveNode, ThePlatformFormAndTheFullscreenKey) {
    struct Case {
        const char* os;
        bool mobile;
        bool toggles;
    } cases[] = {
        {"Linux", false, true}, {"Windows", false, true}, {"Android", true, false}, {"iOS", true, false}};
    for (const auto& c : cases) {
        SaveWorld w(c.os);
        EXPECT_EQ(w.save->get("_is_mobile").toBool(), c.mobile) << c.os;
        engine::InputEvent press = engine::InputEvent::actionEvent("windowedMode", true);
        engine::InputEvent release = engine::InputEvent::actionEvent("windowedMode", false);
        // Press and release are both queued before one step. If each of them toggled, the flag
        // would be back at its first value and the desktop cases would fail.
        w.tree.pushInput(press);
        w.tree.pushInput(release);
        w.tree.advance(0.0);
        EXPECT_EQ(w.platform.fullscreen, c.toggles) << c.os << ": the release toggles, on desktop only";
    }
}

TEST(SaveNode, TheFailedSaveNoticeSpeaksTheChosenLanguage) {
    const std::pair<int, const char*> kCases[] = {
        {0, "Progress cannot be saved"},
        {1, "Der Fortschritt kann nicht gespeichert werden"},
        {6, "Nie można zapisać postępu"},
    };
    for (const auto& [language, text] : kCases) {
        SCOPED_TRACE(language);
        save_test::TempFolder resources, userData;
        // A folder cannot be made below a plain file, so "taken/saves" makes each write of the
        // first start fail.
        save_test::writeFile(userData / "taken", "");  // a file where the save folder would be
        engine::SceneTree tree{3};
        gametest::FakePlatform platform;
        tree.services().platform = &platform;
        posix::PosixStorage storage;
        auto& save = tree.root().addChild<game::SaveNode>("Save");
        auto root = std::make_unique<game::GameRoot>();
        auto& notice = root->addChild<engine::Node2D>("GUI_Center").addChild<engine::Label>("SaveNotice");
        // Hidden before attach, so that a visible notice afterwards proves the failed save brought
        // it up.
        notice.hide();
        root->state()._localSave = false;
        // The language has to be set before attach, since the save fails, and the notice gets its
        // text, inside that call.
        root->set("languageSelected", language);
        save.attach(*root, {resources.path(), userData / "taken" / "saves"}, "Linux", storage);
        EXPECT_TRUE(notice.isVisible()) << "the first start cannot write its fresh files";
        EXPECT_EQ(notice.text(), text);
    }
}
