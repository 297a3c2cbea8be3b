/*
 * Turns codes into story beats and tracks the moves that take time. ready() fills the code table,
 * makes the timers and sets the scene up; from then on codes enter through clickControl, which
 * runs the beat bound to them. A beat starts a move, and what should follow is parked until the
 * move ends: in pending_ for timers, onArrival_ for a walk, chains_ for sequences. Timer handlers,
 * code 0 at the gate, cues and animation ends bring control back, and parked work leaves its slot
 * before it runs, so it may park the next move there.
 */
#include "game/rooms/kit/room_frame.h"

#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/canvas/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "game/interaction/speech_frame.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "game/rooms/kit/topic_menus.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/hero_pictures.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/music/main_music.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/shell/state/game_state.h"

namespace game {

using engine::ClassInfo;
using engine::Node;
using engine::Vec2;

namespace {

// The standard timers every room has, with the waits a scene that gives none gets.
struct StandardTimer {
    const char* name;
    double seconds;
};
// The order is fixed by the indices kPickupTimer (0), kBatTimer (1) and kCutsceneTimer (2), which
// select both the name here and the slot in pending_. Moving an entry would make a move start
// another move's timer.
constexpr std::array<StandardTimer, 3> kStandardTimers{
    {{"timer", 0.5}, {"timerremove", 4.0}, {"timerCutscene", 1.0}}};

const char* pickupWord(Gesture gesture) {
    switch (gesture) {
        case Gesture::Up:
            return "up";
        case Gesture::Down:
            return "down";
        case Gesture::Try:
            return "try";
        // Leaves the switch for the shared "no" below, which also gives the function a result for
        // a value outside the enum.
        case Gesture::FeedbackOnly:
            break;
    }
    return "no";
}

}  // namespace

// Builds the class table once, on the first call. The strings are the names that signal
// connections look handlers up by, so a renamed entry must be renamed at its connect call too.
const ClassInfo& RoomFrame::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<RoomFrame, RoomScript>("RoomFrame", [](ClassInfo& c) {
        c.field("minDepth", &RoomFrame::minDepth);
        c.field("maxDepth", &RoomFrame::maxDepth);
        c.field("minY", &RoomFrame::minY);
        c.field("maxY", &RoomFrame::maxY);
        c.field("widthMultiplier", &RoomFrame::widthMultiplier);
        c.field("lightMask", &RoomFrame::lightMask);
        c.field("musicKey", &RoomFrame::musicKey);
        c.field("ambienceKey", &RoomFrame::ambienceKey);
        c.field("lowersMusic", &RoomFrame::lowersMusic);
        c.field("passON", &RoomFrame::passON);
        c.field("invObj", &RoomFrame::invObj);
        // The name in the table differs from the member here, so NodeName reaches nodeName.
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
        // Bound under the signal handler's name but runs setCameraLimits; as that method is
        // virtual, a room's override is what a resize calls.
        c.bind("_on_controlViewport_size_changed", &RoomFrame::setCameraLimits);
        c.bind("playSFX", &RoomFrame::playSFX);
        c.bind("_on_sequence_animation_finished", &RoomFrame::sequenceAnimationFinished);
    });
    return info;
}

// --- the story table and the gate -------------------------------------------------------------------

void RoomFrame::on(long long code, std::function<void()> beat) {
    // A second binding of a code is logged and then replaces the first, so the last one made in
    // story() counts.
    if (beats_.count(code)) engine::logWarning(path() + ": code " + std::to_string(code) + " is bound twice");
    beats_[code] = std::move(beat);
}

// Admitting a code twice leaves one entry, so ready() can admit bound codes and then the whole
// range over them.
void RoomFrame::admit(long long code) {
    interactDict["a" + std::to_string(code)] = code;
}

void RoomFrame::clickControl(long long code) {
    // The end of a cut-scene walk the room waits on: the arrival hands over no code of its own.
    if (code == 0 && onArrival_) {
        // The callback is taken out of onArrival_ before it is called, because it may start
        // another walk that stores a callback of its own. Clearing afterwards would lose that one.
        passON = code;
        std::exchange(onArrival_, nullptr)();
        return;
    }
    // Set before the admission test, so passON shows the last code received even when the gate
    // turns it down.
    passON = code;
    if (!admits(code)) return;
    if (const auto beat = beats_.find(code); beat != beats_.end()) {
        beat->second();
        return;
    }
    // An action code the room does not act on must not leave the scene locked. A dialogue row is
    // different: it reaches the room while its line is shown, and the line's run ends the step.
    if (code >= kAnyRoomCode && code <= kLastActionCode) unlockGame();
}

