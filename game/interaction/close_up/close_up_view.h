#pragma once
// The close-up view `ZoomBG`: one picture laid over the whole room (a painting, a poster, the love
// letter), the how-to-play pages, or a puzzle hosted in the view. A room action opens it by number
// through the root's openZoom; its buttons, the walk controller's dismissal or a hosted puzzle close it,
// and control goes back to the room (startAfterZoom, the sarcophagus result) or the lock is released.
//
// Children (the scene provides them; the missing ones are made so the view always works):
//   BGimg                 the picture; BGimg/anim plays "TuneIn", "InstaReady" (how-to-play) and
//                         "MakeInvisible"; BGimg/LearnToPlay with its backdrop is only ever hidden
//   LearnToPlay           the how-to-play layer: SubtitleHeadline/LearnToPlayRubrik, and the page sets
//                         HowToPlay_PC and HowToPlay_Mobile with pages 0 to 5, one text label each
//   CloseButton, HowToPlayPageButton, PuzzleButton   all lead to onButtonRelease
//   timerLearnToPlay      the debounce of the page button
//   BGexitTimer           the pause before the sarcophagus result reaches the room
//   YearFrame             a painting's year frame, kept hidden

#include <array>
#include <optional>
#include <string>

#include "engine/canvas/node2d.h"
#include "engine/core/variant.h"
#include "game/shell/root/neighbours.h"
#include "game/text/language_tables.h"

namespace engine {
class Sprite;
class Timer;
}  // namespace engine

namespace game {

class CloseUpView : public engine::Node2D, public TextReceiver {
    ENGINE_CLASS(CloseUpView)
  public:
    explicit CloseUpView(std::string name = "ZoomBG");
    ~CloseUpView() override;

    static constexpr int kPages = 6;
    static constexpr double kPageDebounceSeconds = 0.5;
    static constexpr double kExitSeconds = 1.0;

    std::optional<int> whatZoom;  // the close-up opened last; closing keeps it
    bool _animDone = false;       // the opening animation has ended
    int learnCounter = 0;         // how-to-play steps taken this run
    bool noMoreTouchie = false;   // the page button's debounce runs
    bool sarkofagDone = false;    // the sarcophagus was solved this run

    void receiveTexts(const LanguageTables& tables) override { tables_ = tables; }
    const LanguageTables& tables() const { return tables_; }

    // Opens close-up n (none only forgets the last one and takes the room afresh).
    virtual void activate(const engine::Variant& n);
    virtual void deactivate();
    void animDone();
    virtual void onButtonRelease();
    void sarkofagWrong();
    void sarkofagPuzzleDone();
    void resetGame();
    void adjustHowToPlay_TextLabels();
    void removeHowToPlayPC_Nodes();
    void removeHowToPlayMobile_Nodes();
    void _on_timerLearnToPlay_timeout() { noMoreTouchie = false; }
    void _on_BGexitTimer_timeout();
    void showYearFrame(int, double, double) {}  // no painting shows its year
    void hideYearFrame();
    void resetLearnToPlayNodes() {}
    // Stands the close and puzzle buttons in the visible view's top-right corner (at each opening and
    // each new fit of the window).
    void placeCornerButtons();

    // The room that opened the view last, while it stands.
    engine::Node* roomScript() const { return bgImg_.get(); }
    // Whether page k (0 to 5) of the form in use is shown.
    bool pageShown(int k) const;
    engine::Sprite* picture() const;

  protected:
    void ready() override;

  private:
    void ensureChildren();
    void howToPlayStep();
    void showPage(int k);
    void hidePagesAfterFirst(const char* set);
    void showButtons(bool close, bool page, bool puzzle);
    void hostPuzzle(std::string_view scene, std::string_view name);
    void playOpening(const std::string& animation);
    engine::Timer* timer(const char* name) const;

    Neighbours near_;
    LanguageTables tables_;
    engine::NodeRef<engine::Node> bgImg_;  // _BGimg: looked up at each opening, checked at each use
};

}  // namespace game
