#include "app/monkey.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <random>
#include <vector>

#include "app/headless_session.h"
#include "app/inventory_hands.h"
#include "engine/canvas/base_button.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/label.h"
#include "engine/canvas/texture_button.h"
#include "engine/nav/navigation_map.h"
#include "game/rooms/kit/needed_items.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/state/inventory.h"
#include "game/shell/state/room_names.h"

namespace app {

using engine::Node;
using engine::Vec2;

// Input is locked while the lock is shown or the hero walks, except while the open inventory, a topic
// menu, a close-up or the hint panel waits for the player's next tap: that lock lasts as long as the
// player likes.
bool inputIsLocked(game::GameRoot& root) {
    Node* n = root.findChild("nav");
    Node* lock = n ? n->findChild("CutStop") : nullptr;
    bool waitingForPlayer = false;
    for (const char* path : {"GUI_Buttons/InvBG", "nav/dialogInterface", "GUI_Center/ZoomBG",
                             "GUI_Buttons/HowToPlayButton/Hintsystem"})
        if (const Node* open = root.getNode(path); open && open->isVisible()) waitingForPlayer = true;
    return (lock && lock->isVisible() && !waitingForPlayer) || (n && n->isProcessing());
}

std::string storyMark(game::GameRoot& root) {
    std::string mark = root.get("BGimgNR").toString();
    if (const Node* frame = root.getNode("nav/dialogframe"); frame && frame->isVisible())
        mark += ", row " + std::to_string(frame->get("row").toInt());
    return mark;
}

namespace {

// What the player reads or hears now: the room, the line spoken (subtitles or not) and every text
// shown. A cut-scene that moves on changes it (a new line, a new caption, another room); idle
// animations do not.
std::string shownTexts(game::GameRoot& root) {
    std::string shown = storyMark(root);
    std::function<void(Node&)> collect = [&](Node& n) {
        if (!n.isVisible()) return;
        if (const auto* label = dynamic_cast<const engine::Label*>(&n)) shown += "|" + label->text();
        n.forEachChild(collect);
    };
    collect(root);
    return shown;
}

}  // namespace

bool waitForFreeInput(HeadlessSession& session, double longestStill, double& waited) {
    constexpr double kLongestScene = 300.0;  // seconds a cut-scene may keep input locked in all
    auto& clock = session.runner();
    game::GameRoot& root = *session.root();
    waited = 0.0;
    std::string before = shownTexts(root);
    const auto unlockedOrMovedOn = [&] {
        waited += clock.step();
        return !inputIsLocked(root) || shownTexts(root) != before;
    };
    while (waited < kLongestScene) {
        if (!inputIsLocked(root)) return true;
        if (!clock.runUntil(unlockedOrMovedOn, longestStill)) return false;
        if (!inputIsLocked(root)) return true;
        before = shownTexts(root);
    }
    return false;
}

namespace {

struct Monkey {
    HeadlessSession& session;
    std::mt19937_64 rng;
    engine::Variant startRoom;
    MonkeyOptions options;
    std::deque<std::string> lastActions{};  // what the last few actions were, for the failure message

    game::GameRoot& root() { return *session.root(); }
    Node* nav() { return root().findChild("nav"); }
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); }

    bool locked() { return inputIsLocked(root()); }

    void note(std::string action) {
        lastActions.push_back(std::move(action));
        if (lastActions.size() > 5) lastActions.pop_front();
    }
    std::string recentActions() const {
        std::string out;
        for (const auto& a : lastActions) out += (out.empty() ? "" : ", ") + a;
        return out;
    }

    // Why input counts as locked now, for the failure message.
    std::string lockedBy() {
        Node* n = nav();
        const Node* lock = n ? n->findChild("CutStop") : nullptr;
        std::string why = lock && lock->isVisible() ? "the input lock is shown" : "";
        if (n && n->isProcessing()) why += std::string(why.empty() ? "" : ", ") + "the hero walks";
        return why;
    }

    // Where the story stands: the room and the line shown, if any.
    std::string progressMark() { return storyMark(root()); }

    bool waitForUnlock(MonkeyResult& result) {
        const std::string at = progressMark();
        double waited = 0.0;
        const bool freed = waitForFreeInput(session, options.longestLock, waited);
        if (waited > result.longestLock) {
            result.longestLock = waited;
            result.longestLockAt = at;
        }
        return freed;
    }

