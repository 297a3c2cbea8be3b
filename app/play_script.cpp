#include "app/play_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/continue_game.h"
#include "app/headless_session.h"
#include "app/inventory_hands.h"
#include "app/script_item_names.h"
#include "backends/headless/ogg_duration.h"
#include "backends/headless/recording_audio.h"
#include "backends/sdl/screenshot_run.h"
#include "backends/sdl/sdl_session.h"
#include "engine/canvas/base_button.h"
#include "engine/canvas/control.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/frame_order.h"
#include "engine/canvas/node2d.h"
#include "engine/canvas/texture_button.h"
#include "engine/resources/asset_path.h"
#include "game/interaction/hint_ladder.h"
#include "game/interaction/speech_line_rules.h"
#include "game/rooms/kit/needed_items.h"
#include "game/rooms/kit/room_script.h"
#include "game/rooms/start_screen/start_screen.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/save/save_node.h"
#include "game/text/translations.h"

namespace app {

using engine::Node;
using engine::Variant;
using engine::Vec2;

namespace {

constexpr double kDefaultWait = 30.0;

// The lockbox as the close-up view hosts it, its cell and how a finger drags a bar: a few motions a cell,
// one step of the clock each.
constexpr const char* kOpenBoard = "GUI_Center/ZoomBG/SlidingPuzzle";
constexpr double kBarCell = 170.0;
constexpr long long kDragStepsPerCell = 6;
constexpr double kFingerStep = 1.0 / 60.0;

// How many words follow each command; a line with more or fewer checks nothing it seems to check.
struct WordCount {
    std::string_view command;
    std::size_t least, most;
};
constexpr WordCount kWordCounts[] = {
    {"wait", 1, 1},
    {"wait-unlocked", 0, 1},
    {"jump", 1, 1},
    {"tap-at", 2, 2},
    {"tap", 1, 1},
    {"hold", 2, 2},
    {"expect", 3, 3},
    {"wait-until", 3, 4},
    {"expect-room", 1, 1},
    {"expect-item", 1, 1},
    {"expect-no-item", 1, 1},
    {"screenshot", 1, 1},
    {"skip", 0, 0},
    {"restart", 0, 0},
    {"continue", 0, 0},
    {"new-game", 0, 0},
    {"wait-row", 1, 2},
    {"expect-row", 1, 1},
    {"wait-shown", 1, 2},
    {"language", 1, 1},
    {"expect-text", 1, 1},
    {"set", 3, 3},
    {"give", 1, 1},
    {"expect-hint", 2, 2},
    {"tap-button", 1, 1},
    {"goto", 1, 1},
    {"follow-goo", 0, 0},
    {"choose", 1, 1},
    {"close-menu", 0, 0},
    {"expect-menu-buttons", 1, 1},
    {"expect-voice", 1, 1},
    {"drag-bar", 2, 2},
};

// Empty when the command has as many words as it takes (or is not in the table), else why not.
std::string wordCountProblem(const std::vector<std::string>& words) {
    for (const WordCount& count : kWordCounts) {
        if (count.command != words[0]) continue;
        const std::size_t given = words.size() - 1;
        if (given >= count.least && given <= count.most) return {};
        const auto says = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " word" : " words"); };
        return "takes " +
               (count.least == count.most ? says(count.least)
                                          : says(count.least) + " to " + says(count.most)) +
               " after the command, not " + std::to_string(given);
    }
    return {};
}

std::vector<std::string> splitWords(const std::string& line, bool& unbalanced) {
    std::vector<std::string> words;
    std::string current;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) words.push_back(current);
    unbalanced = quoted;
    return words;
}

