#pragma once
// The inspect frame `dialogframe_Inspect`: the hero describes an inventory item dropped on the bat. One
// line per request, always the hero's: it shows the description over him, speaks its recording and,
// when the line ends, takes away the large item picture and the inventory caption. For the first 1.8 s
// of a description the walk controller takes no tap (its `inspectBlocker`).
//
// Children (created when missing, except the labels, which the scene provides):
//   Label            the subtitle on phones and tablets
//   Label_noMobile   the subtitle on desktop systems
//   dialogplayer     the recording of the description
//   timer            the delay before the line shows
//   timer2           the 1.8 s block against taps
//   timerSilentLine  stands in for the natural end of a recording that is not installed

#include <string>

#include "engine/canvas/node2d.h"
#include "game/interaction/speech_line_rules.h"
#include "game/text/item_texts.h"
#include "game/text/language_tables.h"

namespace engine {
class AudioPlayer;
class Timer;
}  // namespace engine

namespace game {

class Hero;
class InventoryBar;
class RoomScript;

// The recording of a description: Audio/Inspect/Inspect<entry>.ogg. The three ancient keys speak the
// first key's recording and the four wigs the first wig's, as their words are the same.
std::string inspectVoicePath(int entry);
// The label width of a description of that length, the same on every platform: 400, 800, 1200 or 1600
// for up to 6, 7-15, 16-25 and 26 or more characters.
double inspectLabelWidth(std::size_t length);

class InspectFrame : public engine::Node2D, public TextReceiver {
    ENGINE_CLASS(InspectFrame)
  public:
    explicit InspectFrame(std::string name = "dialogframe_Inspect") : Node2D(std::move(name)) {}

    static constexpr int page = 5;                   // the field of an inspect row that holds the text
    static constexpr double kTapBlockSeconds = 1.8;  // no tap ends a description before this

    long long row = 0;  // the item number − 55, set by the hero; the frame reads entry row + 1
    // Fields 0-4 of the current row, copied at each request.
    int charTalking = 0;
    int specialLeftRight = 0;
    int timeBefore = 0;
    int howLongDialog = 1;
    int nextStory = 0;  // 0: none
    std::string displaytext;
    engine::Color displaycolor = kHeroSpeechColor;
    SilentLineTiming silentLine;  // how long a description without a recording lasts

    void receiveTexts(const LanguageTables& tables) override { tables_ = tables; }
    const LanguageTables& tables() const { return tables_; }

    // Requests the description of entry row + 1. The positions are the hero's call's; neither is used.
    void displayDialog(engine::Vec2 standPoint, engine::Vec2 textPoint);
    // Stops the recording if it plays, then ends the line.
    virtual void hideMe();
    // The room is being left (the home button): the description ends here without its next action.
    void leaveRoom();
    // The hero calls it after each request; the frame shows no picture of its own.
    void showSprite(int item) { (void)item; }

    void _on_timer_timeout();
    void _on_timer2_timeout();
    void _on_timerSilentLine_timeout();
    void _on_dialogplayer_finished();

    enum class Phase { Idle, Waiting, Speaking };
    Phase phase() const { return phase_; }
    bool mobileForm() const { return mobile_; }
    double labelWidth() const { return labelWidth_; }
    engine::Node* textLabel() const { return label_.get(); }
    engine::AudioPlayer* voicePlayer() const;
    engine::Timer* childTimer(const char* name) const;

  protected:
    void ready() override;

  private:
    void ensureChildren();
    engine::Node* walkController() const { return parent(); }
    Hero* hero() const;
    InventoryBar* inventoryBar() const;
    bool readMobileForm() const;
    void setLabelText();
    void showLine();
    void endLine();
    void clearInventoryDisplay();

    LanguageTables tables_;
    engine::NodeRef<engine::Node> label_;
    engine::NodeRef<RoomScript> room_;  // the room script found at the request
    Phase phase_ = Phase::Idle;
    bool mobile_ = false;
    double labelWidth_ = 0.0;
};

}  // namespace game
