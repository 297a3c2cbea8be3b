#include "game/interaction/speech_frame.h"

#include "engine/canvas/draw_list.h"
#include "engine/canvas/label.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/view_transform.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/media/audio_player.h"
#include "game/dialogue/dialogue_row_properties.h"
#include "game/interaction/line_in_view.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"

namespace game {

using engine::ClassInfo;
using engine::Node;
using engine::Node2D;
using engine::Variant;
using engine::VariantList;
using engine::Vec2;

namespace {

constexpr const char* kMobileLabel = "Label";
constexpr const char* kDesktopLabel = "Label_noMobile";
constexpr const char* kPicture = "Background";
constexpr const char* kVoicePlayer = "dialogplayer";
constexpr const char* kDelayTimer = "timer";
constexpr const char* kSkipTimer = "timer2";
constexpr const char* kPauseTimer = "timer3";
constexpr const char* kTalkTimer = "timerTalk01";
constexpr const char* kSilentLineTimer = "timerSilentLine";

constexpr double kPauseSeconds = 0.5;
constexpr double kSkipAfterShowingSeconds = 1.0;
constexpr double kTalkDelaySeconds = 0.2;  // the hero opens his mouth a moment after his line shows

constexpr int kHero = 0;

// The room script found at the request, typed: the speech frame calls its operations directly.
RoomScript* asRoomScript(Node* room) {
    return room && room->classInfo().isA(RoomScript::staticClassInfo()) ? static_cast<RoomScript*>(room)
                                                                        : nullptr;
}

VariantList rowList(auto const& rows) {
    VariantList list;
    for (int r : rows) list.emplace_back(r);
    return list;
}

}  // namespace

const ClassInfo& SpeechFrame::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<SpeechFrame, Node2D>("SpeechFrame", [](ClassInfo& c) {
        c.field("row", &SpeechFrame::row);
        c.field("SpriteVimbleIsVisible", &SpeechFrame::SpriteVimbleIsVisible);
        c.field("charTalking", &SpeechFrame::charTalking);
        c.field("charAnimation", &SpeechFrame::charAnimation);
        c.field("specialLeftRight", &SpeechFrame::specialLeftRight);
        c.field("timeBefore", &SpeechFrame::timeBefore);
        c.field("howLongDialog", &SpeechFrame::howLongDialog);
        c.property(
            "nextStory",
            +[](const SpeechFrame& f) {
                return f.nextStory == kNoNextAction ? Variant() : Variant(f.nextStory);
            },
            +[](SpeechFrame& f, Variant v) {
                f.nextStory = v.isNull() ? kNoNextAction : static_cast<int>(v.toInt());
            });
        c.field("displaytext", &SpeechFrame::displaytext);
        c.field("displaycolor", &SpeechFrame::displaycolor);
        c.property(
            "page", +[](const SpeechFrame&) { return Variant(page); }, +[](SpeechFrame&, Variant) {});
        c.property(
            "badumtssArray", +[](const SpeechFrame&) { return Variant(rowList(kDrumStingRows)); },
            +[](SpeechFrame&, Variant) {});
        c.property(
            "UnskippableDialogue",
            +[](const SpeechFrame&) { return Variant(rowList(kUnskippableDialogueRows)); },
            +[](SpeechFrame&, Variant) {});
        c.property(
            "silentLineBaseSeconds", +[](const SpeechFrame& f) { return Variant(f.silentLine.baseSeconds); },
            +[](SpeechFrame& f, Variant v) {
                f.silentLine.baseSeconds = v.toReal(f.silentLine.baseSeconds);
            });
        c.property(
            "silentLineSecondsPerCharacter",
            +[](const SpeechFrame& f) { return Variant(f.silentLine.secondsPerCharacter); },
            +[](SpeechFrame& f, Variant v) {
                f.silentLine.secondsPerCharacter = v.toReal(f.silentLine.secondsPerCharacter);
            });
        c.property(
            "silentLineMinimumSeconds",
            +[](const SpeechFrame& f) { return Variant(f.silentLine.minimumSeconds); },
            +[](SpeechFrame& f, Variant v) {
                f.silentLine.minimumSeconds = v.toReal(f.silentLine.minimumSeconds);
            });
        c.bind("displayDialog", &SpeechFrame::displayDialog);
        c.bind("hideMe", &SpeechFrame::hideMe);
        c.bind("CheckremoveTextruta", &SpeechFrame::CheckremoveTextruta);
        c.bind("enableSubtitles", &SpeechFrame::enableSubtitles);
        c.bind("disableSubtitles", &SpeechFrame::disableSubtitles);
        c.bind("removeTextrutaNoUnlock", &SpeechFrame::removeTextrutaNoUnlock);
        c.bind("_on_timer_timeout", &SpeechFrame::_on_timer_timeout);
        c.bind("_on_timer2_timeout", &SpeechFrame::_on_timer2_timeout);
        c.bind("_on_timer3_timeout", &SpeechFrame::_on_timer3_timeout);
        c.bind("_on_timerTalk01_timeout", &SpeechFrame::_on_timerTalk01_timeout);
        c.bind("_on_timerSilentLine_timeout", &SpeechFrame::_on_timerSilentLine_timeout);
        c.bind("_on_dialogplayer_finished", &SpeechFrame::_on_dialogplayer_finished);
    });
    return info;
}