bool toNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// A whole number a script names an item or a row with.
bool toWhole(const std::string& text, long long& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// A path below the game's root: never one that climbs above it or starts from the tree's own root.
bool isPathBelowRoot(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    while (!path.empty()) {
        const auto slash = path.find('/');
        if (path.substr(0, slash) == "..") return false;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return true;
}

// A value as scripts write it: true/false, null, a number, or text.
Variant parseValue(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    if (text == "null") return {};
    if (text.size() > 4 && text.front() == '(' && text.back() == ')') {
        double x = 0, y = 0;
        const auto comma = text.find(',');
        if (comma != std::string::npos && toNumber(text.substr(1, comma - 1), x) &&
            toNumber(text.substr(text.find_first_not_of(' ', comma + 1),
                                 text.size() - 1 - text.find_first_not_of(' ', comma + 1)),
                     y))
            return Vec2{x, y};
    }
    double d = 0;
    if (toNumber(text, d)) {
        if (d == std::floor(d) && std::fabs(d) < 1e15) return static_cast<long long>(d);
        return d;
    }
    return text;
}

// When a dialogue row's line was on screen, by the game's clock: from its first step shown to its last.
struct ShownSpan {
    double from = 0.0;
    double to = 0.0;
};

struct Runner {
    SessionOptions options;
    bool resumeAfterUnlock = false;
    // The sound device: nothing is heard, but every sound plays for its length, so that lines last as
    // long as their voices, as for a player. It outlives every session, whose nodes stop their sounds.
    std::unique_ptr<headless::RecordingAudio> sound;
    std::unique_ptr<HeadlessSession> current;
    std::string why;
    std::unique_ptr<sdl::SdlSession> pictures;  // set up at the first screenshot
    std::set<long long> rowsSeen;               // dialogue rows shown since the last action
    std::map<long long, ShownSpan> rowsShown;   // and when each was on screen
    std::size_t soundsBeforeAction = 0;         // the sounds played before the last action
    bool wasLocked = false;                     // the lock as the last step left it
    std::string storyFault;                     // a needed item lost at an unlock
    std::filesystem::path roomShots;            // where a picture of each room entered goes, if anywhere
    std::set<std::string> roomsShot;
    std::string shownRoom;  // the room on screen, and since when
    double shownSince = 0.0;
    engine::FrameOrder frameOrder;  // what each step showed, watched for a step back
    int pressesSeen = 0;

    HeadlessSession& session() { return *current; }
    int savesAsked() {
        const auto* save = session().tree().root().getNodeAs<game::SaveNode>("Save");
        return save ? save->savesAsked() : 1;
    }
    game::GameRoot& root() { return *current->root(); }
    headless::HeadlessRunner& clock() { return current->runner(); }

    // A fresh game from the save files on disk.
    bool startSession() {
        if (!sound)
            sound = std::make_unique<headless::RecordingAudio>(
                options.assets, [this] { return current ? current->tree().time() : 0.0; });
        current = std::make_unique<HeadlessSession>(options);
        current->tree().services().audio = sound.get();
        if (!current->start(why)) return false;
        clock().setStepObserver([this] {
            noteShownRow();
            checkAtUnlock();
            checkOneRoom();
            checkFrameOrder();
            shootNewRoom();
        });
        wasLocked = false;
        // A new start shows the start screen and then the saved room again, as a relaunch does.
        frameOrder = engine::FrameOrder{};
        pressesSeen = 0;
        return true;
    }

    // A room's picture, once, when it has been on screen long enough to have faded in and settled.
    void shootNewRoom() {
        static constexpr double kSettleSeconds = 2.5;
        if (roomShots.empty()) return;
        const std::string room = root().get("BGimgNR").toString();
        const double now = session().tree().time();
        if (room != shownRoom) {
            shownRoom = room;
            shownSince = now;
        }
        if (room.empty() || roomsShot.count(room) || now - shownSince < kSettleSeconds) return;
        roomsShot.insert(room);
        if (!pictures) pictures = std::make_unique<sdl::SdlSession>(0);
        std::string error;
        const engine::Vec2 size = options.windowSize;
        std::filesystem::create_directories(roomShots);
        if (!sdl::savePicture(session(), {}, (roomShots / (room + ".png")).string(), int(size.x), int(size.y),
                              error))
            std::fprintf(stderr, "play: no picture of %s: %s\n", room.c_str(), error.c_str());
    }

    // At every unlock: no needed item may be lost. The test hall that stands in for the first room
    // plays with the tutorial's state numbers for its own props, so the story's table does not hold
    // there.
    void checkAtUnlock() {
        const bool locked = !unlocked();
        const bool storyRooms = session().options().testAssets.empty();
        if (storyRooms && wasLocked && !locked && storyFault.empty()) {
            const auto lost = game::lostItems(game::neededItems(), root().state(), root().inventory());
            if (!lost.empty()) storyFault = lost.front();
        }
        wasLocked = locked;
    }

    // One room at a time: a second copy of a room under nav would draw a picture the story has left.
    void checkOneRoom() {
        if (!storyFault.empty()) return;
        const engine::Node* nav = root().getNode("nav");
        if (!nav) return;
        std::vector<std::string> rooms;
        nav->forEachChild([&](const engine::Node& child) {
            if (child.name().rfind("Nav", 0) == 0 && !child.isQueuedForDeletion())
                rooms.push_back(child.name());
        });
        if (rooms.size() > 1)
            storyFault = "two rooms stand under nav at once: " + rooms[0] + " and " + rooms[1];
    }

    // Every step is a frame a player would see: none may show a state its scene has left.
    void checkFrameOrder() {
        if (clock().pressesSent() != pressesSeen) {
            pressesSeen = clock().pressesSent();
            frameOrder.playerTapped();
        }
        const std::string fault = frameOrder.see(session().tree().time(), session().frameMarks());
        if (!fault.empty() && storyFault.empty()) storyFault = "a frame out of order: " + fault;
    }

    // Strict mode: a call by name that found no method, or a lost item, fails the line that caused it.
    bool strictFault() {
        if (!storyFault.empty()) return fail(storyFault);
        const auto& missing = session().tree().missingMethods();
        if (!missing.empty()) return fail("a call by name finds no method " + missing.front());
        return true;
    }

    // What the resume variant does after each wait-unlocked: quit, start again from the save files,
    // continue, and find the room playable.
    bool resume() {
        // With nothing saved since the last start the files hold what that start already resumed from
        // (the boss fight saves nothing while it runs): there is nothing new to resume.
        if (savesAsked() == 0) return true;
        const auto* hero = root().getNodeAs<engine::Node2D>("nav/MainChar");
        const Vec2 stoodAt = hero ? hero->position() : Vec2{};
        const Variant room = root().get("BGimgNR");
        if (!startSession()) return false;
        // Every launch opens on the start screen; a player then continues into the saved room.
        if (room == Variant("Nav50")) return true;
        if (const std::string problem = continueFromStartScreen(room.toString()); !problem.empty())
            return fail("after a restart " + problem);
        if (!wait([&] { return unlocked(); }, 15.0)) return fail("after a restart the room stays locked");
        auto* back = root().getNodeAs<engine::Node2D>("nav/MainChar");
        // A room that draws the hero itself (its own picture of him speaks his lines) keeps him hidden,
        // and so does one where he plays as a bat.
        const Node* speech = root().getNode("nav/dialogframe");
        const bool drawnByRoom = speech && speech->get("SpriteVimbleIsVisible").toBool();
        const bool heroSeen = game::currentRoomHooks(root()).heroShownInFreePlay() && !drawnByRoom;
        if (!back || (heroSeen && !back->isVisible())) return fail("after a restart the hero is not shown");
        back->setPosition(stoodAt);  // his place is not saved: the script goes on from where he stood
        return true;
    }

    // What a player does to continue: wait for the menu, press Continue, arrive in the saved room.
    // Empty when `expected` (any room when empty) was entered; else what went wrong.
    std::string continueFromStartScreen(const std::string& expected) {
        return continueSavedGame(session(), expected);
    }

    bool pressButton(engine::BaseButton& button) { return pressButtonAtCentre(clock(), button); }

    void noteShownRow() {
        const Node* frame = root().getNode("nav/dialogframe");
        if (!frame || !frame->isVisible()) return;
        const long long row = frame->get("row").toInt();
        rowsSeen.insert(row);
        const double now = session().tree().time();
        const auto [span, first] = rowsShown.try_emplace(row, ShownSpan{now, now});
        if (!first) span->second.to = now;
    }

    // Every command that acts like a player starts a new watch of what is said.
    void beginAction() {
        rowsSeen.clear();
        rowsShown.clear();
        soundsBeforeAction = sound ? sound->plays().size() : 0;
    }

    // Empty when the row's line was spoken with its voice since the last action and lasted exactly as
    // long as the voice (within a step or two of the clock); else what went wrong.
    std::string voiceProblem(long long row) {
        if (row <= 0 || row >= game::kDialogueRowCount)
            return "there is no dialogue row " + std::to_string(row);
        const std::string path = game::voicePathForRow(static_cast<int>(row));
        const auto& plays = sound->plays();
        const bool played = std::any_of(plays.begin() + static_cast<std::ptrdiff_t>(soundsBeforeAction),
                                        plays.end(), [&](const auto& p) { return p.path == path; });
        if (!played) return "the voice " + path + " of row " + std::to_string(row) + " did not play";
        const auto file = engine::resolveSoundFile(options.assets, path);
        const auto length = file ? headless::oggFileDurationSeconds(*file) : std::nullopt;
        if (!length) return "the voice " + path + " cannot be read";
        const auto span = rowsShown.find(row);
        if (span == rowsShown.end()) return "row " + std::to_string(row) + " was not shown";
        const double shown = span->second.to - span->second.from;
        constexpr double kClockSlack = 0.1;
        if (std::fabs(shown - *length) > kClockSlack)
            return "row " + std::to_string(row) + " was shown " + std::to_string(shown) +
                   " s, its voice lasts " + std::to_string(*length) + " s";
        return {};
    }

    Node* findByName(Node& from, const std::string& name) {
        if (from.name() == name) return &from;
        for (std::size_t i = 0; i < from.childCount(); ++i)
            if (Node* n = findByName(*from.child(i), name)) return n;
        return nullptr;
    }

    // A shown button of that node name; the first shown one where several share the name.
    Node* findShownButton(const std::string& name) {
        std::function<Node*(Node&)> search = [&](Node& from) -> Node* {
            if (from.name() == name && dynamic_cast<engine::BaseButton*>(&from) && from.isVisibleInTree())
                return &from;
            for (std::size_t i = 0; i < from.childCount(); ++i)
                if (Node* n = search(*from.child(i))) return n;
            return nullptr;
        };
        return search(session().tree().root());
    }

    bool shownWithOpeningDone(const std::string& name) {
        Node* n = findByName(session().tree().root(), name);
        if (!n || !n->isVisibleInTree()) return false;
        const Variant done = n->get("_animDone");
        return done.isNull() || done.toBool();
    }

    Node* currentRoomScript() { return game::currentRoomScript(root()); }

    // The topic menu, when it is shown.
    Node* shownMenu() {
        Node* menu = root().getNode("nav/dialogInterface");
        return menu && menu->isVisibleInTree() ? menu : nullptr;
    }

    // Where a player's finger lands on an interface node: a control's middle, another node's origin.
    static std::optional<Vec2> fingerOn(const Node& node) {
        const auto* at = dynamic_cast<const engine::Node2D*>(&node);
        if (!at) return std::nullopt;
        const auto* control = dynamic_cast<const engine::Control*>(&node);
        const Vec2 local = control ? Vec2{control->size().x / 2, control->size().y / 2} : Vec2{};
        return engine::canvasTransformOf(*at).apply(local);
    }

    bool unlocked() {
        const Node* nav = root().findChild("nav");
        const Node* lock = nav ? nav->findChild("CutStop") : nullptr;
        const bool walking = nav && nav->isProcessing();
        // A room just entered takes no tap until it has come back from black.
        const Node* shield = root().getNode("GUI_Buttons/Fade/TapShield");
        return !walking && !(lock && lock->isVisible()) && !(shield && shield->isVisible());
    }

    // NAME is a field of the state record, or NODEPATH.property below the root; NAME[N] is entry N of a
    // list (nothing when there is no such entry).
    Variant read(const std::string& name) {
        if (name.size() > 3 && name.back() == ']') {
            const auto open = name.rfind('[');
            double index = -1;
            if (open != std::string::npos && toNumber(name.substr(open + 1, name.size() - open - 2), index)) {
                const Variant list = read(name.substr(0, open));
                if (list.type() != Variant::Type::List || index < 0 || index != std::floor(index)) return {};
                const engine::VariantList& entries = list.toList();
                return index < static_cast<double>(entries.size()) ? entries[static_cast<std::size_t>(index)]
                                                                   : Variant();
            }
        }
        const auto dot = name.rfind('.');
        if (dot == std::string::npos) return root().get(name);
        const Node* node = root().getNode(name.substr(0, dot));
        return node ? node->get(name.substr(dot + 1)) : Variant();
    }

    // Empty when NAME can be read; else why not (no such field, node or property, or a path above
    // the root). With `nodeMayCome`, a node not there yet is no problem: a wait may see it appear.
    std::string unreadable(const std::string& name, bool nodeMayCome = false) {
        if (name.size() > 3 && name.back() == ']') {
            const auto open = name.rfind('[');
            if (open != std::string::npos) return unreadable(name.substr(0, open), nodeMayCome);
        }
        const auto dot = name.rfind('.');
        if (dot == std::string::npos)
            return root().hasProperty(name) ? "" : "'" + name + "' is no field of the state record";
        const std::string path = name.substr(0, dot), property = name.substr(dot + 1);
        if (!isPathBelowRoot(path)) return "'" + path + "' is no path below the root";
        const Node* node = root().getNode(path);
        if (!node) return nodeMayCome ? "" : "no node at '" + path + "'";
        if (!node->hasProperty(property)) return "'" + path + "' has no property '" + property + "'";
        return {};
    }

    Node* hotspot(const std::string& name) {
        Node* script = currentRoomScript();
        return script ? script->findChild(name) : nullptr;
    }

    // The point a player would tap, on the screen: the middle of the hotspot's pointer area.
    std::optional<Vec2> tapPoint(const std::string& name) {
        const Node* spot = hotspot(name);
        if (!spot) return std::nullopt;
        for (const char* path : {"area2/shape", "area2", "."}) {
            if (const auto* n = spot->getNodeAs<engine::Node2D>(path))
                return engine::canvasTransformOf(*n).apply({0, 0});
        }
        return std::nullopt;
    }

    // A point of the room (the walk controller's units) as it stands on the screen now.
    Vec2 onScreen(Vec2 roomPoint) {
        const auto* nav = root().getNodeAs<engine::Node2D>("nav");
        return nav ? engine::canvasTransformOf(*nav).apply(roomPoint) : roomPoint;
    }

    bool wait(const std::function<bool()>& done, double seconds) { return clock().runUntil(done, seconds); }

    bool fail(std::string message) {
        why = std::move(message);
        return false;
    }

    // The item a script word names (a number, a key or an English name); nothing, the line failed, when
    // it names none.
    std::optional<int> itemArg(const std::string& word) {
        std::string problem;
        const auto item = itemNamedInScript(word, problem);
        if (!item) fail(problem);
        return item;
    }

    // Seconds of a wait, from 0 up to kLongestWait; -1 when the word is none.
    double secondsArg(const PlayLine& line, std::size_t index, double fallback) {
        double s = fallback;
        if (line.words.size() > index && !toNumber(line.words[index], s)) s = -1;
        return s >= 0 && s <= kLongestWait ? s : -1;
    }

    bool failSeconds() {
        return fail("wants a number of seconds from 0 to " + std::to_string(int(kLongestWait)));
    }

    bool run(const PlayLine& line) {
        if (!line.problem.empty()) return fail(line.problem);
        const auto& w = line.words;
        const std::string& cmd = w[0];
        auto need = [&](std::size_t n) { return w.size() >= n + 1; };
        if (const std::string problem = wordCountProblem(w); !problem.empty()) return fail(problem);

        if (cmd == "wait") {
            const double s = secondsArg(line, 1, -1);
            if (s < 0) return failSeconds();
            clock().run(s);
            return true;
        }
        if (cmd == "wait-unlocked") {
            const double s = secondsArg(line, 1, kDefaultWait);
            if (s < 0) return failSeconds();
            if (!wait([&] { return unlocked(); }, s))
                return fail("still locked after " + std::to_string(s) + " s");
            return !resumeAfterUnlock || resume();
        }
        if (cmd == "set") {
            frameOrder.forget();  // a test's own change, not a step of the story
            // A field of the state record, for tests of one room.
            if (!need(3) || w[2] != "=") return fail("wants NAME = VALUE");
            if (!root().hasProperty(w[1])) return fail("the state record has no field " + w[1]);
            root().set(w[1], parseValue(w[3]));
            return true;
        }
        if (cmd == "give") {
            const auto item = itemArg(w[1]);
            if (!item) return false;
            root().addInvObj(*item);
            return true;
        }
        if (cmd == "open-inventory" || cmd == "close-inventory") {
            beginAction();
            InventoryHands hands(clock(), root());
            const auto problem = cmd == "open-inventory" ? hands.open() : hands.close();
            return !problem || fail(*problem);
        }
        if (cmd == "combine" || cmd == "inspect" || cmd == "use") {
            if (!need(1)) return fail("wants an item number or name");
            const auto item = itemArg(w[1]);
            if (!item) return false;
            InventoryHands hands(clock(), root());
            beginAction();
            std::optional<std::string> problem;
            if (cmd == "combine") {
                if (!need(2)) return fail("wants two items");
                const auto other = itemArg(w[2]);
                if (!other) return false;
                problem = hands.combine(*item, *other);
            } else if (cmd == "inspect") {
                problem = hands.inspect(*item);
            } else {
                if (!need(3) || w[2] != "on") return fail("wants ITEM on HOTSPOT");
                const auto at = tapPoint(w[3]);
                if (!at) return fail("no hotspot '" + w[3] + "' in the current room");
                problem = hands.useAt(*item, *at);
            }
            return !problem || fail(*problem);
        }
        if (cmd == "jump") {
            frameOrder.forget();  // a test's own change, not a step of the story
            if (!need(1)) return fail("wants a room name");
            beginAction();
            root().loadRoom(w[1]);
            clock().run(0.1);
            return root().get("BGimgNR") == Variant(w[1]) || fail("the room did not load");
        }
        if (cmd == "tap-at") {
            double x = 0, y = 0;
            if (!need(2) || !toNumber(w[1], x) || !toNumber(w[2], y)) return fail("wants X Y");
            beginAction();
            clock().tap(onScreen({x, y}));
            return true;
        }
        if (cmd == "point-at" || cmd == "press-at" || cmd == "release-at") {
            // The pointer alone: moved there (as a mouse rests on a place), or pressed or lifted there.
            double x = 0, y = 0;
            if (!need(2) || !toNumber(w[1], x) || !toNumber(w[2], y)) return fail("wants X Y");
            const Vec2 at = onScreen({x, y});
            if (cmd == "point-at") {
                clock().motion(at);
            } else {
                beginAction();
                cmd == "press-at" ? clock().press(at) : clock().release(at);
            }
            clock().run(0.05);
            return true;
        }
        if (cmd == "point") {
            if (!need(1)) return fail("wants a hotspot name");
            const auto at = tapPoint(w[1]);
            if (!at) return fail("no hotspot '" + w[1] + "' in the current room");
            clock().motion(*at);
            clock().run(0.05);
            return true;
        }
        if (cmd == "tap" || cmd == "hold") {
            if (!need(1)) return fail("wants a hotspot name");
            const double s = cmd == "hold" ? secondsArg(line, 2, -1) : 0.0;
            if (cmd == "hold" && s <= 0)
                return fail("wants a hotspot and seconds up to " + std::to_string(int(kLongestWait)));
            const auto at = tapPoint(w[1]);
            if (!at) return fail("no hotspot '" + w[1] + "' in the current room");
            beginAction();
            if (cmd == "tap")
                clock().tap(*at);
            else
                clock().hold(*at, s);
            return true;
        }
        if (cmd == "expect" || cmd == "wait-until") {
            if (!need(3) || w[2] != "==") return fail("wants NAME == VALUE");
            const Variant expected = parseValue(w[3]);
            if (cmd == "wait-until") {
                const double s = secondsArg(line, 4, kDefaultWait);
                if (s < 0) return failSeconds();
                if (const std::string problem = unreadable(w[1], true); !problem.empty())
                    return fail(problem);
                if (wait([&] { return read(w[1]) == expected; }, s)) return true;
                if (const std::string problem = unreadable(w[1]); !problem.empty()) return fail(problem);
                return fail(w[1] + " is " + read(w[1]).toString() + " after " + std::to_string(s) + " s");
            }
            if (const std::string problem = unreadable(w[1]); !problem.empty()) return fail(problem);
            const Variant actual = read(w[1]);
            return actual == expected || fail(w[1] + " is " + (actual.isNull() ? "null" : actual.toString()));
        }
        if (cmd == "expect-room") {
            if (!need(1)) return fail("wants a room name");
            const Variant room = root().get("BGimgNR");
            return room == Variant(w[1]) || fail("the room is " + room.toString());
        }
        if (cmd == "expect-item" || cmd == "expect-no-item") {
            const auto item = itemArg(w[1]);
            if (!item) return false;
            const bool has = root().checkInvForObject(*item);
            if (cmd == "expect-item") return has || fail("the inventory does not hold " + w[1]);
            return !has || fail("the inventory holds " + w[1]);
        }
        if (cmd == "expect-hint") {
            long long objective = 0, step = 0;
            if (!need(2) || !toWhole(w[1], objective) || !toWhole(w[2], step))
                return fail("wants an objective and a step");
            const game::HintChoice shown = game::chooseHint(root().state(), root().inventory());
            return (shown.objective == objective && shown.step == step) ||
                   fail("the hint panel would show objective " + std::to_string(shown.objective) + " step " +
                        std::to_string(shown.step));
        }
        if (cmd == "screenshot") {
            if (!need(1)) return fail("wants a file name");
            if (!pictures) pictures = std::make_unique<sdl::SdlSession>(0);
            const engine::Vec2 size = options.windowSize;
            std::string error;
            return sdl::savePicture(session(), {}, w[1], int(size.x), int(size.y), error) || fail(error);
        }
        if (cmd == "skip") {
            // A tap while the scene is locked ends what may be ended now; in free play there is nothing to
            // skip.
            if (unlocked()) return fail("nothing to skip: the game is free");
            beginAction();
            clock().tap(engine::Vec2{1600.0, 900.0});
            return true;
        }
        if (cmd == "restart") {
            // Quit and start again: everything comes back from the save files.
            rowsSeen.clear();
            return startSession();
        }
        if (cmd == "continue") {
            // What the start screen's Continue does: the room the game was last played in.
            beginAction();
            const std::string problem = continueFromStartScreen({});
            return problem.empty() || fail(problem);
        }
        if (cmd == "tap-button") {
            // An interface button by its node name: pressed and released where it stands.
            beginAction();
            // A name with a slash is a path below the root, for buttons that share their name.
            const bool path = w[1].find('/') != std::string::npos;
            if (path && (w[1][0] == '/' || w[1].find("..") != std::string::npos))
                return fail("wants a button name or a path below the root");
            Node* found = path ? root().getNode(w[1]) : findShownButton(w[1]);
            auto* button = dynamic_cast<engine::BaseButton*>(found);
            if (!button) return fail("no button '" + w[1] + "' is shown");
            if (button->isDisabled()) return fail("the button '" + w[1] + "' is disabled");
            return pressButton(*button) || fail("the button '" + w[1] + "' cannot be pressed");
        }
        if (cmd == "goto") {
            // Leave through the exit of the current room that leads there.
            beginAction();
            const auto* room = game::currentRoom(root());
            const std::string exit = room ? room->exitLeadingTo(w[1]) : std::string();
            if (exit.empty())
                return fail("no exit of " + root().get("BGimgNR").toString() + " leads to " + w[1]);
            const auto at = tapPoint(exit);
            if (!at) return fail("the exit '" + exit + "' is not in the room");
            clock().tap(*at);
            if (!wait([&] { return root().get("BGimgNR") == Variant(w[1]); }, kDefaultWait))
                return fail("leaving through " + exit + " did not reach " + w[1]);
            return true;
        }
        if (cmd == "follow-goo") {
            // Take the way the room's clue shows (the basement's goo), as a player who follows it would.
            beginAction();
            const auto* room = game::currentRoom(root());
            const std::string way = room ? room->clueLeadsTo() : std::string();
            if (way.empty()) return fail("no clue shows a way in " + root().get("BGimgNR").toString());
            const auto at = tapPoint(way);
            if (!at) return fail("the way '" + way + "' is not in the room");
            clock().tap(*at);
            return true;
        }
        if (cmd == "new-game") {
            frameOrder.forget();  // a test's own change, not a step of the story
            beginAction();
            root().resetGame();
            root().loadRoom("Nav_Tutorial");
            clock().run(0.1);
            return root().get("BGimgNR") == Variant("Nav_Tutorial") || fail("the first room did not load");
        }
        if (cmd == "wait-row" || cmd == "expect-row") {
            long long row = 0;
            if (!need(1) || !toWhole(w[1], row) || row < 0) return fail("wants a row number");
            const auto seen = [&] { return rowsSeen.count(row) > 0; };
            if (cmd == "expect-row") return seen() || fail("row " + w[1] + " was not shown");
            const double s = secondsArg(line, 2, kDefaultWait);
            if (s < 0) return failSeconds();
            return wait(seen, s) || fail("row " + w[1] + " was not shown within " + std::to_string(s) + " s");
        }
        if (cmd == "expect-voice") {
            long long row = 0;
            if (!toWhole(w[1], row)) return fail("wants a row number");
            const std::string problem = voiceProblem(row);
            return problem.empty() || fail(problem);
        }
        if (cmd == "wait-shown") {
            if (!need(1)) return fail("wants a node name");
            const double s = secondsArg(line, 2, kDefaultWait);
            if (s < 0) return failSeconds();
            return wait([&] { return shownWithOpeningDone(w[1]); }, s) || fail(w[1] + " is not shown");
        }
        if (cmd == "language") {
            frameOrder.forget();  // a test's own change, not a step of the story
            // As leaving the start screen's language page with language N chosen.
            double n = -1;
            if (!need(1) || !toNumber(w[1], n) || n != std::floor(n) || n < 0 || n >= game::kLanguageCount)
                return fail("wants a language number 0 to 6");
            beginAction();
            game::applyLanguageChoice(root(), static_cast<int>(n));
            clock().run(0.1);
            return root().get("languageSelected") == Variant(static_cast<long long>(n)) ||
                   fail("the language did not change");
        }
        if (cmd == "choose" || cmd == "expect-menu-buttons") {
            long long n = 0;
            if (!need(1) || !toWhole(w[1], n) || n < 1 || n > 5) return fail("wants a button number 1 to 5");
            Node* menu = shownMenu();
            if (!menu) return fail("no topic menu is shown");
            const auto button = [&](long long i) {
                const std::string name = "ButtonTouch" + std::to_string(i);
                Node* b = menu->getNode("BG4/Position" + std::to_string(i) + "/DialogSlot/" + name);
                return b && b->isVisibleInTree() && !b->isQueuedForDeletion() ? b : nullptr;
            };
            if (cmd == "expect-menu-buttons") {
                long long standing = 0;
                for (long long i = 1; i <= 5; ++i) standing += button(i) ? 1 : 0;
                const long long told = menu->get("_numberButtons").toInt();
                return (standing == n && told == n) || fail("the menu shows " + std::to_string(standing) +
                                                            " buttons and counts " + std::to_string(told));
            }
            Node* b = button(n);
            const auto at = b ? fingerOn(*b) : std::nullopt;
            if (!at) return fail("the menu has no button " + w[1]);
            beginAction();
            clock().tap(*at);
            return true;
        }
        if (cmd == "close-menu") {
            // A tap beside the buttons: on the floor well below the menu.
            Node* menu = shownMenu();
            const auto at = menu ? fingerOn(*menu) : std::nullopt;
            if (!at) return fail("no topic menu is shown");
            beginAction();
            clock().tap(Vec2{at->x, std::min(at->y + 700.0, 1850.0)});
            return true;
        }
        if (cmd == "drag-bar") {
            // A bar of the open lockbox: pressed at its centre, dragged CELLS cells along its own axis in
            // small steps as a finger would, released.
            long long cells = 0;
            if (!toWhole(w[2], cells) || cells < -6 || cells > 6)
                return fail("wants a bar and cells from -6 to 6");
            const auto* bar = root().getNodeAs<engine::Node2D>(std::string(kOpenBoard) + "/" + w[1]);
            const auto* board = root().getNodeAs<engine::Node2D>(kOpenBoard);
            if (!bar || !board || !bar->isVisibleInTree() || board->isQueuedForDeletion())
                return fail("no bar '" + w[1] + "' on an open lockbox");
            const bool horizontal = w[1].find('H') != std::string::npos;
            const engine::Transform2D onCanvas = engine::canvasTransformOf(*board);
            const Vec2 from = bar->position();
            const Vec2 step =
                horizontal ? Vec2{kBarCell / kDragStepsPerCell, 0} : Vec2{0, kBarCell / kDragStepsPerCell};
            beginAction();
            clock().press(onCanvas.apply(from));
            clock().run(kFingerStep);
            const long long steps = (cells < 0 ? -cells : cells) * kDragStepsPerCell;
            for (long long k = 1; k <= steps; ++k) {
                clock().motion(onCanvas.apply(from + step * static_cast<double>(cells < 0 ? -k : k)));
                clock().run(kFingerStep);
            }
            clock().release(onCanvas.apply(from + step * static_cast<double>(cells < 0 ? -steps : steps)));
            clock().run(kFingerStep);
            return true;
        }
        if (cmd == "expect-text") {
            if (!need(1)) return fail("wants a text");
            return clock().showsText(w[1]) || fail("no shown text contains \"" + w[1] + "\"");
        }
        if (cmd == "include") return fail("include is read with the script file, not run from a text");
        return fail("unknown command");
    }
};

}  // namespace

std::vector<PlayLine> parsePlayScript(const std::string& text) {
    std::vector<PlayLine> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const auto first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        bool unbalanced = false;
        PlayLine line{number, raw.substr(first), splitWords(raw, unbalanced), {}, {}};
        if (unbalanced) line.problem = "a quote is not closed";
        lines.push_back(std::move(line));
    }
    return lines;
}

