/*
 * Runs one spoken description from request to end. displayDialog turns row into a text entry,
 * starts the recording and moves phase_ from Idle to Waiting; showLine, called directly or through
 * the delay timer, moves it to Speaking and places the subtitle over the hero. The recording's
 * finish, the silent-line timer, hideMe and leaveRoom all lead to endLine, which acts only while
 * phase_ is not Idle. The tap block runs on a timer of its own and does not follow the phase.
 * ready has to come first, because it creates the timers that the other methods rely on.
 */
#include "game/interaction/inspect_frame.h"

#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/media/audio_player.h"
#include "game/interaction/inventory/inventory_bar.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/interaction/line_in_view.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"

namespace game {

using engine::ClassInfo;
using engine::Node;
using engine::Node2D;
using engine::Variant;
using engine::Vec2;

namespace {

constexpr const char* kMobileLabel = "Label";
constexpr const char* kDesktopLabel = "Label_noMobile";
// The player and timer names are also passed to handlerName, so renaming one here changes the
// handler its signal looks for among the names bound in staticClassInfo.
constexpr const char* kVoicePlayer = "dialogplayer";
constexpr const char* kDelayTimer = "timer";
constexpr const char* kBlockTimer = "timer2";
constexpr const char* kSilentLineTimer = "timerSilentLine";

constexpr const char* kInspectSprite = "InspectSprite";  // the large picture under the inventory bar
constexpr const char* kDragProxy = "InvSlotDrag";

// Entry 0 is item 54, so entry 19 is item 73 and entry 23 is item 77.
constexpr int kFirstKeyEntry = 19, kFirstWigEntry = 23;

}  // namespace

std::string inspectVoicePath(int entry) {
    // Entries that share words share a file: entry 21 becomes 19 and yields
    // Audio/Inspect/Inspect19.ogg.
    if (entry == 20 || entry == 21) entry = kFirstKeyEntry;
    if (entry == 27 || entry == 41 || entry == 42) entry = kFirstWigEntry;
    return "Audio/Inspect/Inspect" + std::to_string(entry) + ".ogg";
}

double inspectLabelWidth(std::size_t length) {
    return speechLabelWidth(length, /*mobile=*/true);
}

const ClassInfo& InspectFrame::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<InspectFrame, Node2D>("InspectFrame", [](ClassInfo& c) {
        c.field("row", &InspectFrame::row);
        c.field("charTalking", &InspectFrame::charTalking);
        c.field("specialLeftRight", &InspectFrame::specialLeftRight);
        c.field("timeBefore", &InspectFrame::timeBefore);
        c.field("howLongDialog", &InspectFrame::howLongDialog);
        // Read by name, a missing next action is null, while the C++ field holds 0; writing null
        // stores 0 again.
        c.property(
            "nextStory",
            +[](const InspectFrame& f) { return f.nextStory == 0 ? Variant() : Variant(f.nextStory); },
            +[](InspectFrame& f, Variant v) { f.nextStory = v.isNull() ? 0 : static_cast<int>(v.toInt()); });
        c.field("displaytext", &InspectFrame::displaytext);
        c.field("displaycolor", &InspectFrame::displaycolor);
        // The setter drops its value, so page can be read by name but not changed.
        c.property(
            "page", +[](const InspectFrame&) { return Variant(page); }, +[](InspectFrame&, Variant) {});
        c.bind("displayDialog", &InspectFrame::displayDialog);
        c.bind("hideMe", &InspectFrame::hideMe);
        c.bind("showSprite", &InspectFrame::showSprite);
        c.bind("_on_timer_timeout", &InspectFrame::_on_timer_timeout);
        c.bind("_on_timer2_timeout", &InspectFrame::_on_timer2_timeout);
        c.bind("_on_timerSilentLine_timeout", &InspectFrame::_on_timerSilentLine_timeout);
        c.bind("_on_dialogplayer_finished", &InspectFrame::_on_dialogplayer_finished);
    });
    return info;
}

// --- set-up -----------------------------------------------------------------------

void InspectFrame::ready() {
    ensureChildren();
    hide();
    mobile_ = readMobileForm();
    // The platform form is read once here, and label_ keeps the chosen label for all later
    // requests. It stays empty when the scene has no such label, which setLabelText and showLine
    // allow for.
    label_ = engine::NodeRef<Node>(findChild(mobile_ ? kMobileLabel : kDesktopLabel));
    if (Node* label = label_.get()) {
        label->set("align", "center");
        label->set("mouse_filter", "ignore");  // a tap on the line is a tap on the room
    }
    if (Node* unused = findChild(mobile_ ? kDesktopLabel : kMobileLabel)) unused->hide();
}