    // A held item dragged out of the bar: onto a hotspot, onto another slot, or anywhere.
    void useAnItem() {
        const auto& held = root().inventory().inventoryArray;
        std::vector<int> items;
        for (int item : held)
            if (game::isItemNumber(item)) items.push_back(item);
        if (items.empty()) return;
        const int item = items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng)];
        InventoryHands hands(session.runner(), root());
        const double where = unit();
        if (where < 0.2 && items.size() > 1) {
            const int other = items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng)];
            note("combine " + std::to_string(item) + " " + std::to_string(other));
            if (other != item) (void)hands.combine(item, other);
        } else if (auto spots = hotspots(); where < 0.85 && !spots.empty()) {
            auto* spot = spots[std::uniform_int_distribution<std::size_t>(0, spots.size() - 1)(rng)];
            const auto* area = spot->getNodeAs<engine::Node2D>("area2");
            note("use " + std::to_string(item) + " on " + spot->name());
            (void)hands.useAt(item, engine::canvasTransformOf(*area).apply({0, 0}));
        } else {
            note("use " + std::to_string(item) + " anywhere");
            (void)hands.useAt(item, onScreen(anywhere()));
        }
        // A drop that started nothing leaves the bar open; the player closes it.
        if (!locked()) (void)hands.close();
    }

    // The hero walks: a tap would send him elsewhere, so this is no lock, but the step it leads to waits.
    bool walking() {
        Node* n = nav();
        return n && n->isProcessing();
    }

    Vec2 anywhere() { return {unit() * 4096.0, unit() * 1892.0}; }

    // A room point as it stands on the screen now.
    Vec2 onScreen(Vec2 roomPoint) {
        const auto* walker = root().getNodeAs<engine::Node2D>("nav");
        return walker ? engine::canvasTransformOf(*walker).apply(roomPoint) : roomPoint;
    }

    std::vector<Node*> hotspots() {
        std::vector<Node*> out;
        if (Node* script = game::currentRoomScript(root())) {
            script->forEachChild([&](Node& c) {
                if (c.getNode("area2") && c.isVisible()) out.push_back(&c);
            });
        }
        return out;
    }

    // The shown, enabled buttons of the current room, when it is the room the run started in.
    std::vector<const engine::BaseButton*> liveButtons() {
        std::vector<const engine::BaseButton*> out;
        if (root().get("BGimgNR") != startRoom) return out;
        Node* script = game::currentRoomScript(root());
        Node* room = script ? script->parent() : nullptr;
        if (!room) return out;
        std::function<void(Node&)> collect = [&](Node& n) {
            if (const auto* b = dynamic_cast<const engine::BaseButton*>(&n);
                b && b->isVisibleInTree() && !b->isDisabled())
                out.push_back(b);
            n.forEachChild(collect);
        };
        collect(*room);
        return out;
    }

    // The bars of an open lockbox, when one is open.
    std::vector<const engine::Node2D*> lockboxBars() {
        std::vector<const engine::Node2D*> out;
        const Node* board = root().getNode("GUI_Center/ZoomBG/SlidingPuzzle");
        if (!board || board->isQueuedForDeletion() || !board->isVisibleInTree()) return out;
        board->forEachChild([&](const Node& c) {
            if (const auto* bar = dynamic_cast<const engine::Node2D*>(&c); bar && c.getNode("press"))
                out.push_back(bar);
        });
        return out;
    }

    // A finger on a bar, dragged a random way in small steps (quick or slow), and lifted.
    void dragBar(const engine::Node2D& bar) {
        auto& clock = session.runner();
        const Vec2 from = engine::canvasTransformOf(bar).apply({0, 0});
        const Vec2 to = from + Vec2{(unit() - 0.5) * 2400.0, (unit() - 0.5) * 2400.0};
        const int steps = 1 + static_cast<int>(unit() * 20.0);
        clock.press(from);
        clock.advanceOneStep();
        for (int i = 1; i <= steps; ++i) {
            clock.motion(from + (to - from) * (static_cast<double>(i) / steps));
            clock.advanceOneStep();
        }
        clock.release(to);
        clock.advanceOneStep();
    }

    void act() {
        auto& clock = session.runner();
        if (auto bars = lockboxBars(); !bars.empty() && unit() < 0.8) {
            note("drag a bar");
            dragBar(*bars[std::uniform_int_distribution<std::size_t>(0, bars.size() - 1)(rng)]);
            clock.run(unit() * 0.5);
            return;
        }
        if (options.useItems && unit() < 0.15) {
            useAnItem();
            clock.run(unit() * 2.0);
            return;
        }
        const double choice = unit();
        const Vec2 screen = onScreen(anywhere());
        if (choice < 0.45) {
            note("tap");
            clock.tap(screen);
        } else if (choice < 0.55) {
            note("hold");
            clock.hold(screen, 0.3 + unit());
        } else if (choice < 0.65) {
            note("drag");
            // a drag across the room
            clock.press(screen);
            for (int i = 0; i < 10; ++i) {
                clock.motion(onScreen(anywhere()));
                clock.advanceOneStep();
            }
            clock.release(screen);
            clock.advanceOneStep();
        } else {
            auto spots = hotspots();
            if (!spots.empty()) {
                auto* spot = spots[std::uniform_int_distribution<std::size_t>(0, spots.size() - 1)(rng)];
                const auto* area = spot->getNodeAs<engine::Node2D>("area2");
                note("tap " + spot->name());
                clock.tap(engine::canvasTransformOf(*area).apply({0, 0}));
            } else if (auto buttons = liveButtons(); !buttons.empty()) {
                // A room without hotspots (the start screen) is played through its buttons, while it is
                // the room the run plays in; a room reached on the way keeps to taps anywhere.
                const auto* button =
                    buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(rng)];
                const auto* picture = dynamic_cast<const engine::TextureButton*>(button);
                const Vec2 size = picture ? picture->effectiveSize() : button->size();
                note("press " + button->name());
                clock.tap(engine::canvasTransformOf(*button).apply(size * 0.5));
            }
        }
        clock.run(unit() * 2.0);
    }

    // Checked at every unlock: no needed item is lost.
    std::string lostAtUnlock;
    bool wasLocked = false;
    void watchUnlocks() {
        const bool now = locked();
        // The test hall plays with the tutorial's state numbers for its own props (see the play scripts).
        const bool storyRooms = session.options().testAssets.empty();
        if (storyRooms && wasLocked && !now && lostAtUnlock.empty()) {
            const auto lost = game::lostItems(game::neededItems(), root().state(), root().inventory());
            if (!lost.empty()) lostAtUnlock = lost.front();
        }
        wasLocked = now;
    }

    std::string brokenInvariant() {
        if (!lostAtUnlock.empty()) return lostAtUnlock;
        if (const engine::Node* bar = root().getNode(game::kInventoryBarPath);
            !bar || !bar->isVisibleInTree()) {
            const auto& held = root().inventory().inventoryArray;
            if (std::find(held.begin(), held.end(), game::kEmptySlotPlaceholder) != held.end())
                return "an emptied slot (9999) is left in the inventory after the bar closed";
        }
        if (session.options().testAssets.empty() &&
            !game::tutorialAheadOrDone(root().state(), root().inventory()))
            return "the tutorial is neither still ahead nor done";
        // Strict mode: a call by name that finds no method is a fault of the game.
        if (const auto& missing = session.tree().missingMethods(); !missing.empty())
            return "a call by name finds no method " + missing.front();
        int rooms = 0;
        if (Node* n = nav()) {
            for (const auto name : game::roomArray)
                if (Node* r = n->findChild(name); r && !r->isQueuedForDeletion()) ++rooms;
        }
        if (rooms != 1) return std::to_string(rooms) + " rooms stand under nav";
        // A room may check rules of its own (the start screen: one family of buttons live at a time).
        if (const game::RoomScript* room = game::currentRoom(root()))
            if (std::string broken = room->brokenRule(); !broken.empty()) return broken;
        auto* walker = root().getNodeAs<game::WalkController>("nav");
        const auto* hero = root().getNodeAs<engine::Node2D>("nav/MainChar");
        // A hidden hero (on the start screen, in bat form) stands nowhere until a room shows him again, and
        // where he plays as a bat his own figure shows only where the room puts it (on a gargoyle).
        const bool onFloor = game::currentRoomHooks(root()).heroShownInFreePlay();
        if (walker && hero && hero->isVisible() && onFloor && !walker->navigationMap().empty() &&
            !walker->walking()) {
            const Vec2 at = hero->position();
            const Vec2 floor = walker->navigationMap().polygon().nearestPoint(at);
            if (floor.distanceTo(at) > 1.0 && !walker->sentPosition)
                return "the hero stands off the floor at (" + std::to_string(at.x) + ", " +
                       std::to_string(at.y) + ")";
        }
        return {};
    }
};

}  // namespace

