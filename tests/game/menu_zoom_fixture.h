/*
 * Builds the main tree anew for each test and lets the test read back, as a list of strings, what
 * was asked of the current room. SetUp must succeed first, since it fills the pointers that the
 * tests and enter rely on. A test then calls enter to hang a recording room under nav and make it
 * current, works the menu or the close-up view, lets endFrame run a frame, and compares the room's
 * calls.
 */
#pragma once
// The real main tree with its topic menu and close-up view, and a room put in by the test: a room
// script that answers the topic table for its own name and writes down what the menu and the view ask
// of it, with the five menu markers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "game/interaction/close_up/close_up_view.h"
#include "game/interaction/speech_frame.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "game/register_types.h"
#include "game/rooms/kit/topic_menus.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/global_services.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/main_tree.h"
#include "game/shell/root/room_calls.h"
#include "save_stand_in.h"

namespace menutest {

using Calls = std::vector<std::string>;

// Calls are appended in the order they arrive, so a test can check their sequence as well as their
// presence.
class RecordingRoom : public game::RoomScript {
    ENGINE_CLASS(RecordingRoom)
  public:
    using RoomScript::RoomScript;
    std::optional<game::TopicMenuChoice> topicMenu(long long code) override {
        // The room's own node name is the key into the topic table, so it must have the form that
        // enter gives it. If no GameRoot is found, the answer is no menu instead of a null
        // dereference.
        const auto* root = dynamic_cast<game::GameRoot*>(game::findGameRoot(*this));
        return root ? game::topicMenuFor(name(), code, root->state()) : std::nullopt;
    }
    // The argument follows one space, so an empty argument is recorded as "Touch1 " with the space
    // kept.
    void Touch1(const std::string& garg) override { calls.push_back("Touch1 " + garg); }
    void Touch2(const std::string& garg) override { calls.push_back("Touch2 " + garg); }
    void returnToSky() override { calls.push_back("returnToSky"); }
    void startAfterZoom(int n) override { calls.push_back("startAfterZoom " + std::to_string(n)); }
    void sarkofagWrong() { calls.push_back("sarkofagWrong"); }
    void sarkofagRight() { calls.push_back("sarkofagRight"); }
    Calls calls;
};

inline const engine::ClassInfo& RecordingRoom::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<RecordingRoom, game::RoomScript>("RecordingRoom", [](engine::ClassInfo& c) {
            // Binding makes a method callable by its text name. The two sarkofag methods are not
            // overrides, so a caller that knows only RoomScript needs these names to reach them.
            c.bind("Touch1", &RecordingRoom::Touch1);
            c.bind("Touch2", &RecordingRoom::Touch2);
            c.bind("startAfterZoom", &RecordingRoom::startAfterZoom);
            c.bind("sarkofagWrong", &RecordingRoom::sarkofagWrong);
            c.bind("sarkofagRight", &RecordingRoom::sarkofagRight);
        });
    return info;
}

class MenuZoomFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The loader keeps to this registry, so the types are registered before the main tree is
        // loaded. Save and the global services are also in place by then.
        engine::registerEngineTypes(types);
        game::registerGameTypes(types);
        if (!tree.root().findChild("Save")) tree.root().addChild<gametest::SaveStandIn>("Save");
        game::addGlobalServices(tree);
        root = game::addMainTree(tree, assets);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a
        // null root or, after the last check, with a null node.
        ASSERT_NE(root, nullptr);
        nav = root->getNodeAs<game::WalkController>("nav");
        lock = root->getNodeAs<game::InputLock>("nav/CutStop");
        menu = root->getNodeAs<game::TopicMenu>("nav/dialogInterface");
        zoom = root->getNodeAs<game::CloseUpView>("GUI_Center/ZoomBG");
        speech = root->getNodeAs<game::SpeechFrame>("nav/dialogframe");
        ASSERT_TRUE(nav && lock && menu && zoom && speech);
    }

    // Puts a room of that name under nav and makes it the current room; markers DialogPos to DialogPos5
    // stand at x 1000 k, y 800, each with its name-tag marker 300 above.
    RecordingRoom& enter(const std::string& roomNode) {
        // queueFree only marks the old room, and the zero-length advance carries the removal out.
        // Without it the old node would still hold the name when the new one is added. Only a room
        // of the same name is removed; others stay under nav.
        if (engine::Node* old = nav->findChild(roomNode)) old->queueFree();
        tree.advance(0.0);
        auto& node = nav->addChild<engine::Node2D>(roomNode);
        // The first four characters are replaced by BG_, so "abcd12" gives "BG_12". A name shorter
        // than four characters makes substr throw.
        auto& room = node.addChild<RecordingRoom>("BG_" + roomNode.substr(4));
        auto& positions = room.addChild<engine::Node2D>("positions");
        for (int k = 1; k <= 5; ++k) {
            // The first marker has no number, so the names run DialogPos, DialogPos2 and so on up
            // to DialogPos5.
            auto& marker =
                positions.addChild<engine::Node2D>(k == 1 ? "DialogPos" : "DialogPos" + std::to_string(k));
            marker.setPosition({1000.0 * k, 800});
            marker.addChild<engine::Node2D>("DialogNametag").setPosition({0, -300});
        }
        // The name is set last, when the room and its markers are complete, so whatever reacts to
        // the change finds them all there.
        root->set("BGimgNR", roomNode);
        return room;
    }

    // A frame of zero seconds lets queued work finish without moving time on.
    void endFrame() { tree.advance(0.0); }

    engine::TypeRegistry types;
    // The initialiser uses types, so types must be declared above it. Members are destroyed in
    // reverse order, so the tree goes before the loader and the registry.
    engine::SceneLoader assets{types, VIMBLE_ASSETS};
    engine::SceneTree tree;
    // These pointers are borrowed from the tree, which owns the nodes; they must not be deleted
    // here.
    game::GameRoot* root = nullptr;
    game::WalkController* nav = nullptr;
    game::InputLock* lock = nullptr;
    game::TopicMenu* menu = nullptr;
    game::CloseUpView* zoom = nullptr;
    game::SpeechFrame* speech = nullptr;
};

}  // namespace menutest
