#pragma once
// What the shared components know of a room script: the operations they call on the current room and
// the hooks through which a room says what is special about it. Every hook has the answer of an
// ordinary room, so the walk controller, the hero, the speech frame and the hotspots never compare room
// names: they ask the current room, and a room that is different overrides the hook.

#include <optional>
#include <string>

#include "engine/canvas/node2d.h"
#include "game/shell/root/topic_menu_choice.h"

namespace game {

class RoomScript : public engine::Node2D {
    ENGINE_CLASS(RoomScript)
  public:
    using Node2D::Node2D;

    // --- operations the shell and the interface call on the current room ---
    virtual void clickControl(long long /*code*/) {}
    virtual void afterUseObject(int /*item*/) {}
    virtual void characterTalking(int /*speaker*/) {}
    // A speaker's line has ended (the room stops that speaker's talking animation).
    virtual void characterStopTalking() {}
    // Control comes back from a close-up: 1 its result was shown, 10 it was dismissed by a tap beside it.
    virtual void startAfterZoom(int /*kind*/) {}
    virtual void restartStuff() {}
    // At the black point of a quick fade: what must change unseen.
    virtual void quickFadeChanges() {}
    // When the hero turns back from the bat (the pub and the boss fight act on it).
    virtual void specialRules() {}
    // The home button pressed during the boss fight's bat puzzle.
    virtual void homeButtonKillBat() {}
    // The vase animation's two moments: 0 the vase breaking, 1 the hero speaking afterwards.
    virtual void breakVase(int /*moment*/) {}
    // The shot of the hero's crossbow animation.
    virtual void fireCrossbow() {}
    // The topic menu that this room opened for the boss fight's bat was closed without a choice: the
    // bat flies back up.
    virtual void returnToSky() {}
    // The boss fight's form menu over gargoyle `garg` ("Garg1" to "Garg3"): the first button lands there
    // as the bat, the second as the hero.
    virtual void Touch1(const std::string& /*garg*/) {}
    virtual void Touch2(const std::string& /*garg*/) {}
    // The boss-fight bat is in place on gargoyle `garg` in `form` ("Bat" or "Vimble"): the swing comes.
    virtual void startMonsterAttack(const std::string& /*garg*/, const std::string& /*form*/) {}
    // A companion bat's flight through this room asks someone of the room to wave the bat away.
    virtual void animationWaveAway() {}
    // A companion bat's flight ends the story here: the credits roll.
    virtual void RollCredits() {}
    // A puzzle in a close-up (the lockbox, the sarcophagus' panel): solved (after its success animation),
    // or broken off by someone watching.
    virtual void puzzleSolved() {}
    virtual void interruption() {}
    // The cut-scene video node's clip `video` has ended and the node is hidden again.
    virtual void cutsceneDone(const std::string& /*video*/) {}

    // --- hooks: the ordinary room's answers ---
    // A rule of the room's own that is broken now, for the monkey runs; empty: none is.
    virtual std::string brokenRule() const { return {}; }
    // The hero is drawn in the membership robe here (walks, idles, gestures and arm poses).
    virtual bool heroWearsRobe() const { return false; }
    // A tap on the floor walks the hero; where it does not, he only takes his idle where he stands.
    virtual bool heroWalksOnFloor() const { return true; }
    // Whether the hero is seen in free play here (where he plays as a bat, he is not).
    virtual bool heroShownInFreePlay() const { return true; }
    // The marker (a path under the room node) at which a line of speaker 1 to 6 is shown.
    virtual std::string speakerMarker(int speaker) const {
        return "positions/poschar" + std::to_string(speaker);
    }
    // The marker at which the hero's own lines are shown; empty: above the hero.
    virtual std::string heroLineMarker() const { return {}; }
    // Whether closing the topic menu without a choice starts the lock's release.
    virtual bool dismissedMenuReleasesLock() const { return true; }
    // After the topic menu was closed without a choice (the tutorial ends its opening there).
    virtual void topicMenuDismissed() {}
    // Whether a hotspot of this room shows the exit picture on the long-press reveal; nothing: the
    // ordinary rule (exits, whose names contain "Entre").
    virtual std::optional<bool> showsExitMarker(const std::string& /*hotspotName*/) const {
        return std::nullopt;
    }
    // The row whose text and voice are spoken when `row` is shown (a room may say a row differently
    // while the story is at a certain point); its staging stays that of `row`.
    virtual int spokenRow(int row) const { return row; }
    // A run without a next action has ended on `lastRow`: whether the room still holds the step, which
    // it then ends itself (an animation of the same step may outlast the line). The ordinary room lets
    // the run's end release the lock.
    virtual bool holdsStepAfterRun(long long /*lastRow*/) { return false; }
    // Whether leaving for `destination` first clears the lock's restartStuff flag, so no release during
    // the fade calls this room's restartStuff (no room needs it now: see entersWithRestartFlagCleared).
    virtual bool clearsRestartFlagLeavingFor(const std::string& /*destination*/) const { return false; }
    // Whether the room comes in with the lock's restartStuff flag cleared: the root clears it when it
    // puts the room in, before the room's set-up (which may set it again).
    virtual bool entersWithRestartFlagCleared() const { return false; }
    // The topics the room offers when it opens the topic menu with `code`; nothing: no menu here.
    virtual std::optional<TopicMenuChoice> topicMenu(long long /*code*/) { return std::nullopt; }
    // The room the hero's walk up the stairs leads to; empty: this room has no stairs.
    virtual std::string stairsDestination() const { return {}; }
    // The size of the companion bat's picture while it faces left (facing right it is always 1.5,
    // mirrored); a room drawn at a smaller scale shrinks it.
    virtual double companionBatSizeFacingLeft() const { return 1.5; }
    // The room that the black interlude after this room leads to; empty: none.
    virtual std::string roomAfterInterlude() const { return {}; }
    // The room the boss-fight bat flies home to at the end of its outro; empty: it flies nowhere.
    virtual std::string roomAfterBatOutro() const { return {}; }
    // Whether the fader comes back from black when the room is entered (the tutorial opens its own way).
    virtual bool fadesInOnEntry() const { return true; }
    // The exit hotspot (its node name) through which a player leaves for `room`; empty when no exit of
    // this room leads there.
    virtual std::string exitLeadingTo(const std::string& /*room*/) const { return {}; }
    // The one room the exit hotspot `hotspotName` leads to; empty when it is no exit or may lead to
    // more than one room (the story decides which as the hero arrives).
    virtual std::string roomBehindExit(const std::string& /*hotspotName*/) const { return {}; }
    // The hotspot (its node name) that a player who follows the room's clue taps now; empty when the
    // room shows no clue.
    virtual std::string clueLeadsTo() const { return {}; }
};

// The current room script, typed; null when there is none or it is not built on the room script.
RoomScript* currentRoom(const engine::Node& anyNode);

// The hooks of the current room, or those of an ordinary room when there is none.
const RoomScript& currentRoomHooks(const engine::Node& anyNode);

}  // namespace game