void RoomFrame::afterUseObject(int) {}

void RoomFrame::unlockGame() {
    root().unlockScene();
}

// --- set-up --------------------------------------------------------------------------------------

void RoomFrame::ready() {
    // Has to come first: the admitted codes below are derived from the beats that story() binds.
    story();
    // The admitted codes: 4000, the room's action codes from 4001 up to its last without gaps, and the
    // dialogue rows the story acts on.
    admit(kAnyRoomCode);
    long long lastAction = kAnyRoomCode;
    for (const auto& [code, beat] : beats_) {
        if (code > kAnyRoomCode && code <= kLastActionCode) lastAction = std::max(lastAction, code);
        admit(code);
    }
    // Fills the gaps between bound action codes. With beats for 4001 and 4004 only, lastAction is
    // 4004 and 4002 and 4003 are admitted too; they have no beat, so the gate answers them by
    // unlocking the scene.
    for (long long code = kAnyRoomCode + 1; code <= lastAction; ++code) admit(code);
    makeStandardTimers();
    connectStandardPlayers();

    const std::string room = parent() ? parent()->name() : std::string();
    // The hero's depth scaling in this room.
    Hero& vimble = hero();
    vimble.minDepth = minDepth;
    vimble.minY = minY;
    vimble.maxDepth = maxDepth;
    vimble.maxY = maxY;
    // Written after the four range values and before the pictures are prepared, so the hero
    // already carries this room's whole depth range when prepareHeroPictures gets him.
    vimble.localDiff = depthPerUnit(room);
    if (showsHero()) prepareHeroPictures(vimble);

    // Without a game root the set-up ends here: the story table, the timers and the hero's depth
    // values are in place, but no room is recorded and neither music nor entry runs.
    if (!near_.hasRoot()) return;
    GameRoot& game = root();
    // The walkable area goes to the walk controller once the room stands whole in the tree.
    if (handsOverWalkableArea()) callDeferred([this] { setup_navserver(); });
    // From now on every component that looks for the current room finds this one.
    if (recordsPreviousRoom()) game.set("BGimgNRprevious", game.get("BGimgNR"));
    game.set("BGimgNR", room);
    // The inventory button waits for the first unlock.
    game.hideInvButton();
    setCameraLimits();
    // A window resized during play moves the screen offsets, and with them the camera's limits.
    if (auto* fit = getNodeAs<ScreenFitNode>(kScreenFitPath))
        fit->connect("size_changed", *this, "_on_controlViewport_size_changed");
    // The room's light mask, in the middle of the room.
    if (Node* light = game.getNode(kRoomLightPath)) {
        if (!lightMask.empty()) light->set("texture", lightMask);
        // Half of the room's width of 4096 times widthMultiplier. A multiplier of 1.5 gives a room
        // 6144 wide and puts the light at x 3072.
        light->set("position", Vec2{2048.0 * widthMultiplier, 946.0});
    }
    prepare();
    // Problems are logged as errors but do not stop the set-up, so a room with an incomplete scene
    // still opens.
    for (const std::string& problem : sceneProblems()) engine::logError(path() + ": " + problem);
    if (setsSoundVolumeAtSetUp()) game.updateSFXvolume();
    setUpScene();
}

std::vector<std::string> RoomFrame::sceneProblems() const {
    SceneNeeds scene;
    needs(scene);
    // The room's registered sound files join the needs it declares itself, so a missing file shows
    // up at load and not first when the sound is played.
    for (const auto& [key, file] : sounds_) scene.sound(file);
    engine::SceneTree* t = tree();
    const std::filesystem::path assets = t ? t->services().assetRoot : std::filesystem::path();
    std::vector<std::string> problems = game::sceneProblems(*this, scene, [&](const std::string& file) {
        // With no asset root known there is nothing to look in, so every file counts as present
        // and no false problems are reported.
        return assets.empty() || std::filesystem::exists(assets / file);
    });
    checkScene(problems);
    return problems;
}