// --- set-up -----------------------------------------------------------------------

void SpeechFrame::ready() {
    ensureChildren();
    hide();
    mobile_ = readMobileForm();
    label_ = engine::NodeRef<Node>(findChild(mobile_ ? kMobileLabel : kDesktopLabel));
    // The subtitle is centred plain text: a "[" in a line never opens markup.
    // A tap on the subtitle is a tap on the room: the label lets every pointer event through to
    // the walk controller.
    if (Node* label = label_.get()) {
        label->set("align", "center");
        label->set("mouse_filter", "ignore");
    }
    // The other label is never used.
    if (Node* unused = findChild(mobile_ ? kDesktopLabel : kMobileLabel)) unused->hide();
    if (rootState(*this, "subtitlesOff").toBool()) disableSubtitles();
}

void SpeechFrame::ensureChildren() {
    if (!findChild(kVoicePlayer)) addChild<engine::AudioPlayer>(kVoicePlayer);
    const struct {
        const char* name;
        double seconds;
    } timers[] = {{kDelayTimer, 1.0},
                  {kSkipTimer, 1.0},
                  {kPauseTimer, kPauseSeconds},
                  {kTalkTimer, kTalkDelaySeconds},
                  {kSilentLineTimer, 1.0}};
    for (const auto& t : timers) {
        engine::oneShotChild(*this, t.name, t.seconds, handlerName(t.name, "timeout"));
    }
    findChild(kVoicePlayer)->connect("finished", *this, handlerName(kVoicePlayer, "finished"));
}

Node* SpeechFrame::gameRoot() const {
    return findGameRoot(*this);
}

Hero* SpeechFrame::hero() const {
    const Node* nav = walkController();
    return nav ? nav->getNodeAs<Hero>("MainChar") : nullptr;
}

bool SpeechFrame::readMobileForm() const {
    return isMobileForm(*this);
}

Node* SpeechFrame::textLabel() const {
    return label_.get();
}
engine::AudioPlayer* SpeechFrame::voicePlayer() const {
    return getNodeAs<engine::AudioPlayer>(kVoicePlayer);
}
engine::Timer* SpeechFrame::childTimer(const char* name) const {
    return getNodeAs<engine::Timer>(name);
}

// --- the request --------------------------------------------------------------------

