#pragma once
// The speech frame `dialogframe`: every spoken line of the game goes through it. Given a row it places
// a subtitle over the speaker, colours it by speaker, speaks the row's recording, lets the hero or the
// room animate the speaker, and at the end of the line goes on with the next row of the run or hands
// control back: to the room's clickControl with the run's next action, or to the idle hero and the
// root's unlockScene.
//
// Children (created when missing, except the labels and the picture, which the scene provides):
//   Label            the subtitle on phones and tablets   (rich-text label, set by name)
//   Label_noMobile   the subtitle on desktop systems      (rich-text label, set by name)
//   Background       optional picture behind the text     (its width follows the label's)
//   dialogplayer     the voice of the current line
//   timer            the delay before a line shows
//   timer2           the skip permission: delay + 1 s
//   timer3           the 0.5 s pause between two lines of a run
//   timerTalk01      from the showing of a hero line to the start of his mouth animation
//   timerSilentLine  stands in for the natural end of a voice whose recording is missing or unreadable

#include <string>

#include "engine/canvas/node2d.h"
#include "engine/input/input_event.h"
#include "game/dialogue/dialogue_staging.h"
#include "game/dialogue/dialogue_text.h"
#include "game/interaction/speech_line_rules.h"

namespace engine {
class AudioPlayer;
class Timer;
}  // namespace engine

namespace game {

class Hero;

class SpeechFrame : public engine::Node2D {
    ENGINE_CLASS(SpeechFrame)
  public:
    explicit SpeechFrame(std::string name = "dialogframe") : Node2D(std::move(name)) {}

    static constexpr int page = 6;  // the field of a row that holds the text

    long long row = 0;                   // the row to show next; during a line, the row being shown
    bool SpriteVimbleIsVisible = false;  // a room sprite stands in for the hero: his lines animate it
    // Fields 0-5 of the current row, copied at each request.
    int charTalking = 0;
    int charAnimation = 0;
    int specialLeftRight = 0;
    int timeBefore = 0;
    int howLongDialog = 1;
    int nextStory = kNoNextAction;
    std::string displaytext;
    engine::Color displaycolor = kHeroSpeechColor;
    SilentLineTiming silentLine;  // a setting: how long a line without a recording lasts

    // The texts of the selected language; the language switch replaces the table, the frame owns none.
    void setDialogArray(const DialogueTextTable& table) { dialogArray_ = &table; }
    const DialogueTextTable& dialogArray() const { return *dialogArray_; }

    // Requests the line of `row`. Both positions are the callers' (the hero's stand and talk points);
    // placement follows the speaker and uses neither.
    void displayDialog(engine::Vec2 standPoint, engine::Vec2 textPoint);
    // The skip: stops the voice if it plays, then ends the line.
    void hideMe();
    // Ends the line at once as the natural end of its voice would; the voice goes on.
    void CheckremoveTextruta();
    void enableSubtitles();
    void disableSubtitles();
    void removeTextrutaNoUnlock();
    // The room is being left (the home button): the line, its voice and the rest of its run end here,
    // with no next action and no unlock, so nothing of the old room acts in the next one.
    void leaveRoom();
    // Pointer events caught by the subtitle label: handed to the walk controller as taps on the room.
    void labelPointerEvent(engine::InputEvent& event);

    void _on_timer_timeout();
    void _on_timer2_timeout();
    void _on_timer3_timeout();
    void _on_timerTalk01_timeout();
    void _on_timerSilentLine_timeout();
    void _on_dialogplayer_finished();

    // Where a line stands: waiting for its delay, speaking, in the pause before the next line of a run.
    enum class Phase { Idle, Waiting, Speaking, Pause };
    Phase phase() const { return phase_; }
    bool mobileForm() const { return mobile_; }
    bool subtitlesShown() const { return subtitlesShown_; }
    double labelWidth() const { return labelWidth_; }
    // The label in use (desktop or mobile); null when the scene gives none.
    engine::Node* textLabel() const;
    engine::AudioPlayer* voicePlayer() const;
    engine::Timer* childTimer(const char* name) const;

    // Adds the voice player and the timers when the scene gives none (also for a stand-in in no tree).
    void ensureChildren();

  protected:
    void ready() override;
    // Keeps a hero's line over a marker that moves while it shows (the rooftop's bat in flight).
    void process(double dt) override;

  private:
    engine::Node* gameRoot() const;
    engine::Node* walkController() const { return parent(); }
    Hero* hero() const;
    bool readMobileForm() const;

    void stopPendingWork();
    void placeForSpeaker(engine::Node* room);
    void placeCharacter(engine::Node* room);
    void placeOverHero();
    bool placeAtMarker(const engine::Node* room, const std::string& marker);
    void placeCentredOn(const engine::Node2D& marker);
    void centreLabelOnMarker();
    void keepOnScreen();
    void keepClearOfTheBag();
    void setLabelText();
    void runRowEffects(engine::Node* room);
    void showLine();
    void startVoice();
    void endLine();
    void stopSpeakerTalking();
    void finishInterruptedLine();
    void endRun();
    void endStepWithoutLine();

    const DialogueTextTable* dialogArray_ = &kDialogueTextEnglish;
    engine::NodeRef<engine::Node> label_;
    engine::NodeRef<engine::Node> room_;          // the room script found at the request
    engine::NodeRef<engine::Node2D> heroMarker_;  // the room's marker the hero's line stands on, if any
    engine::Vec2 heroMarkerAt_;                   // where that marker stood at the last placement
    Phase phase_ = Phase::Idle;
    long long lineRow_ = 0;  // the row of the line under way, which a caller's next request overwrites
    bool mobile_ = false;
    bool subtitlesShown_ = true;
    double labelWidth_ = 0.0;
};

}  // namespace game
