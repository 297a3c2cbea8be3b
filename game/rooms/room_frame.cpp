/*
 * Sets a room up once its nodes are ready, then passes its action codes on. Set-up writes the
 * room's values by name into the root, hero, camera and light, then runs the prepare and
 * setUpScene hooks. Later, clickControl checks a code against the accepted ones and hands it to
 * runCode, whose default unlocks the scene. The nodes are looked up afresh on each use, and a step
 * whose node is missing is skipped.
 */
#include "game/rooms/room_frame.h"

#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/shell/root/room_calls.h"

namespace game {

using engine::ClassInfo;
using engine::Node;
using engine::Variant;
using engine::Vec2;

const ClassInfo& RoomFrame::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<RoomFrame, engine::Node2D>("RoomFrame", [](ClassInfo& c) {
        c.field("minDepth", &RoomFrame::minDepth);
        c.field("maxDepth", &RoomFrame::maxDepth);
        c.field("minY", &RoomFrame::minY);
        c.field("maxY", &RoomFrame::maxY);
        c.field("widthMultiplier", &RoomFrame::widthMultiplier);
        c.field("lightMask", &RoomFrame::lightMask);
        c.field("musicKey", &RoomFrame::musicKey);
        c.field("lastCode", &RoomFrame::lastCode);
        c.field("passON", &RoomFrame::passON);
        c.field("invObj", &RoomFrame::invObj);
        // The registered string is the name that lookups go by, so it must stay "NodeName"
        // although the member is spelled differently.
        c.field("NodeName", &RoomFrame::nodeName);
        c.field("whoIsTalking", &RoomFrame::whoIsTalking);
        c.bind("clickControl", &RoomFrame::clickControl);
        c.bind("afterUseObject", &RoomFrame::afterUseObject);
        c.bind("characterTalking", &RoomFrame::characterTalking);
        c.bind("restartStuff", &RoomFrame::restartStuff);
        c.bind("unlockGame", &RoomFrame::unlockGame);
        c.bind("setup_navserver", &RoomFrame::setup_navserver);
        c.bind("_on_timer_timeout", &RoomFrame::_on_timer_timeout);
        c.bind("_on_timerremove_timeout", &RoomFrame::_on_timerremove_timeout);
        c.bind("_on_timerCutscene_timeout", &RoomFrame::_on_timerCutscene_timeout);
        c.bind("_on_anim_animation_finished", &RoomFrame::_on_anim_animation_finished);
    });
    return info;
}

Node* RoomFrame::saveVar() const {
    return findControlViewport(*this);
}

Node* RoomFrame::navNode() const {
    const Node* root = saveVar();
    return root ? root->findChild("nav") : nullptr;
}

Node* RoomFrame::mainChar() const {
    const Node* nav = navNode();
    return nav ? nav->findChild("MainChar") : nullptr;
}

Node* RoomFrame::dialogFrame() const {
    const Node* nav = navNode();
    return nav ? nav->findChild("dialogframe") : nullptr;
}