double RoomFrame::depthPerUnit(const std::string& room) const {
    // The default settings give (1.6 - 0.6) / (1860 - 1130), about 0.00137 of scale per unit of
    // height. Equal minY and maxY divide by zero, giving an infinity, or NaN if the depths are
    // equal too; isfinite catches both.
    const double diff = (maxDepth - minDepth) / (maxY - minY);
    if (std::isfinite(diff)) return diff;
    // minY equal to maxY defines no depth range.
    const auto text = [](double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    };
    engine::logError("room " + room + ": its depth range is empty (minY " + text(minY) + ", maxY " +
                     text(maxY) + "); the hero keeps one size");
    return 0.0;
}

void RoomFrame::setCameraLimits() {
    // Outside the tree, or without the fit node, the offset counts as 0 and the limits are the
    // plain room edges.
    const auto* fit = isInsideTree() ? getNodeAs<ScreenFitNode>(kScreenFitPath) : nullptr;
    const double x = fit ? fit->offsetXY().x : 0.0;
    auto* camera = hero().getNodeAs<engine::Camera>("Camera");
    if (!camera) return;
    const double width = 4096.0 * widthMultiplier;
    // A window wider than the canvas (x below 0) shows more than the room's width: the view may
    // start left of it by twice the bar.
    camera->setLimitRight(static_cast<int>(x >= 0.0 ? width - x : width));
    camera->setLimitLeft(static_cast<int>(x >= 0.0 ? -x : 2.0 * x));
}

void RoomFrame::setup_navserver() {
    if (const Node* room = parent()) root().setup_navserver(std::string(kNavPath) + "/" + room->name());
}

void RoomFrame::playRoomMusic() {
    if (musicKey.empty()) return;
    if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) music->playMusic(musicKey);
}

void RoomFrame::setUpScene() {
    // The order matters to overrides: the room's look is restored before entry() brings the hero
    // in, and the default entry() unlocks the scene as its last act, when everything else is done.
    hero().calculatelocalBG();
    startRoomSound();
    if (setsRestartFlagAtSetUp()) lock().setRestartStuffFlag(true);
    restoreLook();
    entry();
}

void RoomFrame::entry() {
    enterAt("startposition");
    unlockGame();
}

void RoomFrame::startRoomSound() {
    auto* music = root().getNodeAs<MainMusic>("MainMusic");
    if (music && lowersMusic) music->lowerVolume();
    playRoomMusic();
    if (music && !ambienceKey.empty()) music->playMusicSFX(ambienceKey);
    // Remembers that something has to be undone on leaving. It stays false when there is no music
    // node or the room neither lowers the music nor has an ambience.
    musicChanged_ = music && (lowersMusic || !ambienceKey.empty());
}

// What the room did to the music stays behind when the hero leaves.
void RoomFrame::undoMusicChanges() {
    // Reads and clears the flag in one step, so a second call before the next set-up does nothing.
    // The one flag covers both changes, which is why the ambience is stopped and the volume
    // restored together.
    if (!std::exchange(musicChanged_, false)) return;
    if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) {
        music->stopMusicSFX();
        music->restoreVolume();
    }
}

void RoomFrame::show(const std::string& nodePath, bool visible) {
    if (auto* node = getNodeAs<engine::Node2D>(nodePath))
        node->setVisible(visible);
    else
        engine::logWarning(path() + ": no node " + nodePath);
}

void RoomFrame::sounds(std::initializer_list<std::pair<const char*, const char*>> table) {
    for (const auto& [key, file] : table) sounds_[key] = file;
}

void RoomFrame::playSFX(const std::string& key) {
    if (const auto sound = sounds_.find(key); sound != sounds_.end()) return root().playSFX(sound->second);
    // insert reports whether the key is new, which limits the warning to the first request for
    // each unknown name.
    if (unknownSounds_.insert(key).second) engine::logWarning(path() + ": no sound named " + key);
}

void RoomFrame::makeStandardTimers() {
    for (const auto& standard : kStandardTimers)
        engine::oneShotChild(*this, standard.name, standard.seconds, handlerName(standard.name, "timeout"));
}

void RoomFrame::connectStandardPlayers() {
    // The player is optional: a room without a node named anim just gets no end-of-animation calls
    // from it.
    auto* player = getNodeAs<engine::AnimationPlayer>("anim");
    if (player) player->connect("animation_finished", *this, "_on_anim_animation_finished");
}

engine::Timer* RoomFrame::timer(int which) const {
    return getNodeAs<engine::Timer>(kStandardTimers[static_cast<std::size_t>(which)].name);
}

