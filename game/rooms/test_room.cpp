#include "game/rooms/test_room.h"

#include "engine/core/scene_tree.h"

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
}

void TestRoom::runCode(long long code) {
    Node* root = saveVar();
    if (code == 4001 && root) {
        invObj = kBagItem;
        root->call("addInvObj", {kBagItem});
        root->set("BG_Tutorial_bag", 10);
        if (Node* bag = findChild("bag")) bag->call("loadState");
    }
    unlockGame();
}

}  // namespace game