namespace {

// Reads the script at `path` into `lines`, each `include FILE` replaced by the lines of FILE (a path
// relative to the including script's folder). `reading` holds the scripts being read, so that a script
// that includes itself, however indirectly, is refused instead of read for ever.
bool appendScript(const std::filesystem::path& path, std::vector<std::filesystem::path>& reading,
                  std::vector<PlayLine>& lines, std::string& error) {
    const auto text = engine::readTextFile(path.string());
    if (!text) {
        error = "cannot read the play script '" + path.string() +
                "' (a missing file, a folder or no regular file)";
        return false;
    }
    std::error_code ignored;
    const std::filesystem::path identity = std::filesystem::weakly_canonical(path, ignored);
    if (std::find(reading.begin(), reading.end(), identity) != reading.end()) {
        error = "the play script '" + path.string() + "' includes itself";
        return false;
    }
    reading.push_back(identity);
    const std::string label = reading.size() == 1 ? std::string() : path.string();
    for (PlayLine& line : parsePlayScript(*text)) {
        line.file = label;
        if (line.words.empty() || line.words[0] != "include") {
            lines.push_back(std::move(line));
            continue;
        }
        const std::string where = (label.empty() ? path.string() : label) + ":" + std::to_string(line.number);
        if (line.words.size() != 2 || !line.problem.empty()) {
            error = where + ": include wants one file name";
            return false;
        }
        const std::filesystem::path included(line.words[1]);
        if (included.is_absolute()) {
            error = where + ": include wants a path relative to the script, not " + line.words[1];
            return false;
        }
        if (!appendScript(path.parent_path() / included, reading, lines, error)) {
            error = where + ": " + error;
            return false;
        }
    }
    reading.pop_back();
    return true;
}

}  // namespace