void InspectFrame::ensureChildren() {
    // A player that the scene already provides is kept; one is created only when the name is not
    // found.
    if (!findChild(kVoicePlayer)) addChild<engine::AudioPlayer>(kVoicePlayer);
    const struct {
        const char* name;
        double seconds;
    } timers[] = {{kDelayTimer, 1.0}, {kBlockTimer, kTapBlockSeconds}, {kSilentLineTimer, 1.0}};
    for (const auto& t : timers) {
        // The frame's own delays hold, whatever a scene's timer says.
        engine::oneShotChild(*this, t.name, t.seconds, handlerName(t.name, "timeout")).setWaitTime(t.seconds);
    }
    findChild(kVoicePlayer)->connect("finished", *this, handlerName(kVoicePlayer, "finished"));
}

bool InspectFrame::readMobileForm() const {
    return isMobileForm(*this);
}

Hero* InspectFrame::hero() const {
    const Node* nav = walkController();
    return nav ? nav->getNodeAs<Hero>("MainChar") : nullptr;
}

InventoryBar* InspectFrame::inventoryBar() const {
    const Node* root = findGameRoot(*this);
    return root ? root->getNodeAs<InventoryBar>(kInventoryBarPath) : nullptr;
}

engine::AudioPlayer* InspectFrame::voicePlayer() const {
    return getNodeAs<engine::AudioPlayer>(kVoicePlayer);
}
engine::Timer* InspectFrame::childTimer(const char* name) const {
    return getNodeAs<engine::Timer>(name);
}

// --- the request --------------------------------------------------------------------

void InspectFrame::displayDialog(Vec2, Vec2) {
    // Timers left from an earlier request are stopped first; otherwise the old delay could show
    // the new line early, or the old silent-line timeout could end it.
    for (const char* name : {kDelayTimer, kSilentLineTimer}) childTimer(name)->stop();
    // Idle holds until the new line is set up, so an end signal raised while the old recording is
    // being stopped below returns at the guard in endLine.
    phase_ = Phase::Idle;

    engine::AudioPlayer* player = voicePlayer();
    // The volume is read at each request, so a changed setting applies from the next description
    // on. A value that is not a number leaves the player's volume as it is.
    if (const Variant volume = rootState(*this, "generalVoices"); player && volume.isNumber()) {
        if (player->volumeDb() != volume.toReal()) player->setVolumeDb(volume.toReal());
    }
    // The room is remembered now because endLine runs the next action on the room of the request,
    // not on whichever room is current by then.
    room_ = engine::NodeRef<RoomScript>(currentRoom(*this));

    // Item 54 arrives as row -1 and becomes entry 0, the lowest one accepted.
    const long long entry = row + 1;
    if (entry < 0 || entry >= static_cast<long long>(kItemCount)) {
        // Only an item 54-105 has a description; nothing is said and nothing of it stays on screen.
        engine::logWarning("inspect frame: no description for item " + std::to_string(row + 55));
        hide();
        clearInventoryDisplay();
        return;
    }
    charTalking = kInspectStaging.speaker;
    specialLeftRight = kInspectStaging.side;
    timeBefore = kInspectStaging.delay;
    howLongDialog = kInspectStaging.linesLeft;
    nextStory = kInspectStaging.nextAction;
    displaytext = std::string(tables_.inspectLine(entry));
    displaycolor = kHeroSpeechColor;
    labelWidth_ = inspectLabelWidth(codePointLength(displaytext));
    setLabelText();

    // The recording starts at once, even while the subtitle waits for its delay.
    if (player) {
        player->stop();
        player->setStream(inspectVoicePath(static_cast<int>(entry)));
        player->play();
    }
    // The phase has to be Waiting before showLine or the delay timer comes into play, as the
    // timer's handler ignores every other phase.
    phase_ = Phase::Waiting;
    // A player that is not playing right after play() will give no finish to wait for. The timer
    // then covers the delay plus the reading time, since the subtitle appears only once timeBefore
    // has passed.
    if (!player || !player->isPlaying())
        childTimer(kSilentLineTimer)->start(timeBefore + silentLine.secondsFor(codePointLength(displaytext)));
    // The block runs from the request; the line sets the walk controller's flag only while it runs, so
    // a subtitle shown late can never leave taps blocked for good.
    childTimer(kBlockTimer)->start(kTapBlockSeconds);
    if (timeBefore > 0)
        childTimer(kDelayTimer)->start(timeBefore);
    else
        showLine();
}