void RoomFrame::ready() {
    // The range includes both ends: the default lastCode of 4001 accepts 4000 and 4001, and a
    // lastCode below 4000 accepts none.
    for (long long code = 4000; code <= lastCode; ++code) accept(code);
    Node* root = saveVar();
    if (!root) return;

    // 1. The walkable area, once the room stands whole in the tree.
    callDeferred([this] { setup_navserver(); });
    // 2. Record the room.
    const std::string room = parent() ? parent()->name() : std::string();
    // This must precede the next write, or the previous room would be recorded as this one.
    if (recordsPreviousRoom()) root->set("BGimgNRprevious", root->get("BGimgNR"));
    root->set("BGimgNR", room);
    // 3. Perspective.
    if (Node* hero = mainChar()) {
        hero->set("minDepth", minDepth);
        hero->set("minY", minY);
        hero->set("maxDepth", maxDepth);
        hero->set("maxY", maxY);
        // With the default ranges this is (1.6 - 0.6) / (1860 - 1130), about 0.00137 per unit of
        // height.
        hero->set("_localDiff", depthPerUnit(room));
    }
    // 4. The inventory button waits for the first unlock.
    root->call("hideInvButton");
    // 5. Camera limits from the room's width and the screen offset.
    const Node* fit = tree() ? tree()->root().findChild("controlViewport") : nullptr;
    const double x = fit ? fit->get("offsetXY").toVec2().x : 0.0;
    if (Node* hero = mainChar()) {
        if (Node* camera = hero->findChild("Camera")) {
            // At width 1, an offset of 100 gives limits -100 and 3996, while -100 gives -200 and
            // 4096: a negative offset widens the left side only.
            const double right = x >= 0.0 ? 4096.0 * widthMultiplier - x : 4096.0 * widthMultiplier;
            const double left = x >= 0.0 ? -x : 2.0 * x;
            camera->set("limit_right", right);
            camera->set("limit_left", left);
        }
    }
    // 6. The room's light.
    if (Node* light = root->findChild("RoomLight")) {
        if (!lightMask.empty()) light->set("texture", lightMask);
        // Half of the room's width of 4096 * widthMultiplier, so the light is centred
        // horizontally; an empty mask keeps the texture already there.
        light->set("position", Vec2{2048.0 * widthMultiplier, 946.0});
    }
    // 7.-9.
    prepare();
    root->call("updateSFXvolume");
    setUpScene();
}

double RoomFrame::depthPerUnit(const std::string& room) const {
    // Equal heights divide by zero, giving an infinity, or NaN if the depths are equal too; the
    // finite check catches both.
    const double diff = (maxDepth - minDepth) / (maxY - minY);
    if (std::isfinite(diff)) return diff;
    // minY equal to maxY defines no depth range.
    const auto text = [](double v) {
        // A stream prints 1130 where std::to_string would print 1130.000000.
        std::ostringstream out;
        out << v;
        return out.str();
    };
    engine::logError("room " + room + ": its depth range is empty (minY " + text(minY) + ", maxY " +
                     text(maxY) + "); the hero keeps one size");
    return 0.0;
}

void RoomFrame::setup_navserver() {
    Node* root = saveVar();
    const Node* room = parent();
    if (root && room) root->call("setup_navserver", {"nav/" + room->name()});
}

void RoomFrame::placeHeroAt(const std::string& marker) {
    auto* at = getNodeAs<engine::Node2D>("positions/" + marker);
    const Node* navigation = navNode();
    auto* hero = navigation ? navigation->getNodeAs<engine::Node2D>("MainChar") : nullptr;
    if (!at || !hero) return;
    const auto* nav = navigation->getNodeAs<engine::Node2D>(".");
    const Vec2 global = at->globalPosition();
    // The hero's position is relative to nav, so the marker's global point goes through nav's
    // inverse transform: with nav shifted by 100, global x 500 becomes 400.
    hero->setPosition(nav ? nav->globalTransform().inverse().apply(global) : global);
}

void RoomFrame::setUpScene() {
    Node* hero = mainChar();
    if (hero) hero->call("calculatelocalBG");
    // Placement comes before showMe, which thus finds the hero at the marker; without a marker he
    // stays where he was.
    placeHeroAt("startposition");
    if (hero) {
        hero->call("showMe");
        hero->call("playIdleAnim");
    }
    // Outside the hero check, so a room without a hero is unlocked too.
    if (Node* root = saveVar()) root->call("unlockScene");
}

void RoomFrame::clickControl(long long code) {
    passON = code;
    // The key must be built exactly as accept builds it: with the defaults 4001 finds "a4001" and
    // runs, while 4002 stops here.
    if (interactDict.find("a" + std::to_string(code)) == interactDict.end()) return;
    if (code == 4000) return;  // an inspect line ended: nothing to do here
    runCode(code);
}

// Nothing unlocks the scene after this call returns, so an override has to end its own step, at
// once or later, for instance through unlockGame.
void RoomFrame::runCode(long long) {
    unlockGame();
}

void RoomFrame::unlockGame() {
    if (Node* root = saveVar()) root->call("unlockScene");
}

}  // namespace game
