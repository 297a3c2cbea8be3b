#pragma once
// The lockbox, close-up 11: ten bars in a box that the secret society's leader keeps an eye on. The view
// makes the board `SlidingPuzzle` as its child when the close-up opens and removes it when it closes,
// so every opening has a fresh board; the bars come back from `savePuzzleFile.save`, except at the
// first opening of a run, which lays them out as the scene does.
//
// The board's children (its scene provides them): the bars `H1` to `H5` and `V1` to `V5` (each a
// PuzzleTile with its picture and its `press` control), the animation player `anim` with "SUCCESS"
// (whose tracks call playSFX and, at its end, AfterSuccessAnim), and the frame's picture.
//
// Each release is a move: while the leader still watches (she has broken off fewer than three times),
// the fifth release since she last did breaks off again. A bar pushed out through the frame's opening
// on the right solves the box; that release is never counted.

#include <optional>
#include <string>

#include "engine/canvas/control.h"
#include "engine/canvas/node2d.h"
#include "game/interaction/sliding_board.h"
#include "game/shell/root/neighbours.h"

namespace game {

class CloseUpView;
class PuzzleTile;
class RoomScript;
class SaveService;

class SlidingPuzzle : public engine::Node2D {
    ENGINE_CLASS(SlidingPuzzle)
  public:
    explicit SlidingPuzzle(std::string name = "SlidingPuzzle");
    ~SlidingPuzzle() override;

    static constexpr const char* kFileName = "savePuzzleFile.save";
    // Free releases after each break-off (or from the start); the next one breaks off.
    static constexpr int kFreeMoves = 4;
    // The leader has broken off this often: she watches no more.
    static constexpr int kLastInterruption = 3;

    void save_PuzzleFile();
    void load_PuzzleFile();
    // The line the file holds for the bars as they lie.
    std::string save_Puzzle() const;
    // No release may dismiss the view while the box opens.
    void lockDownGame();
    void playSFX();
    void AfterSuccessAnim();
    // Writes the file, then leaves at the end of the frame (the view calls it as it closes).
    void deactivate();

    // The rules as the bars now lie, and as the scene laid them out.
    const SlidingBoard& board() const { return board_; }
    const SlidingBoard& startLayout() const { return start_; }
    PuzzleTile* tile(const std::string& name) const;

    // --- what the bars ask of their board ---
    // Drags the bar by `motion` along its axis as far as it slides; its new centre.
    engine::Vec2 drag(const PuzzleTile& tile, double motion);
    // Snaps the released bar; true when it went out through the exit.
    bool release(const PuzzleTile& tile);
    // The move a release makes: success, a count, or the leader's break-off; then the file.
    void countMove(const PuzzleTile& tile);
    // A point of the canvas (the pointer's) in the board's own units, whatever the window's shape.
    engine::Vec2 boardPoint(engine::Vec2 canvasPoint) const;

  protected:
    void ready() override;

  private:
    void game_finished();
    void puzzleIntervention();
    void finishAllTiles();
    void placeTiles();
    CloseUpView* view() const;
    void tellRoomAndClose(void (RoomScript::*tell)());
    SaveService* saveService() const;

    Neighbours near_;
    SlidingBoard start_;
    SlidingBoard board_;
    bool leaving_ = false;
    bool solved_ = false;  // a bar went out: the room's chain saves when it ends
};

// One bar: it slides along its own axis (horizontal when its name holds an H) while held.
class PuzzleTile : public engine::Node2D {
    ENGINE_CLASS(PuzzleTile)
  public:
    explicit PuzzleTile(std::string name = "H1") : Node2D(std::move(name)) {}

    bool triple = false;              // three cells long; otherwise two
    double X_Pos = 0.0, Y_Pos = 0.0;  // where it lay when it became ready: its fixed column or row
    bool objectIsActivated = false;   // held
    bool finished = false;            // the board takes no more input (solved or broken off)
    bool puzzleSolved = false;        // this bar went out through the exit

    bool horizontal() const { return name().find('H') != std::string::npos; }

    // The `press` control's pointer events.
    void input(engine::InputEvent& event);
    void activateObject();
    void deactivateObject();
    void releaseClick();
    void playSFXPress();
    void playSFXRelease();
    void loadPositions() {}

  protected:
    void ready() override;
    void process(double dt) override;

  private:
    SlidingPuzzle* board() const;
    double pointerAlongAxis() const;

    double grab_ = 0.0;  // where on the bar the finger holds it, along its axis
};

// The input control over a bar: it hands its pointer events to the bar.
class PuzzleTilePress : public engine::Control {
    ENGINE_CLASS(PuzzleTilePress)
  public:
    explicit PuzzleTilePress(std::string name = "press") : Control(std::move(name)) {}
    void guiInput(engine::InputEvent& event, engine::Vec2 local) override;
};

}  // namespace game