void InspectFrame::setLabelText() {
    Node* label = label_.get();
    if (!label) return;
    label->set("color", displaycolor);
    // Only the width changes; the height is the one the label already has.
    label->set("size", Vec2{labelWidth_, label->get("size").toVec2().y});
    label->set("text", displaytext);
    // The line grows upwards from the frame's origin, over the hero's head.
    if (auto* text = label->getNodeAs<engine::Label>("."))
        text->setPosition({text->position().x, -text->layout().height});
}

void InspectFrame::_on_timer_timeout() {
    // A timeout that arrives after the line has ended, or once it is showing, does nothing.
    if (phase_ == Phase::Waiting) showLine();
}

void InspectFrame::showLine() {
    phase_ = Phase::Speaking;
    if (const Node2D* h = hero()) {
        // Centred over the hero and, like a spoken line, held inside the window.
        const Vec2 at = h->position();
        // A hero at x 1000 with a label 800 wide puts the frame's left edge at 600. The rise above
        // him follows his vertical scale.
        setPosition({at.x - labelWidth_ / 2.0, at.y - heroLineRise(h->scale().y)});
        const auto* label = label_.get() ? label_.get()->getNodeAs<Node2D>(".") : nullptr;
        holdLineInView(*this, label ? label->position().x : 0.0, labelWidth_);
    }
    // With a delay of 1 s the flag covers the subtitle's first 0.8 s; with a delay of 2 s the
    // block has already run out and the flag is not set.
    if (Node* nav = walkController(); nav && !childTimer(kBlockTimer)->isStopped())
        nav->set("inspectBlocker", true);
    show();
    if (Hero* h = hero()) h->talking();
}

void InspectFrame::_on_timer2_timeout() {
    // endLine leaves this timer running, so after a line that ends early taps stay blocked until
    // the 1.8 s are over.
    if (Node* nav = walkController()) nav->set("inspectBlocker", false);
}

// --- the end of the line -------------------------------------------------------------

void InspectFrame::_on_dialogplayer_finished() {
    engine::logInfo("dialogDoneInspect");
    endLine();
}

void InspectFrame::_on_timerSilentLine_timeout() {
    endLine();
}

void InspectFrame::hideMe() {
    // If stopping raises the finished signal, that signal ends the line and the call below returns
    // at the guard.
    if (engine::AudioPlayer* player = voicePlayer(); player && player->isPlaying()) player->stop();
    endLine();
}

// The shared end of a line. The phase turns Idle before anything else, so a second end signal or a
// call back in from the steps below finds nothing to do. The next action comes after the hero, the
// frame and the inventory button have been put back, so the room starts it from a cleared state.
void InspectFrame::endLine() {
    if (phase_ == Phase::Idle) return;  // a line ends once
    phase_ = Phase::Idle;
    for (const char* name : {kDelayTimer, kSilentLineTimer}) childTimer(name)->stop();
    if (Hero* h = hero()) h->stopTalking();
    hide();
    if (Node* bar = inventoryBar())
        if (Node* picture = bar->findChild(kInspectSprite)) picture->hide();
    // The bat's picture of the item goes with the line, and the bag answers again.
    if (const Node* root = findGameRoot(*this))
        if (auto* button = root->getNodeAs<InventoryButton>(kInventoryButtonPath)) {
            button->stopInspectAnimation();
            button->resetInvButton();
        }
    // The room reference may be empty by now, in which case the action is dropped.
    if (nextStory != 0)
        if (RoomScript* room = room_.get()) room->clickControl(nextStory);
    // While the player drags an item the caption belongs to the drag.
    const Node* nav = walkController();
    // The drag proxy processes only during a drag, so isProcessing tells whether an item is being
    // carried.
    const Node* drag = nav ? nav->findChild(kDragProxy) : nullptr;
    if (!(drag && drag->isProcessing()))
        if (InventoryBar* bar = inventoryBar()) bar->removeInvText();
}

void InspectFrame::leaveRoom() {
    // Stopping comes before the phase check, so a recording that still sounds in Idle is silenced
    // as well.
    if (engine::AudioPlayer* player = voicePlayer(); player && player->isPlaying()) player->stop();
    if (phase_ == Phase::Idle) return;
    // Zero means no next action, so endLine cleans up without calling clickControl on the room
    // being left.
    nextStory = 0;
    endLine();
}

// Serves the refused request: the phase is already Idle there, so endLine would return without
// removing the picture and caption.
void InspectFrame::clearInventoryDisplay() {
    if (InventoryBar* bar = inventoryBar()) {
        if (Node* picture = bar->findChild(kInspectSprite)) picture->hide();
        bar->removeInvText();
    }
}

}  // namespace game