void RoomFrame::startTimer(int which, double seconds, std::function<void()> action) {
    // Each timer has one slot, so a new start replaces an action that has not run yet. The action
    // is stored before the timer starts, so it is in place whenever the timer fires.
    pending_[static_cast<std::size_t>(which)] = std::move(action);
    if (engine::Timer* t = timer(which)) t->start(seconds);
}

void RoomFrame::timerFired(int which) {
    // The action belongs to the move that started the timer, whatever passON holds by now.
    std::function<void()> action = std::move(pending_[static_cast<std::size_t>(which)]);
    // A moved-from function has no specified content, so the slot is emptied explicitly. This
    // comes before the call because the action may start the same timer again and fill the slot
    // anew.
    pending_[static_cast<std::size_t>(which)] = nullptr;
    if (action) action();
}

// --- neighbours of the room ----------------------------------------------------------------------

std::string RoomFrame::previousRoom() {
    return state().BGimgNRprevious.value_or("");
}

ItemTouch& RoomFrame::hotspot(const std::string& name) {
    return hotspots_.find(*this, name, path());
}

engine::AnimationPlayer& RoomFrame::anim(const std::string& playerPath) {
    return players_.find(*this, playerPath, path());
}

// --- the recurring moves -------------------------------------------------------------------------

void RoomFrame::placeHeroAt(const std::string& marker) {
    const auto* at = getNodeAs<engine::Node2D>("positions/" + marker);
    if (!at) {
        engine::logWarning(path() + ": no entry marker positions/" + marker);
        return;
    }
    WalkController& nav = walker();
    const Vec2 global = at->globalPosition();
    Hero& vimble = hero();
    // The marker's global position is turned into the walk controller's coordinates, which the
    // hero's position is set in. With an unscaled, unrotated controller at (100, 0), a marker at
    // (500, 1200) becomes (400, 1200).
    vimble.setPosition(nav.isInsideTree() ? nav.globalTransform().inverse().apply(global) : global);
    // Drawn at the depth of where he stands from now on: a line asked for before he shows stands over
    // his head at that size, not at the last room's.
    vimble.calculateScale();
}

void RoomFrame::enterAt(const std::string& marker, bool lookRight) {
    placeHeroAt(marker);
    Hero& vimble = hero();
    vimble.lookRight = lookRight;
    vimble.showMe();
    vimble.playIdleAnim();
}

// The item enters the inventory at once, while the hotspot is refreshed later, when the pickup
// timer fires. Nothing here waits for the gesture to finish.
void RoomFrame::pickUp(ItemId item, const std::string& hotspotName, Gesture gesture, long long thenRow) {
    invObj = item.value;
    root().addInvObj(item.value);
    // Set before the gesture starts, so that its end finds what to do. The values 0 and 1 are
    // reserved for ending and keeping the step; other values are the row to say.
    hero().talkafterAnim = static_cast<int>(thenRow);
    hero().pickupObject(pickupWord(gesture), item.value);
    ItemTouch& spot = hotspot(hotspotName);
    // The done state (kDone) is written now and read back by refresh() when the timer fires. A
    // hotspot with an empty uniqueName has no state entry to write.
    if (!spot.uniqueName.empty()) state().set(spot.uniqueName, 10);
    nodeName = hotspotName;
    startTimer(kPickupTimer, -1.0, [this, hotspotName] { refresh(hotspotName); });
}

void RoomFrame::sayAfterGesture(Row row) {
    hero().talkafterAnim = static_cast<int>(row.value);
}

void RoomFrame::endStepAfterGesture() {
    hero().talkafterAnim = 0;
}

void RoomFrame::keepStepAfterGesture() {
    hero().talkafterAnim = 1;
}

void RoomFrame::pickUp(ItemId item, Gesture gesture, long long thenRow) {
    invObj = item.value;
    // The held check keeps an item from being added twice when the story gives it again; the
    // gesture plays either way.
    if (!root().checkInvForObject(item.value)) root().addInvObj(item.value);
    hero().talkafterAnim = static_cast<int>(thenRow);
    hero().pickupObject(pickupWord(gesture), item.value);
}