void SpeechFrame::displayDialog(Vec2, Vec2) {
    // A new request replaces whatever line or pause was under way; a line is ended properly first.
    const long long requested = row;
    finishInterruptedLine();
    row = requested;
    stopPendingWork();
    phase_ = Phase::Idle;

    if (Hero* h = hero()) h->stop_idle_timer();
    if (Node* nav = walkController()) nav->set("unlockable", false);
    engine::AudioPlayer* player = voicePlayer();
    if (const Variant volume = rootState(*this, "generalVoices"); player && volume.isNumber()) {
        if (player->volumeDb() != volume.toReal()) player->setVolumeDb(volume.toReal());
    }
    Node* room = currentRoomScript(*this);
    room_ = engine::NodeRef<Node>(room);

    // Row 0 is the table's placeholder: no line, like a row outside the table.
    if (row <= 0 || row >= kDialogueRowCount) {
        endStepWithoutLine();
        return;
    }
    lineRow_ = row;
    const DialogueStaging& staging = kDialogueStaging[static_cast<std::size_t>(row)];
    charTalking = staging.speaker;
    charAnimation = staging.gesture;
    specialLeftRight = staging.side;
    timeBefore = staging.delay;
    howLongDialog = staging.linesLeft;
    nextStory = staging.nextAction;

    placeForSpeaker(room);

    // A room may have a row say another row's words for a while; the staging stays that of `row`.
    const int spokenRow = currentRoomHooks(*this).spokenRow(static_cast<int>(row));
    if (player) {
        player->stop();  // the last line's voice, if it still runs, is not this line's
        player->setStream(voicePathForRow(spokenRow));
    }
    displaytext = std::string(dialogArray()[static_cast<std::size_t>(spokenRow)]);

    labelWidth_ = speechLabelWidth(codePointLength(displaytext), mobile_);
    if (charTalking == kHero) placeOverHero();
    centreLabelOnMarker();
    keepOnScreen();
    setLabelText();
    keepClearOfTheBag();

    phase_ = Phase::Waiting;
    if (timeBefore > 0)
        childTimer(kDelayTimer)->start(timeBefore);
    else
        showLine();
    childTimer(kSkipTimer)->start(timeBefore + kSkipAfterShowingSeconds);

    if (isUnskippableDialogueRow(static_cast<int>(row))) childTimer(kSkipTimer)->stop();
    runRowEffects(room);
}

void SpeechFrame::finishInterruptedLine() {
    // The interrupted line's speaker stops talking, and an action its run ends in still reaches the room
    // (a story step must not be lost). Its unlock is not run: the step goes on with the new line, whose
    // own run ends it. The room's action may itself request a line, which is then ended the same way.
    constexpr int kMaxActionsHandedOn = 8;
    for (int handedOn = 0; handedOn < kMaxActionsHandedOn; ++handedOn) {
        if (phase_ != Phase::Waiting && phase_ != Phase::Speaking) return;
        row = lineRow_;
        if (engine::AudioPlayer* player = voicePlayer(); player && player->isPlaying()) player->stop();
        stopPendingWork();
        phase_ = Phase::Idle;
        hide();
        stopSpeakerTalking();
        const bool runEndsHere = howLongDialog <= 1 || row + 1 >= kDialogueRowCount;
        if (!runEndsHere || nextStory == kNoNextAction) return;
        if (auto* script = asRoomScript(room_.get())) script->clickControl(nextStory);
    }
}

void SpeechFrame::endStepWithoutLine() {
    // Callers pass rows 1-453; anything else has no line to show, and the step must not stay locked.
    engine::logWarning("speech frame: no dialogue row " + std::to_string(row) + "; the step ends");
    hide();
    if (Node* root = gameRoot()) root->call("unlockScene");
}

void SpeechFrame::stopPendingWork() {
    for (const char* name : {kDelayTimer, kSkipTimer, kPauseTimer, kTalkTimer, kSilentLineTimer})
        if (engine::Timer* t = childTimer(name)) t->stop();
}

// --- placement and colour -------------------------------------------------------------

void SpeechFrame::placeForSpeaker(Node* room) {
    heroMarker_.reset();  // a line that followed a flying speaker is over
    setProcess(false);
    displaycolor = charTalking == kHero ? kHeroSpeechColor : kCharacterSpeechColor;
    if (Node* label = label_.get()) label->set("color", displaycolor);
    if (charTalking != kHero) placeCharacter(room);
}

void SpeechFrame::placeCharacter(Node* room) {
    placeAtMarker(room, currentRoomHooks(*this).speakerMarker(charTalking));
}

void SpeechFrame::placeOverHero() {
    Node* room = room_.get();
    if (const std::string marker = currentRoomHooks(*this).heroLineMarker(); !marker.empty()) {
        auto* point = room ? room->getNodeAs<Node2D>(marker) : nullptr;
        if (!point) {
            engine::logWarning("speech frame: the room has no marker '" + marker + "'");
            return;
        }
        placeCentredOn(*point);
        // A marker of the room's own stays put; one on a figure that flies about (the rooftop's bat) is
        // followed while the line shows.
        if (room->isAncestorOf(*point)) return;
        heroMarker_ = point;
        heroMarkerAt_ = point->globalPosition();
        setProcess(true);
        return;
    }
    const Hero* h = hero();
    if (!h) return;
    // Centred over him; keepOnScreen then holds the line inside the window, a margin from either edge,
    // so that by the room's left edge it still stands over his head.
    const Vec2 at = h->position();
    setPosition({at.x - labelWidth_ / 2.0, at.y - heroLineRise(h->scale().y)});
}

