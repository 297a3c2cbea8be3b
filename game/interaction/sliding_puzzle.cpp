/*
 * Runs the lockbox as nodes on top of SlidingBoard: a press control hands events to its bar, the
 * bar turns them into motions, and the puzzle applies these to board_, which decides where the
 * bars stand. A held bar asks drag for its new place in each process step; on letting go it calls
 * release and then countMove, which leads to the solved ending, an interruption by the room or a
 * plain save of the layout. The bars' ready must have run before the puzzle's, which reads the
 * positions they record.
 */
#include "game/interaction/sliding_puzzle.h"

#include <algorithm>

#include "engine/canvas/draw_list.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/interaction/close_up/close_up_view.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/save/save_node.h"
#include "game/shell/state/game_state.h"

namespace game {

using engine::Vec2;

namespace {
constexpr const char* kSuccess = "SUCCESS";
constexpr const char* kOpenSound = "Sounds/GameSFX/OpenLockbox.ogg";
constexpr const char* kPressSound = "Sounds/GameSFX/Puzzle_Tile_Press.ogg";
constexpr const char* kReleaseSound = "Sounds/GameSFX/Puzzle_Tile_Release.ogg";
constexpr const char* kTileGroup = "puzzleTile";
// The bars in the order the file lists them.
constexpr const char* kBarNames[] = {"H1", "H2", "H3", "H4", "H5", "V1", "V2", "V3", "V4", "V5"};
}  // namespace

// --- the board -------------------------------------------------------------------------------------

const engine::ClassInfo& SlidingPuzzle::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<SlidingPuzzle, engine::Node2D>("SlidingPuzzle", [](engine::ClassInfo& c) {
            c.bind("save_PuzzleFile", &SlidingPuzzle::save_PuzzleFile);
            c.bind("load_PuzzleFile", &SlidingPuzzle::load_PuzzleFile);
            c.bind("save_Puzzle", &SlidingPuzzle::save_Puzzle);
            c.bind("lockDownGame", &SlidingPuzzle::lockDownGame);
            c.bind("playSFX", &SlidingPuzzle::playSFX);
            c.bind("AfterSuccessAnim", &SlidingPuzzle::AfterSuccessAnim);
            c.bind("deactivate", &SlidingPuzzle::deactivate);
        });
    return info;
}

SlidingPuzzle::SlidingPuzzle(std::string name) : Node2D(std::move(name)), near_(*this) {}
SlidingPuzzle::~SlidingPuzzle() = default;

PuzzleTile* SlidingPuzzle::tile(const std::string& name) const {
    return getNodeAs<PuzzleTile>(name);
}

// A bar that is absent is logged and left out of the board; a hidden one is kept but not solid.
// start_ stays as the scene laid it out, because load_PuzzleFile checks a file against it.
void SlidingPuzzle::ready() {
    std::vector<BoardBar> bars;
    for (const char* name : kBarNames) {
        const PuzzleTile* bar = tile(name);
        if (!bar) {
            engine::logError(path() + ": the lockbox has no bar " + name);
            continue;
        }
        bars.push_back({name, bar->horizontal(), bar->triple, bar->isVisible(), {bar->X_Pos, bar->Y_Pos}});
    }
    start_ = SlidingBoard(std::move(bars));
    board_ = start_;
    GameState& s = near_.state();
    // A count the game never writes (an edited save) plays on from the nearest one it does.
    s.PuzzleMoves = std::clamp(s.PuzzleMoves, 0, kFreeMoves);
    // On the first opening the scene's layout is written over whatever file was there; later
    // openings read the file. With loadSwitch off neither happens and the scene's layout stands,
    // though PuzzleStart still becomes 1.
    if (s.PuzzleStart == 1) {
        if (s.loadSwitch) load_PuzzleFile();
    } else {
        save_PuzzleFile();
        s.PuzzleStart = 1;
    }
}

// Goes one way, from board_ to the nodes; a node's position is not read back into board_.
void SlidingPuzzle::placeTiles() {
    for (const BoardBar& bar : board_.bars())
        if (PuzzleTile* t = tile(bar.name)) t->setPosition(bar.at);
}

std::string SlidingPuzzle::save_Puzzle() const {
    return puzzleFileText(board_);
}

// Null outside a game root or when the root has no save node; the callers then skip their file
// work.
SaveService* SlidingPuzzle::saveService() const {
    const engine::Node* root = findGameRoot(*this);
    const auto* save = root ? root->getNodeAs<SaveNode>(std::string(kSavePath)) : nullptr;
    return save ? save->service() : nullptr;
}

void SlidingPuzzle::save_PuzzleFile() {
    if (!near_.state().loadSwitch) return;
    if (SaveService* saver = saveService()) saver->writeSideFile(kFileName, save_Puzzle());
}

