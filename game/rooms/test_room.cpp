/*
 * Plays the hall's music at set-up and answers its story codes: code 4001 hands over the bag's
 * item, and every code ends by unlocking the game.
 */
#include "game/rooms/test_room.h"

#include "engine/core/scene_tree.h"
#include "game/shell/music/main_music.h"
#include "game/shell/root/tree_paths.h"

namespace game {

using engine::ClassInfo;
using engine::Node;

const ClassInfo& TestRoom::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<TestRoom, RoomFrame>("TestRoom", {});
    return info;
}

void TestRoom::setUpScene() {
    // A bag taken on an earlier visit stays gone.
    RoomFrame::setUpScene();
    if (auto* music = getNodeAs<MainMusic>(std::string(kControlViewportPath) + "/MainMusic"))
        music->playMusic("BG3");
}

void TestRoom::runCode(long long code) {
    Node* root = saveVar();
    if (code == 4001 && root) {
        invObj = kBagItem;
        root->call("addInvObj", {kBagItem});
        // The state is written before loadState is called, so the new value is already there when
        // the bag reloads.
        root->set("BG_Tutorial_bag", 10);
        if (Node* bag = findChild("bag")) bag->call("loadState");
    }
    unlockGame();
}

}  // namespace game
