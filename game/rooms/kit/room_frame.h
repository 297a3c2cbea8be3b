#pragma once
// The room frame: what every room script shares. It sets the room up once its nodes are ready, keeps
// the room's story table (each action code bound to a named story beat), runs the gate through which
// every code enters, and offers the story's recurring moves as one call each: giving an item that lies
// in the room, fetching one with the bat, using one, walking the hero in a cut-scene, timed steps,
// leaving the room and quick fades, chains of steps that wait on animations and walks, and the check of
// what the room needs of its scene. A room adds only its own story; see game/rooms/README.md.

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/animation.h"
#include "game/interaction/hotspot.h"
#include "game/rooms/kit/room_script.h"
#include "game/rooms/kit/scene_needs.h"
#include "game/rooms/kit/sequence.h"
#include "game/rooms/kit/story_ids.h"
#include "game/shell/root/neighbours.h"

namespace engine {
class Timer;
}

namespace game {

// How the hero takes an item up: the two pickup gestures, the failing grab, or only the new-item
// feedback (when the bat brought it, say).
enum class Gesture { Up, Down, Try, FeedbackOnly };

// The three lengths of the fader's quick fade; its black middle calls quickFadeChanges.
enum class QuickFade { Short, Medium, Long };

class RoomFrame : public RoomScript {
    ENGINE_CLASS(RoomFrame)
  public:
    explicit RoomFrame(std::string name = "BG_Room") : RoomScript(std::move(name)) {}

    // The first admitted code, and the range of the room's own action codes.
    static constexpr long long kAnyRoomCode = 4000;
    static constexpr long long kLastActionCode = 5999;
    // The state number of a thing done or gone for good (a hotspot taken, a sequence over).
    static constexpr int kDone = 10;

    // --- room settings (scene values) ---
    double minDepth = 0.6;
    double maxDepth = 1.6;
    double minY = 1130.0;
    double maxY = 1860.0;
    double widthMultiplier = 1.0;
    std::string lightMask;
    std::string musicKey;
    std::string ambienceKey;   // a sound that plays over the music while the hero is here
    bool lowersMusic = false;  // the music plays quieter here

    // --- work variables ---
    // The admitted codes, derived from the story table: key "a<code>".
    std::map<std::string, long long, std::less<>> interactDict;
    long long passON = 0;  // the code the gate received last
    int invObj = 0;        // the item being given
    std::string nodeName;  // NodeName: the node the pickup's timer hides
    int whoIsTalking = 0;

    // --- the operations the shell calls ---
    // The gate: passON takes the code; an admitted code runs its story beat. An admitted action code
    // (4000-5999) without a beat ends its step; a dialogue row without one leaves the step to its run.
    void clickControl(long long code) override;
    void afterUseObject(int item) override;
    void characterTalking(int speaker) override { whoIsTalking = speaker; }
    void restartStuff() override {}
    // The room's topic menus, from the table of every room's menus.
    std::optional<TopicMenuChoice> topicMenu(long long code) override;
    // Ends the step: the root's unlock, which also saves the game.
    void unlockGame();
    // Hands the room's walkable area (its room node) on to the walk controller.
    void setup_navserver();
    // The start screen ends its splash on this timer instead.
    virtual void _on_timer_timeout() { timerFired(kPickupTimer); }
    virtual void _on_timerremove_timeout() { timerFired(kBatTimer); }
    void _on_timerCutscene_timeout() { timerFired(kCutsceneTimer); }
    virtual void _on_anim_animation_finished(const std::string& /*name*/) {}

    // What a method track calls to end a sequence's wait (see bindCues); false when no chain waits on
    // the name (a room whose track call also means something outside a chain acts on it then).
    bool cue(const std::string& name);
    // The frame's sound table: plays the file of `key` (the scene's short name for it); an unknown key
    // is logged once.
    void playSFX(const std::string& key);
    // One line per thing the room's scene lacks of what it needs (see needs()); empty when whole.
    std::vector<std::string> sceneProblems() const;

    bool admits(long long code) const { return interactDict.count("a" + std::to_string(code)) > 0; }
    bool handles(long long code) const { return beats_.count(code) > 0; }

