#pragma once
// A small main tree for walking tests: a root with a state record, the walk controller with the
// hero, a stand-in input lock and speech frame, and a room script that writes down its steps.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state_root_stub.h"

#include "backends/headless/headless_runner.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/nav/nav_polygon.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/state/item_tables.h"

namespace walktest {

using engine::ClassInfo;
using engine::Node;
using engine::Variant;
using engine::Vec2;

class StubRoot : public gametest::StateRootStub {
    ENGINE_CLASS(StubRoot)
  public:
    int unlocks = 0;
    std::vector<Variant> tutorialStartAtUnlocks;  // what each unlock's save would record of the opening
    void unlockScene() {
        ++unlocks;
        tutorialStartAtUnlocks.push_back(state["BG_Tutorial_start"]);
    }
    // The real item-use table, as the root offers it, unless a test gives every item one row.
    Variant lookupItemUse(const Variant& item, const Variant& hotspot, const Variant& state) const {
        if (everyItemGives) return *everyItemGives;
        const auto row = table.lookup(item, hotspot, state);
        return row ? Variant(*row) : Variant();
    }
    game::ItemUseTable table;
    std::optional<long long> everyItemGives;
};

// Shown is locked; hideStop releases after a short delay and showStop cancels a pending release, as the
// real lock does. It writes down each of the lock's steps it is asked for.
class StubLock : public game::InputLock {
    ENGINE_CLASS(StubLock)
  public:
    StubLock() : InputLock("CutStop") { hide(); }
    std::vector<std::string> calls;
    void showStop() override {
        calls.push_back("showStop");
        if (auto* t = getNodeAs<engine::Timer>("timer")) t->stop();
        show();
    }
    void hideInv() override { calls.push_back("hideInv"); }
    void hideInvAndUnlock() override {
        calls.push_back("hideInvAndUnlock");
        release();
    }
    void hideStop() override {
        calls.push_back("hideStop");
        auto* t = getNodeAs<engine::Timer>("timer");
        if (!t) {
            t = &addChild<engine::Timer>("timer");
            t->setOneShot(true);
            t->connect("timeout", *this, "_on_timer_timeout");
        }
        t->start(0.3);
    }
    void instantHideStop() override {
        calls.push_back("instantHideStop");
        release();
    }
    void _on_timer_timeout() { release(); }
    void release() {
        if (auto* t = getNodeAs<engine::Timer>("timer")) t->stop();
        hide();
    }
    bool releasePending() const {
        const auto* t = getNodeAs<engine::Timer>("timer");
        return t && !t->isStopped();
    }

  protected:
    void ready() override {}  // its own timer, made at the first hideStop
};

class StubSpeech : public Node {
    ENGINE_CLASS(StubSpeech)
  public:
    StubSpeech() : Node("dialogframe") { hide(); }
    long long row = 0;
    std::vector<long long> shown;
    void displayDialog(Vec2, Vec2) { shown.push_back(row); }
};

class StubRoom : public game::RoomScript {
    ENGINE_CLASS(StubRoom)
  public:
    StubRoom() : RoomScript("BG_Tutorial") {}
    std::vector<long long> steps;
    bool robed = false;
    bool releasesLockOnDismissedMenu = true;
    // What the room does when its topic menu is closed without a choice (the tutorial ends its opening).
    std::function<void()> onMenuDismissed;
    void clickControl(long long row) override { steps.push_back(row); }
    bool heroWearsRobe() const override { return robed; }
    bool dismissedMenuReleasesLock() const override { return releasesLockOnDismissedMenu; }
    void topicMenuDismissed() override {
        if (onMenuDismissed) onMenuDismissed();
    }
    std::vector<int> afterZoom;
    void startAfterZoom(int n) override { afterZoom.push_back(n); }
};

inline const ClassInfo& StubRoot::staticClassInfo() {
    static const ClassInfo info =
        ClassInfo::make<StubRoot, gametest::StateRootStub>("StubRoot", [](ClassInfo& c) {
            c.bind("unlockScene", &StubRoot::unlockScene);
            c.bind("lookupItemUse", &StubRoot::lookupItemUse);
        });
    return info;
}
inline const ClassInfo& StubLock::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<StubLock, game::InputLock>(
        "StubLock", [](ClassInfo& c) { c.bind("_on_timer_timeout", &StubLock::_on_timer_timeout); });
    return info;
}
inline const ClassInfo& StubSpeech::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<StubSpeech, Node>("StubSpeech", [](ClassInfo& c) {
        c.field("row", &StubSpeech::row);
        c.bind("displayDialog", &StubSpeech::displayDialog);
    });
    return info;
}
inline const ClassInfo& StubRoom::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<StubRoom, game::RoomScript>("StubRoom", [](ClassInfo& c) {
        c.bind("clickControl", &StubRoom::clickControl);
        c.bind("startAfterZoom", &StubRoom::startAfterZoom);
    });
    return info;
}

struct World {
    engine::SceneTree tree{7};
    StubRoot* root;
    game::WalkController* nav;
    game::Hero* hero;
    StubLock* lock;
    StubSpeech* speech;
    StubRoom* room;
    headless::HeadlessRunner runner{tree};

    // A floor 4000 wide from y 1000 to 1800 with a pillar hole in the middle.
    explicit World(bool pillar = false) {
        root = &static_cast<StubRoot&>(tree.root().addChild(std::make_unique<StubRoot>()));
        root->state["BGimgNR"] = "Nav_Tutorial";
        root->state["bossPuzzleStart"] = 0;
        nav = &root->addChild<game::WalkController>("nav");
        hero = &nav->addChild<game::Hero>("MainChar");
        hero->addChild<engine::Node2D>("LightNode");
        hero->addChild<engine::Node2D>("talkpos").setPosition({0, -700});
        lock = &static_cast<StubLock&>(nav->addChild(std::make_unique<StubLock>()));
        speech = &static_cast<StubSpeech&>(nav->addChild(std::make_unique<StubSpeech>()));
        auto& roomNode = nav->addChild<engine::Node2D>("Nav_Tutorial");
        room = &static_cast<StubRoom&>(roomNode.addChild(std::make_unique<StubRoom>()));
        std::vector<engine::nav::Outline> outlines{{{0, 1000}, {4000, 1000}, {4000, 1800}, {0, 1800}}};
        if (pillar) outlines.push_back({{1800, 1300}, {2200, 1300}, {2200, 1500}, {1800, 1500}});
        auto polygon = engine::nav::makeNavPolygon(outlines);
        EXPECT_TRUE(polygon.ok()) << polygon.error;
        nav->useWalkableArea(std::move(*polygon.polygon));
        hero->setPosition({500, 1400});
        runner.run(0.1);  // the hero's first frame
    }
};

}  // namespace walktest