void RoomFrame::fetchWithBat(const std::string& flight, bool batFacesLeft, ItemId item,
                             const std::string& hotspotName, double seconds, long long thenRow) {
    hero().talkafterAnim = static_cast<int>(thenRow);
    hero().turnToBat(flight, batFacesLeft);
    invObj = item.value;
    // The inventory and the state number change when the flight starts; only the hotspot's look
    // and the feedback wait for the timer. A save made during the flight therefore already sees
    // the item as taken.
    root().addInvObj(item.value);
    ItemTouch& spot = hotspot(hotspotName);
    if (!spot.uniqueName.empty()) state().set(spot.uniqueName, 10);
    nodeName = hotspotName;
    startTimer(kBatTimer, seconds, [this, hotspotName, item] {
        refresh(hotspotName);
        hero().pickupObject(pickupWord(Gesture::FeedbackOnly), item.value);
    });
}

void RoomFrame::useItem(ItemId item, long long thenRow, bool keepStep) {
    // keepStep wins over thenRow: with keepStep set, a row passed along is not said.
    hero().talkafterAnim = keepStep ? 1 : static_cast<int>(thenRow);
    hero().useObject(item.value);
}

void RoomFrame::cutsceneWalk(const std::string& marker, long long thenCode) {
    // The row holds the code that follows the walk. The overload with a callback passes 0 here,
    // and that is how the gate recognises its arrival.
    speech().row = thenCode;
    const auto* at = getNodeAs<engine::Node2D>("positions/" + marker);
    if (!at) {
        engine::logWarning(path() + ": no walk marker positions/" + marker + "; the step ends");
        // No walk means no arrival to end the step, so the scene is unlocked here.
        unlockGame();
        return;
    }
    WalkController& nav = walker();
    const Vec2 local = nav.isInsideTree() ? nav.globalTransform().inverse().apply(at->globalPosition())
                                          : at->globalPosition();
    // The controller's own position is added back after the conversion to its local space. With
    // the controller at (100, 0), the local point (400, 1200) is handed over as (500, 1200).
    nav.moveCharacterCutscene(local + nav.position());
}

void RoomFrame::cutsceneWalk(const std::string& marker, std::function<void()> then) {
    if (!getNode("positions/" + marker)) {
        engine::logWarning(path() + ": no walk marker positions/" + marker + "; the hero stays where he is");
        // Runs the callback at once, so a sequence waiting on this walk goes on in spite of the
        // missing marker.
        if (then) then();
        return;
    }
    // The walk runs only under the lock.
    if (!lock().isVisible()) lock().showStop();
    // There is one slot for all walks: a walk begun before the last one arrives replaces its
    // callback.
    onArrival_ = std::move(then);
    cutsceneWalk(marker, 0LL);
}

void RoomFrame::after(double seconds, std::function<void()> step) {
    // All timed steps share the cut-scene timer, so a second call before the first step has run
    // replaces that step. Steps that follow one another have to be nested or written as a
    // sequence.
    startTimer(kCutsceneTimer, seconds, std::move(step));
}

void RoomFrame::say(Row row) {
    hero().startDialog(row.value);
}

std::string RoomFrame::roomBehindExit(const std::string& hotspotName) const {
    std::string found;
    for (const auto& [room, exit] : exits_) {
        if (exit != hotspotName) continue;
        // exits_ is keyed by room, so several rooms can name the same hotspot. Such an exit gives
        // an empty string, the same answer as a hotspot that leads nowhere.
        if (!found.empty()) return {};  // the story picks one of several
        found = room;
    }
    return found;
}

void RoomFrame::leaveFor(const std::string& room) {
    undoMusicChanges();
    hero().useEntre(room);
}

void RoomFrame::quickFade(QuickFade length) {
    switch (length) {
        case QuickFade::Short:
            return root().fade("quick");
        case QuickFade::Medium:
            return root().fade("quickMedium");
        case QuickFade::Long:
            return root().fade("quickLong");
    }
}

void RoomFrame::refresh(const std::string& hotspotName) {
    hotspot(hotspotName).loadState();
}

void RoomFrame::playIfThere(const std::string& playerPath, const std::string& animation) {
    auto* player = getNodeAs<engine::AnimationPlayer>(playerPath);
    if (player && player->hasAnimation(animation)) player->play(animation);
}

int RoomFrame::settled(int value, std::initializer_list<int> valid, int fallback) {
    // With valid values 0, 5 and 10 and fallback 0, a 5 is kept and a 7 becomes 0. The fallback is
    // the caller's choice and is not computed from the value.
    for (int v : valid)
        if (value == v) return value;
    return fallback;
}

std::optional<TopicMenuChoice> RoomFrame::topicMenu(long long code) {
    return topicMenuFor(name(), code, state());
}