void SpeechFrame::placeCentredOn(const Node2D& marker) {
    // A marker of the room's stands over his head, as a character's does: the line is centred on it.
    setGlobalPosition(marker.globalPosition());
    setPosition(position() - Vec2{labelWidth_ / 2.0, 0.0});
}

void SpeechFrame::process(double /*dt*/) {
    const Node2D* marker = heroMarker_.get();
    if (!marker || phase_ == Phase::Idle) {
        setProcess(false);
        return;
    }
    if (marker->globalPosition() == heroMarkerAt_) return;
    heroMarkerAt_ = marker->globalPosition();
    placeCentredOn(*marker);
    keepOnScreen();
    keepClearOfTheBag();
}

bool SpeechFrame::placeAtMarker(const Node* room, const std::string& marker) {
    const auto* point = room ? room->getNodeAs<Node2D>(marker) : nullptr;
    if (!point) {
        engine::logWarning("speech frame: the room has no marker '" + marker + "'");
        return false;
    }
    setGlobalPosition(point->globalPosition());
    return true;
}

void SpeechFrame::centreLabelOnMarker() {
    // A character's marker stands over that character's head: the line is centred on it, as the hero's
    // line is centred on him by the frame's own position.
    const double x = charTalking == kHero ? 0.0 : -labelWidth_ / 2.0;
    auto* label = label_.get() ? label_.get()->getNodeAs<Node2D>(".") : nullptr;
    for (Node2D* part : {label, getNodeAs<Node2D>(kPicture)})
        if (part) part->setPosition({x, part->position().y});
}

void SpeechFrame::keepOnScreen() {
    // A marker or a hero near an edge of the window must not push a long line past it.
    const auto* label = label_.get() ? label_.get()->getNodeAs<Node2D>(".") : nullptr;
    holdLineInView(*this, label ? label->position().x : 0.0, labelWidth_);
}

void SpeechFrame::keepClearOfTheBag() {
    // The bag in the window's top left corner is drawn over the room: a line raised beside it (the
    // rooftop's bat at its home point) moves right, clear of it.
    const auto* text = label_.get() ? label_.get()->getNodeAs<engine::Label>(".") : nullptr;
    const Node* root = gameRoot();
    const auto* bag =
        root ? root->getNodeAs<engine::Sprite>(std::string(kInventoryButtonPath) + "/bag") : nullptr;
    if (text && bag) holdLineClearOf(*this, *text, labelWidth_, text->layout().height, *bag);
}

void SpeechFrame::setLabelText() {
    if (Node* label = label_.get()) {
        label->set("size", Vec2{labelWidth_, label->get("size").toVec2().y});
        label->set("text", displaytext);
        // The subtitle grows upwards from the frame's origin, so long lines never cover the speaker.
        if (auto* text = label->getNodeAs<engine::Label>(".")) {
            text->setPosition({text->position().x, -text->layout().height});
        }
    }
    if (Node* picture = findChild(kPicture))
        picture->set("size", Vec2{labelWidth_, picture->get("size").toVec2().y});
}

// --- effects ------------------------------------------------------------------------

void SpeechFrame::runRowEffects(Node* room) {
    Node* root = gameRoot();
    for (const DialogueRowEffect& effect : effectsForDialogueRow(static_cast<int>(row))) {
        switch (effect.kind) {
            case DialogueRowEffectKind::PlaySound:
                if (root) root->call("playSFX", {effect.name});
                break;
            case DialogueRowEffectKind::SetRootState:
                (root ? root->set(effect.name, effect.value) : false);
                break;
            case DialogueRowEffectKind::HeroTryPickup:
                if (Hero* h = hero()) h->pickupObject("try", Variant());
                break;
            case DialogueRowEffectKind::HeroIdle:
                if (Hero* h = hero()) h->playIdleAnim();
                break;
            case DialogueRowEffectKind::CallRoom:
                if (room) room->call(effect.name);
                break;
        }
    }
}

// --- showing, speaking, ending ------------------------------------------------------------

void SpeechFrame::_on_timer_timeout() {
    if (phase_ == Phase::Waiting) showLine();
}

void SpeechFrame::_on_timer2_timeout() {
    if (Node* nav = walkController()) nav->set("unlockable", true);
}

