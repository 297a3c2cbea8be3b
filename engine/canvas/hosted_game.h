#pragma once
// What a backend that shows a game (a window, an offscreen picture) needs of it, so that the backend
// knows nothing of the game: the tree to run and draw, its images, how a window of some size shows it,
// and the start, once the backend's facilities are in the tree's services.

#include <functional>
#include <memory>
#include <string>

#include "engine/canvas/frame_order.h"
#include "engine/canvas/view_transform.h"
#include "engine/core/math.h"
#include "engine/core/scene_tree.h"
#include "engine/resources/image_library.h"

namespace engine {

// How a window shows the game: the transform from the game's view into window pixels, and the view's
// size. Everything of the window outside the view is a black bar.
struct GameView {
    ViewTransform transform;
    Vec2 viewSize;
};

class HostedGame {
  public:
    virtual ~HostedGame() = default;
    virtual SceneTree& tree() = 0;
    virtual ImageLibrary& images() = 0;
    virtual GameView view(Vec2 windowPixels) const = 0;
    // Builds what the game shows first; false with the reason when it cannot.
    virtual bool begin(std::string& error) = 0;
    // Where the game is now (a room's name), for a measurement log; empty when it cannot say.
    virtual std::string shownPlace() const { return {}; }
    // What the frame shows of the story, for a check that frames come in order; nothing when it
    // cannot say. Asked once a frame.
    virtual FrameMarks frameMarks() { return {}; }
};

// Made by the backend once its facilities exist, so that the game is taken down before them.
using HostedGameMaker = std::function<std::unique_ptr<HostedGame>()>;

}  // namespace engine