  protected:
    void ready() override;

    // --- the story table ---
    // The room binds its codes here, one line per story beat.
    virtual void story() {}
    // Binds an action code (4001 up) or a dialogue row that reaches the room to its beat.
    void on(long long code, std::function<void()> beat);
    // Admits a code that needs no beat of its own (a code in a gap still ends its step).
    void admit(long long code);
    // Names the room that the exit hotspot leads to (what a player's "go there" taps).
    void exitTo(const std::string& hotspotName, const std::string& room) { exits_[room] = hotspotName; }

  public:
    std::string exitLeadingTo(const std::string& room) const override {
        const auto exit = exits_.find(room);
        return exit == exits_.end() ? std::string() : exit->second;
    }
    std::string roomBehindExit(const std::string& hotspotName) const override;

  protected:
    // --- the set-up, in the frame's order ---
    // The room's own preparation, before the sound volume and the room's own set-up.
    virtual void prepare() {}
    // The set-up the frame runs for every room: the hero takes the room as his, the room's music and
    // ambience, the restart flag, then the room's look and its entry. The start screen and the stand-ins
    // set themselves up their own way.
    virtual void setUpScene();
    // The room's look restored from the state numbers.
    virtual void restoreLook() {}
    // How the hero comes in; by default at positions/startposition, playing freely.
    virtual void entry();
    // What the room needs of its scene: checked when it loads, and over every room's scene in tests.
    virtual void needs(SceneNeeds& /*scene*/) const {}
    // A room's own checks beyond the list (how an exit's steps must leave, say).
    virtual void checkScene(std::vector<std::string>& /*problems*/) const {}
    // Whether the set-up records the room the hero came from (the tutorial keeps the old one).
    virtual bool recordsPreviousRoom() const { return true; }
    // The camera's limits from the room's width and the screen offset.
    virtual void setCameraLimits();
    // The hero's change of scale per unit of height; 0, with an error naming the room, when the range
    // is empty.
    double depthPerUnit(const std::string& room) const;
    // What the start screen's set-up leaves out.
    virtual bool handsOverWalkableArea() const { return true; }
    virtual bool setsSoundVolumeAtSetUp() const { return true; }
    // Whether the hero is ever drawn here: where he is not, his pictures are not drawn ahead for the
    // room's depth range (the next room draws its own).
    virtual bool showsHero() const { return true; }
    // Whether the set-up sets the lock's restartStuff flag, so that the room's restartStuff runs after
    // every release (the hallway keeps the flag as the hero brought it in).
    virtual bool setsRestartFlagAtSetUp() const { return true; }

    // --- typed neighbours ---
    GameRoot& root() { return near_.root(); }
    GameState& state() { return near_.state(); }
    Hero& hero() { return near_.hero(); }
    WalkController& walker() { return near_.walker(); }
    SpeechFrame& speech() { return near_.speech(); }
    InputLock& lock() { return near_.lock(); }
    // The room the hero came from ("" when there is none, as on a first launch).
    std::string previousRoom();
    // A hotspot of this room by its node name, an animation player by its path under the room node.
    ItemTouch& hotspot(const std::string& name);
    // Opens the topic menu with this room's topics for `code`.
    void openTopicMenu(long long code);
    engine::AnimationPlayer& anim(const std::string& path);

