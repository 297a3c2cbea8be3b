#pragma once
// The intro video IntroVideo: a clip over the whole screen that the tutorial's opening starts when its
// black bars show. It hides itself when the clip ends; a clip that cannot be played ends at once.

#include <string>

#include "engine/canvas/node2d.h"

namespace engine {
class VideoPlayer;
}

namespace game {

class IntroVideo : public engine::Node2D {
    ENGINE_CLASS(IntroVideo)
  public:
    explicit IntroVideo(std::string name = "IntroVideo") : engine::Node2D(std::move(name)) {}

    // Shows itself and plays the clip from its start.
    void startMovie();
    // The clip is loaded by its player when it plays.
    void loadMovie() {}
    void _on_VideoPlayer_finished();

  protected:
    void ready() override;

  private:
    engine::VideoPlayer* player() const;
};

}  // namespace game