void SlidingPuzzle::load_PuzzleFile() {
    SaveService* saver = saveService();
    if (!saver) return;
    const engine::ReadResult read = saver->readSideFile(kFileName, kMaxPuzzleFileBytes);
    if (read.status == engine::ReadStatus::Missing) return;  // the scene's layout stays
    // A failed read brings its own error; after a good read, boardFromPuzzleFile puts its reason
    // here when it refuses the text.
    std::string problem = read.error;
    std::optional<SlidingBoard> loaded;
    if (read.status == engine::ReadStatus::Ok) loaded = boardFromPuzzleFile(read.text, start_, problem);
    if (!loaded) {
        engine::logWarning(std::string("lockbox: ") + kFileName + " is not used (" + problem +
                           "); the bars start as the box was made");
        return;
    }
    // Reached only by a layout that passed the checks, so a refused file leaves board_ and the
    // nodes untouched.
    board_ = std::move(*loaded);
    placeTiles();
}

void SlidingPuzzle::lockDownGame() {
    near_.walker().unlockable = false;
}

void SlidingPuzzle::playSFX() {
    near_.root().playSFX(kOpenSound);
}

void SlidingPuzzle::AfterSuccessAnim() {
    tellRoomAndClose(&RoomScript::puzzleSolved);
}

// The room that opened the view hears of the ending first; then the view closes, and the board with it.
void SlidingPuzzle::tellRoomAndClose(void (RoomScript::*tell)()) {
    // Either may be lacking: without a view the board closes itself, and a view whose script is no
    // RoomScript closes with nobody told.
    CloseUpView* zoom = view();
    if (auto* room = zoom ? dynamic_cast<RoomScript*>(zoom->roomScript()) : nullptr) (room->*tell)();
    if (zoom)
        zoom->deactivate();
    else
        deactivate();
}

// The view closes without an unlock (and so without the autosave): the move count is saved here, so
// that quitting the game never wipes the leader's count. Not once solved: the key is not in hand until
// the room's chain ends, and that end saves.
void SlidingPuzzle::deactivate() {
    // A second call does nothing, so the saves and queueFree run once however the closing is asked
    // for.
    if (leaving_) return;
    leaving_ = true;
    save_PuzzleFile();
    if (SaveService* saver = saveService(); saver && !solved_) saver->save_saveFile();
    queueFree();
}

CloseUpView* SlidingPuzzle::view() const {
    return dynamic_cast<CloseUpView*>(parent());
}

// The inverse of the board's canvas transform gives the point in board units, so a bar keeps pace
// with the finger at whatever scale the board is drawn.
Vec2 SlidingPuzzle::boardPoint(Vec2 canvasPoint) const {
    return engine::canvasTransformOf(*this).inverse().apply(canvasPoint);
}

// Changes board_ and returns the bar's centre; the caller moves its own node. A tile that board_
// does not know stays put.
Vec2 SlidingPuzzle::drag(const PuzzleTile& t, double motion) {
    const auto i = board_.indexOf(t.name());
    if (!i) return t.position();
    board_.slide(*i, motion);
    return board_.bar(*i).at;
}

bool SlidingPuzzle::release(const PuzzleTile& t) {
    const auto i = board_.indexOf(t.name());
    if (!i) return false;
    const bool out = board_.settle(*i);
    // settle may have put the bar somewhere other than where the drag left it, so the nodes are
    // set again from the board.
    placeTiles();
    return out;
}

// Runs for every release, even one that did not shift the bar. Starting from 0, kFreeMoves
// releases just raise the count; the next one sets it back to 0 and brings the interruption. Once
// BG_CitySecret_lockboxVar reaches kLastInterruption the counting stops and a release only saves
// the layout.
void SlidingPuzzle::countMove(const PuzzleTile& t) {
    // The solving release is not counted and skips the save below.
    if (t.puzzleSolved) return game_finished();
    GameState& s = near_.state();
    if (s.BG_CitySecret_lockboxVar < kLastInterruption) {
        s.PuzzleMoves = std::clamp(s.PuzzleMoves, 0, kFreeMoves);
        if (s.PuzzleMoves < kFreeMoves) {
            s.PuzzleMoves += 1;
        } else {
            // Zeroed before the room is told, so that a save made while closing holds the new
            // count.
            s.PuzzleMoves = 0;
            puzzleIntervention();
        }
    }
    save_PuzzleFile();
}

// Freezes the bars, including one that another finger still holds: with finished set, input
// ignores that finger's release, so it is not counted as a move.
void SlidingPuzzle::finishAllTiles() {
    for (std::size_t i = 0; i < childCount(); ++i)
        if (auto* t = dynamic_cast<PuzzleTile*>(child(i)); t && t->isInGroup(kTileGroup)) {
            t->finished = true;
            t->objectIsActivated = false;
            t->setProcess(false);
        }
}

void SlidingPuzzle::game_finished() {
    // Set before anything can close the board, since deactivate reads it to leave out the save
    // file.
    solved_ = true;
    finishAllTiles();
    lockDownGame();
    auto* anim = getNodeAs<engine::AnimationPlayer>("anim");
    if (anim && anim->hasAnimation(kSuccess)) return anim->play(kSuccess);
    // Without its animation nothing would call back: the box opens at once.
    engine::logError(path() + ": no \"SUCCESS\" animation; the lockbox opens at once");
    playSFX();
    AfterSuccessAnim();
}