    // --- the story's recurring moves ---
    // The hero enters at positions/<marker>, facing right or left, shown and idle.
    void enterAt(const std::string& marker, bool lookRight = false);
    // The room's song (its musicKey); a song that already plays goes on.
    void playRoomMusic();
    // Shows or hides the node at `path` under the room node; a missing one is logged.
    void show(const std::string& path, bool visible);
    // The room's sounds by the short names its scene's tracks and its story use, and their files.
    void sounds(std::initializer_list<std::pair<const char*, const char*>> table);
    // Puts the hero at positions/<marker> without showing him.
    void placeHeroAt(const std::string& marker);
    // Gives the item lying at the hotspot: into the inventory, the gesture, the hotspot gone for good
    // (hidden by the pickup timer). The gesture's end ends the step, or says `thenRow`.
    void pickUp(ItemId item, const std::string& hotspotName, Gesture gesture = Gesture::Up,
                long long thenRow = 0);
    // What the hero's next gesture ends in: the line `row`, the end of the step, or nothing (the room
    // carries the step on).
    void sayAfterGesture(Row row);
    void endStepAfterGesture();
    void keepStepAfterGesture();
    // Gives an item that lies nowhere as a hotspot (back from a bowl, out of a bag): into the inventory
    // unless held, and the gesture; its end ends the step, or says `thenRow`.
    void pickUp(ItemId item, Gesture gesture = Gesture::Up, long long thenRow = 0);
    // The hero turns into the bat, which flies `flight` and brings the item from the hotspot; after
    // `seconds` the hotspot hides and the new-item feedback shows. The hero says `thenRow` when back.
    void fetchWithBat(const std::string& flight, bool batFacesLeft, ItemId item,
                      const std::string& hotspotName, double seconds, long long thenRow = 0);
    // The use gesture with the item (ItemId{10}: a gesture without one). Its end runs afterUseObject,
    // then ends the step, says `thenRow`, or (keepStep) leaves the step to the room.
    void useItem(ItemId item, long long thenRow = 0, bool keepStep = false);
    // Walks the hero to positions/<marker> under the lock; on arrival `thenCode` runs like a hotspot's
    // step (0: nothing).
    void cutsceneWalk(const std::string& marker, long long thenCode = 0);
    // Walks the hero to positions/<marker> under the lock; `then` runs once he is there.
    void cutsceneWalk(const std::string& marker, std::function<void()> then);
    // A chain of steps that reads top to bottom (see sequence.h); it starts when the statement ends.
    Sequence sequence();
    // Binds the names the scene's method tracks call to end a sequence's wait (in the room's class table).
    static void bindCues(engine::ClassInfo& c, std::initializer_list<const char*> names);
    // A timed cut-scene step: `step` runs after `seconds`, for the step that asked for it.
    void after(double seconds, std::function<void()> step);
    // Starts a dialogue run at the hero; its end ends the step or hands its next action to the gate.
    void say(Row row);
    // Leaves for another room through the fade to black.
    void leaveFor(const std::string& room);
    // A quick fade; the room swaps its look in quickFadeChanges at the black middle.
    void quickFade(QuickFade length);
    // Asks a hotspot to re-read its state number after the room changed it.
    void refresh(const std::string& hotspotName);
    // Plays the animation where the scene has it; a character the scene leaves out stays still.
    void playIfThere(const std::string& playerPath, const std::string& animation);
    // A state number from a save: `value` if the story can reach it, else the nearest state it knows.
    static int settled(int value, std::initializer_list<int> valid, int fallback);

  private:
    static constexpr int kPickupTimer = 0;
    static constexpr int kBatTimer = 1;
    static constexpr int kCutsceneTimer = 2;

    struct RunningChain {
        SequenceSteps steps;
        SequenceStep waiting;  // the Play or Walk it waits on
    };

    void makeStandardTimers();
    void startRoomSound();
    void undoMusicChanges();
    void runChain(SequenceSteps steps);
    void resume(std::size_t chain);
    void watchEnds(const std::string& playerPath);
    void sequenceAnimationFinished(const std::string& animation, const std::string& playerPath);
    bool arriveInChain();
    void connectStandardPlayers();
    void startTimer(int which, double seconds, std::function<void()> action);
    void timerFired(int which);
    engine::Timer* timer(int which) const;

    Neighbours near_{*this};
    NamedNodes<ItemTouch> hotspots_;
    NamedNodes<engine::AnimationPlayer> players_;
    std::map<long long, std::function<void()>> beats_;
    std::map<std::string, std::string, std::less<>> exits_;  // room -> exit hotspot
    // What each standard timer does when it fires, set by the move that started it.
    std::array<std::function<void()>, 3> pending_;
    std::vector<RunningChain> chains_;
    std::function<void()> onArrival_;  // what a cut-scene walk runs on arrival
    std::map<std::string, std::string, std::less<>> sounds_;
    std::set<std::string, std::less<>> unknownSounds_;  // logged once each
    bool musicChanged_ = false;                         // lowered, or an ambience plays
};

}  // namespace game