void RoomFrame::openTopicMenu(long long code) {
    if (auto* menu = root().getNodeAs<TopicMenu>("nav/dialogInterface"))
        menu->activate(*this, code);
    else
        engine::logWarning(name() + ": no topic menu at nav/dialogInterface");
}

// --- sequences -----------------------------------------------------------------------------------

Sequence RoomFrame::sequence() {
    return Sequence([this](SequenceSteps steps) { runChain(std::move(steps)); });
}

void RoomFrame::bindCues(engine::ClassInfo& c, std::initializer_list<const char*> names) {
    for (const char* name : names)
        c.bindAction(
            name, [cueName = std::string(name)](Node& room) { static_cast<RoomFrame&>(room).cue(cueName); });
}

// Runs steps from the front until one has to wait. Run, Say and Unlock go straight on to the next
// step, so a Say does not hold the chain until its dialogue ends. Play and Walk park the remaining
// steps in chains_ and return; resume() calls back in with them.
void RoomFrame::runChain(SequenceSteps steps) {
    while (!steps.empty()) {
        SequenceStep step = std::move(steps.front());
        steps.pop_front();
        switch (step.kind) {
            case SequenceStep::Kind::Run:
                if (step.run) step.run();
                break;
            case SequenceStep::Kind::Play: {
                engine::AnimationPlayer& player = anim(step.player);
                if (!player.hasAnimation(step.animation)) {
                    engine::logWarning(path() + ": " + step.player + " has no " + step.animation +
                                       "; the sequence goes on");
                    break;
                }
                watchEnds(step.player);
                // Copied out because the step itself is moved into chains_ before the animation
                // starts.
                const std::string animation = step.animation;
                const bool backwards = step.backwards;
                // Waiting before it plays: a call at its very start already counts.
                chains_.push_back({std::move(steps), std::move(step)});
                if (backwards)
                    player.playBackwards(animation);
                else
                    player.play(animation);
                return;
            }
            case SequenceStep::Kind::Walk: {
                const std::string marker = step.marker;
                // Parked before the walk begins, since a missing marker calls arriveInChain() from
                // within cutsceneWalk and the chain must be found by then.
                chains_.push_back({std::move(steps), std::move(step)});
                cutsceneWalk(marker, [this] { arriveInChain(); });
                return;
            }
            case SequenceStep::Kind::Say:
                say(Row{step.row});
                break;
            case SequenceStep::Kind::Unlock:
                unlockGame();
                break;
        }
    }
}

void RoomFrame::resume(std::size_t chain) {
    // The steps are moved out and the entry erased before they run, because running them can add
    // to chains_ or resume another chain, after which this index would no longer fit.
    SequenceSteps rest = std::move(chains_[chain].steps);
    chains_.erase(chains_.begin() + static_cast<std::ptrdiff_t>(chain));
    runChain(std::move(rest));
}

bool RoomFrame::cue(const std::string& name) {
    for (std::size_t i = 0; i < chains_.size(); ++i) {
        const SequenceStep& wait = chains_[i].waiting;
        // Only a Play step that names a cue can be ended this way. Its entry is then gone, so the
        // same wait is not resumed again when the animation itself ends.
        if (wait.kind == SequenceStep::Kind::Play && !wait.cue.empty() && wait.cue == name) {
            resume(i);
            return true;
        }
    }
    return false;
}

void RoomFrame::sequenceAnimationFinished(const std::string& animation, const std::string& playerPath) {
    for (std::size_t i = 0; i < chains_.size(); ++i) {
        const SequenceStep& wait = chains_[i].waiting;
        // Both player and animation must match, so another animation ending on the same player
        // leaves the chain waiting. One call resumes at most one chain, the one parked longest.
        if (wait.kind == SequenceStep::Kind::Play && wait.player == playerPath && wait.animation == animation)
            return resume(i);
    }
}

bool RoomFrame::arriveInChain() {
    for (std::size_t i = 0; i < chains_.size(); ++i)
        if (chains_[i].waiting.kind == SequenceStep::Kind::Walk) {
            resume(i);
            return true;
        }
    return false;
}

void RoomFrame::watchEnds(const std::string& playerPath) {
    auto* player = getNodeAs<engine::AnimationPlayer>(playerPath);
    // The player's path is bound as an extra argument, since the handler needs it beside the
    // animation's name to tell players apart.
    if (player) player->connect("animation_finished", *this, "_on_sequence_animation_finished", {playerPath});
}

}  // namespace game
