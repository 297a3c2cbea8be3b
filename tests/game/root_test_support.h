#pragma once
// A main tree for the root's tests: the real GeneralSave scene over a sound recorder, with room scenes
// from the test data and small stand-ins for the hero, the inventory button and bar and the close-up view.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/media/audio_device.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "game/interaction/close_up/close_up_view.h"
#include "game/interaction/inventory/inventory_bar.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/register_types.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/global_services.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/main_tree.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/state/room_names.h"
#include "recording_fader.h"
#include "save_stand_in.h"

namespace roottest {

// Sounds play until the test ends them.
class FakeAudioDevice : public engine::AudioDevice {
  public:
    struct Sound {
        std::string path;
        double volumeDb = 0.0;
        bool playing = true;
    };

    engine::SoundHandle play(const std::string& path, double volumeDb, bool, double, bool) override {
        sounds[++last] = {path, volumeDb, true};
        return last;
    }
    void stop(engine::SoundHandle sound) override {
        if (auto it = sounds.find(sound); it != sounds.end()) it->second.playing = false;
    }
    void setVolume(engine::SoundHandle sound, double volumeDb) override {
        if (auto it = sounds.find(sound); it != sounds.end()) it->second.volumeDb = volumeDb;
    }
    bool isPlaying(engine::SoundHandle sound) const override {
        auto it = sounds.find(sound);
        return it != sounds.end() && it->second.playing;
    }
    double position(engine::SoundHandle) const override { return 0.0; }

    std::map<engine::SoundHandle, Sound> sounds;
    engine::SoundHandle last = 0;
};

// A room script that sets itself up the way every room does as far as the shell relies on it.
class TestRoomScript : public game::RoomScript {
    ENGINE_CLASS(TestRoomScript)
  public:
    explicit TestRoomScript(std::string name = "TestRoomScript") : RoomScript(std::move(name)) {}
    void restartStuff() override { ++restartStuffCalls; }
    void clickControl(long long code) override { lastCode = code; }
    bool fadesInOnEntry() const override { return fadesIn; }
    bool fadesIn = true;  // the scene's "fadesIn": false stands for a room that opens its own way
    int restartStuffCalls = 0;
    long long lastCode = 0;
    int readyCalls = 0;

  protected:
    void ready() override {
        ++readyCalls;
        engine::Node* root = game::findGameRoot(*this);
        if (!root) return;
        root->set("BGimgNRprevious", root->get("BGimgNR"));
        root->set("BGimgNR", parent()->name());
        // Each test room hands a triangle as wide as its name is long, so tests can tell whose floor it is.
        const double width = 100.0 * static_cast<double>(parent()->name().size());
        const engine::VariantList outline{engine::Vec2{0, 0}, engine::Vec2{width, 0},
                                          engine::Vec2{width, 100}};
        callDeferred([root, outline] { root->call("setup_navserver", {engine::Variant(outline)}); });
    }
};

inline const engine::ClassInfo& TestRoomScript::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<TestRoomScript, game::RoomScript>("TestRoomScript", [](engine::ClassInfo& c) {
            c.bind("restartStuff", &TestRoomScript::restartStuff);
            c.bind("clickControl", &TestRoomScript::clickControl);
            c.field("fadesIn", &TestRoomScript::fadesIn);
        });
    return info;
}

// The hero as far as the root's unlock touches him.
class TestHero : public game::Hero {
    ENGINE_CLASS(TestHero)
  public:
    explicit TestHero(std::string name = "MainChar") : Hero(std::move(name)) {}
    void start_idle_timer() override { ++idleTimerStarts; }
    int idleTimerStarts = 0;

  protected:
    void ready() override {}
    void process(double) override {}
};

inline const engine::ClassInfo& TestHero::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<TestHero, game::Hero>("TestHero", {});
    return info;
}

// The inventory button, the bar and the close-up view, each noting the calls it gets.
class TestButton : public game::InventoryButton {
    ENGINE_CLASS(TestButton)
  public:
    TestButton() : InventoryButton("InventoryButton") {}
    void showNewObj(int item) override { calls.push_back("showNewObj " + std::to_string(item)); }
    std::vector<std::string> calls;

  protected:
    void ready() override {}
};

class TestBar : public game::InventoryBar {
    ENGINE_CLASS(TestBar)
  public:
    TestBar() : InventoryBar("InvBG") {}
    void rearrangeInv() override { calls.push_back("rearrangeInv"); }
    void killoff_actor() override { calls.push_back("killoff_actor"); }
    std::vector<std::string> calls;