MonkeyResult runMonkey(HeadlessSession& session, int actions, unsigned long long seed,
                       const MonkeyOptions& options) {
    MonkeyResult result;
    Monkey monkey{session, std::mt19937_64(seed), session.root()->get("BGimgNR"), options, {}, {}, false};
    session.runner().setStepObserver([&] { monkey.watchUnlocks(); });
    // The session may play on after the run (a test, a soak's next check): the observer goes with it.
    struct StopWatching {
        headless::HeadlessRunner& runner;
        ~StopWatching() { runner.setStepObserver({}); }
    } stopWatching{session.runner()};
    for (int i = 0; i < actions; ++i) {
        monkey.act();
        ++result.actions;
        // A walk across a wide room is waited out first; the step it leads to then has the whole limit.
        if (monkey.walking())
            session.runner().runUntil([&] { return !monkey.walking(); }, options.longestLock);
        if (monkey.locked() && !monkey.waitForUnlock(result)) {
            result.ok = false;
            result.failure = "input stayed locked for " + std::to_string(int(options.longestLock)) +
                             " s after action " + std::to_string(i + 1) + " (" + monkey.progressMark() +
                             "; " + monkey.lockedBy() + "; the last actions: " + monkey.recentActions() + ")";
            return result;
        }
        result.rooms.insert(session.root()->get("BGimgNR").toString());
        if (const std::string broken = monkey.brokenInvariant(); !broken.empty()) {
            result.ok = false;
            result.failure = "after action " + std::to_string(i + 1) + ": " + broken;
            return result;
        }
    }
    return result;
}

}  // namespace app