std::optional<std::vector<PlayLine>> readPlayScript(const std::string& path, std::string& error) {
    std::vector<PlayLine> lines;
    std::vector<std::filesystem::path> reading;
    if (!appendScript(path, reading, lines, error)) return std::nullopt;
    if (lines.empty()) {
        error = "the play script '" + path + "' holds no command";
        return std::nullopt;
    }
    return lines;
}

PlayResult runPlayScript(const SessionOptions& options, const std::vector<PlayLine>& lines,
                         const std::string& fileLabel, bool resumeAfterUnlock,
                         const std::function<void(const PlayLine&)>& lineStarts,
                         const std::filesystem::path& roomShots) {
    PlayResult result;
    Runner runner{};
    runner.options = options;
    runner.resumeAfterUnlock = resumeAfterUnlock;
    runner.roomShots = roomShots;
    if (!runner.startSession()) {
        result.ok = false;
        result.failure = fileLabel + ": the game did not start: " + runner.why;
        return result;
    }
    for (const PlayLine& line : lines) {
        // The saves of the lines before have landed: what watches them (--keep-saves) labels each with
        // the line that wrote it.
        runner.current->waitForSaves();
        if (lineStarts) lineStarts(line);
        if (!runner.run(line) || !runner.strictFault()) {
            result.ok = false;
            result.failure = (line.file.empty() ? fileLabel : line.file) + ":" + std::to_string(line.number) +
                             ": " + line.text + ": " + runner.why;
            return result;
        }
        ++result.linesRun;
    }
    return result;
}

}  // namespace app