  protected:
    void ready() override {}
};

class TestZoom : public game::CloseUpView {
    ENGINE_CLASS(TestZoom)
  public:
    TestZoom() : CloseUpView("ZoomBG") {}
    void activate(const engine::Variant& n) override { calls.push_back("activate " + n.toString()); }
    std::vector<std::string> calls;

  protected:
    void ready() override {}
};

inline const engine::ClassInfo& TestButton::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<TestButton, game::InventoryButton>("TestButton", {});
    return info;
}
inline const engine::ClassInfo& TestBar::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<TestBar, game::InventoryBar>("TestBar", {});
    return info;
}
inline const engine::ClassInfo& TestZoom::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<TestZoom, game::CloseUpView>("TestZoom", {});
    return info;
}

class RootFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerEngineTypes(types);
        game::registerGameTypes(types);
        types.add<TestRoomScript>();
        tree.services().audio = &audio;
        if (!tree.root().findChild("Save")) tree.root().addChild<gametest::SaveStandIn>("Save");
        game::addGlobalServices(tree);
        root = game::addMainTree(tree, assets);
        ASSERT_NE(root, nullptr);
        root->setSceneLoader(&rooms);
        nav = root->getNodeAs<game::WalkController>("nav");
        lock = root->getNodeAs<game::InputLock>("nav/CutStop");
        // A fader that writes down the fades asked of it takes the real one's place.
        if (engine::Node* realFader = root->getNode("GUI_Buttons")->findChild("Fade"))
            keptFader = root->getNode("GUI_Buttons")->removeChild(*realFader);
        fader = &root->getNode("GUI_Buttons")->addChild<gametest::RecordingFader>("Fade");
        ASSERT_TRUE(nav && lock && fader);
        // A test hero that writes down what the root asks of it takes the scene's hero's place.
        if (engine::Node* sceneHero = nav->findChild("MainChar")) keptHero = nav->removeChild(*sceneHero);
        hero = &nav->addChild<TestHero>("MainChar");
        // The bar and the button note what the root asks of them in place of the scene's own.
        for (const char* name : {"InventoryButton", "InvBG"})
            if (engine::Node* real = root->getNode("GUI_Buttons")->findChild(name))
                root->getNode("GUI_Buttons")->removeChild(*real);
        button =
            &static_cast<TestButton&>(root->getNode("GUI_Buttons")->addChild(std::make_unique<TestButton>()));
        touchFrame = &button->addChild<engine::Node2D>("TouchFrame");
        bar = &static_cast<TestBar&>(root->getNode("GUI_Buttons")->addChild(std::make_unique<TestBar>()));
        if (engine::Node* real = root->getNode("GUI_Center")->findChild("ZoomBG"))
            root->getNode("GUI_Center")->removeChild(*real);
        zoom = &static_cast<TestZoom&>(root->getNode("GUI_Center")->addChild(std::make_unique<TestZoom>()));
    }

    // The room nodes of roomArray standing under nav.
    std::vector<std::string> roomsUnderNav() const {
        std::vector<std::string> names;
        nav->forEachChild([&](engine::Node& child) {
            if (game::isRoomName(child.name())) names.push_back(child.name());
        });
        return names;
    }

    // Puts the test data's version of a room under nav in place of the start screen stand-in.
    void enterRoom(const std::string& name) {
        root->loadRoom(name);
        tree.advance(0.0);
        fader->clearCalls();
    }

    void endFrame() { tree.advance(0.0); }
    // Long enough for the lock's release timer.
    void waitForRelease() { tree.advance(game::InputLock::kDefaultReleaseDelay + 0.01); }

    engine::TypeRegistry types;
    FakeAudioDevice audio;
    engine::SceneLoader assets{types, VIMBLE_ASSETS};
    engine::SceneLoader rooms{types, VIMBLE_TEST_DATA "/root_rooms"};
    engine::SceneTree tree;
    game::GameRoot* root = nullptr;
    game::WalkController* nav = nullptr;
    game::InputLock* lock = nullptr;
    gametest::RecordingFader* fader = nullptr;
    // The scene's own fader and hero, kept aside for the tests that put them back.
    std::unique_ptr<engine::Node> keptFader;
    std::unique_ptr<engine::Node> keptHero;
    TestHero* hero = nullptr;
    TestButton* button = nullptr;
    engine::Node* touchFrame = nullptr;
    TestBar* bar = nullptr;
    TestZoom* zoom = nullptr;
};

}  // namespace roottest