void SpeechFrame::showLine() {
    phase_ = Phase::Speaking;
    show();
    Node* room = room_.get();
    if (charTalking == kHero) {
        if (SpriteVimbleIsVisible) {
            if (auto* script = asRoomScript(room)) script->characterTalking(kHero);
        } else {
            childTimer(kTalkTimer)->start();
            if (charAnimation != 0) {
                if (Hero* h = hero()) h->runArmsAnimation(charAnimation);
            }
        }
    } else if (auto* script = asRoomScript(room)) {
        script->characterTalking(charTalking);
    }
    startVoice();
}

void SpeechFrame::startVoice() {
    engine::AudioPlayer* player = voicePlayer();
    if (player) player->play();
    // No recording (or no sound device): the line still ends by itself, after its reading time.
    if (!player || !player->isPlaying())
        childTimer(kSilentLineTimer)->start(silentLine.secondsFor(codePointLength(displaytext)));
}

void SpeechFrame::_on_timerTalk01_timeout() {
    if (phase_ != Phase::Speaking || charTalking != kHero) return;
    if (Hero* h = hero()) h->talking();
}

void SpeechFrame::_on_dialogplayer_finished() {
    if (phase_ == Phase::Speaking) endLine();
}

void SpeechFrame::_on_timerSilentLine_timeout() {
    if (phase_ == Phase::Speaking) endLine();
}

void SpeechFrame::hideMe() {
    if (engine::AudioPlayer* player = voicePlayer(); player && player->isPlaying()) player->stop();
    endLine();
}

void SpeechFrame::CheckremoveTextruta() {
    endLine();
}

void SpeechFrame::endLine() {
    if (phase_ != Phase::Waiting && phase_ != Phase::Speaking) return;  // a line ends once
    stopPendingWork();
    phase_ = Phase::Pause;

    stopSpeakerTalking();

    if (howLongDialog > 1 && row + 1 < kDialogueRowCount) {
        hide();
        childTimer(kPauseTimer)->start(kPauseSeconds);
        return;
    }
    endRun();
}

void SpeechFrame::stopSpeakerTalking() {
    RoomScript* room = asRoomScript(room_.get());
    if (charTalking == kHero) {
        if (SpriteVimbleIsVisible && room) room->characterStopTalking();
        if (Hero* h = hero()) h->stopTalking();
    } else if (room) {
        room->characterStopTalking();
    }
}

void SpeechFrame::_on_timer3_timeout() {
    if (phase_ != Phase::Pause) return;
    ++row;
    displayDialog({}, {});
}

void SpeechFrame::endRun() {
    hide();
    phase_ = Phase::Idle;
    // The room's next action may start a new line at once; the sting belongs to the row that ended.
    const long long lastRow = row;
    Node* root = gameRoot();
    Node* room = room_.get();
    if (nextStory == kNoNextAction) {
        if (Hero* h = hero()) {
            if (currentRoomHooks(*this).heroWearsRobe())
                h->playIdleAnimRobe();
            else
                h->playIdleAnim();
        }
        // A room whose step goes on past the line ends the step itself.
        RoomScript* script = asRoomScript(room);
        const bool heldByRoom = script && script->holdsStepAfterRun(lastRow);
        if (root && !heldByRoom) root->call("unlockScene");
    } else if (auto* script = asRoomScript(room)) {
        script->clickControl(nextStory);
    }
    if (root && endsWithDrumSting(static_cast<int>(lastRow))) root->call("playSFX", {kDrumStingSound});
}

// --- subtitles and the label's pointer events ---------------------------------------------

void SpeechFrame::enableSubtitles() {
    subtitlesShown_ = true;
    if (Node* label = label_.get()) label->show();
}

void SpeechFrame::disableSubtitles() {
    subtitlesShown_ = false;
    if (Node* label = label_.get()) label->hide();
}

void SpeechFrame::removeTextrutaNoUnlock() {
    hide();
}

void SpeechFrame::leaveRoom() {
    if (engine::AudioPlayer* player = voicePlayer(); player && player->isPlaying()) player->stop();
    stopPendingWork();
    if (phase_ == Phase::Waiting || phase_ == Phase::Speaking) stopSpeakerTalking();
    phase_ = Phase::Idle;
    hide();
}

void SpeechFrame::labelPointerEvent(engine::InputEvent& event) {
    if (!event.isPointer()) return;
    if (Node* controller = walkController()) {
        if (auto* nav = controller->getNodeAs<WalkController>(".")) nav->pointerInput(event);
    }
}

}  // namespace game