void SlidingPuzzle::puzzleIntervention() {
    finishAllTiles();
    tellRoomAndClose(&RoomScript::interruption);
}

// --- a bar -----------------------------------------------------------------------------------------

const engine::ClassInfo& PuzzleTile::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<PuzzleTile, engine::Node2D>("PuzzleTile", [](engine::ClassInfo& c) {
            c.field("triple", &PuzzleTile::triple);
            c.field("X_Pos", &PuzzleTile::X_Pos);
            c.field("Y_Pos", &PuzzleTile::Y_Pos);
            c.field("objectIsActivated", &PuzzleTile::objectIsActivated);
            c.field("finished", &PuzzleTile::finished);
            c.field("puzzleSolved", &PuzzleTile::puzzleSolved);
            c.bind("activateObject", &PuzzleTile::activateObject);
            c.bind("deactivateObject", &PuzzleTile::deactivateObject);
            c.bind("releaseClick", &PuzzleTile::releaseClick);
            c.bind("playSFXPress", &PuzzleTile::playSFXPress);
            c.bind("playSFXRelease", &PuzzleTile::playSFXRelease);
            c.bind("loadPositions", &PuzzleTile::loadPositions);
        });
    return info;
}

// Records the scene's place for the puzzle to build its board from; dragging leaves these fields
// as they are. Processing stays off until the bar is held.
void PuzzleTile::ready() {
    X_Pos = position().x;
    Y_Pos = position().y;
    addToGroup(kTileGroup);
    setProcess(false);
}

SlidingPuzzle* PuzzleTile::board() const {
    return dynamic_cast<SlidingPuzzle*>(parent());
}

// Without a board or a tree it answers with the bar's own place.
double PuzzleTile::pointerAlongAxis() const {
    const SlidingPuzzle* b = board();
    if (!b || !tree()) return horizontal() ? position().x : position().y;
    const Vec2 p = b->boardPoint(tree()->lastPointerPosition());
    return horizontal() ? p.x : p.y;
}

void PuzzleTile::input(engine::InputEvent& event) {
    if (finished || !event.isPointer()) return;
    if (event.isPress()) {
        if (objectIsActivated) return;  // a second finger takes nothing from the first
        const SlidingPuzzle* b = board();
        const Vec2 p = b ? b->boardPoint(event.position) : position();
        // The distance from centre to finger, kept so that the bar does not jump: pressed at 200
        // with its centre at 170, grab_ is 30, and a finger at 260 then asks for centre 230, a
        // motion of 60.
        grab_ = (horizontal() ? p.x - position().x : p.y - position().y);
        activateObject();
    } else if (event.isRelease() && objectIsActivated) {
        releaseClick();
    }
}

void PuzzleTile::activateObject() {
    objectIsActivated = true;
    setProcess(true);
    playSFXPress();
}

// The drag step: the bar follows the finger along its axis as far as it slides.
void PuzzleTile::process(double /*dt*/) {
    if (!objectIsActivated || finished) return;
    SlidingPuzzle* b = board();
    if (!b) return;
    const double target = pointerAlongAxis() - grab_;
    // Measured from where the bar stands, not from the finger's last place: a blocked bar waits
    // until the finger comes back to it, and no drift builds up.
    const double motion = target - (horizontal() ? position().x : position().y);
    if (motion != 0.0) setPosition(b->drag(*this, motion));
}

void PuzzleTile::releaseClick() {
    if (SlidingPuzzle* b = board()) {
        // Must come before deactivateObject, because process does nothing once objectIsActivated
        // is false.
        process(0.0);  // the last stretch of the drag, up to where the finger lifted
        // Set before deactivateObject, whose countMove reads it to tell the solving release from a
        // plain move.
        puzzleSolved = b->release(*this);
    }
    deactivateObject();
}

// The drag is switched off before countMove, which may finish the puzzle or close the board.
void PuzzleTile::deactivateObject() {
    objectIsActivated = false;
    setProcess(false);
    if (SlidingPuzzle* b = board()) b->countMove(*this);
    playSFXRelease();
}

void PuzzleTile::playSFXPress() {
    if (auto* root = dynamic_cast<GameRoot*>(findGameRoot(*this))) root->playSFX(kPressSound);
}

void PuzzleTile::playSFXRelease() {
    if (auto* root = dynamic_cast<GameRoot*>(findGameRoot(*this))) root->playSFX(kReleaseSound);
}

// --- the bar's press control -----------------------------------------------------------------------

const engine::ClassInfo& PuzzleTilePress::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<PuzzleTilePress, engine::Control>("PuzzleTilePress", {});
    return info;
}

// Passes on events of every kind; the bar's own input picks out presses and releases. A parent
// that is no PuzzleTile gets nothing.
void PuzzleTilePress::guiInput(engine::InputEvent& event, engine::Vec2 local) {
    Control::guiInput(event, local);
    if (auto* bar = dynamic_cast<PuzzleTile*>(parent())) bar->input(event);
}

}  // namespace game
