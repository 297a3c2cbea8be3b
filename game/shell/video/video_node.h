#pragma once
// The cut-scene video node VideoNode: a timed show-play-hide sequence. timerBefore fires: the node shows
// and the inventory button hides; timerIN fires: the clip plays; the clip ends: timerOUT starts;
// timerOUT fires: the node hides, the inventory button shows, and the room that is current then hears
// cutsceneDone(currentVideo). No room arms it yet.

#include <string>

#include "engine/canvas/node2d.h"

namespace engine {
class Timer;
class VideoPlayer;
}  // namespace engine

namespace game {

class RoomScript;

class VideoNode : public engine::Node2D {
    ENGINE_CLASS(VideoNode)
  public:
    explicit VideoNode(std::string name = "VideoNode") : engine::Node2D(std::move(name)) {}

    std::string currentVideo;  // handed to the room at the end

    // Takes the current room script (the sequence asks for it again at its end).
    RoomScript* getBGimg() const;
    // Nothing: a room that wants a clip sets currentVideo and arms timerBefore.
    void playVideo(const std::string& /*video*/, double /*delay*/) {}

    void _on_timerBefore_timeout();
    void _on_timerIN_timeout();
    void _on_VideoPlayer_finished();
    void _on_timerOUT_timeout();

  protected:
    void ready() override;

  private:
    engine::VideoPlayer* player() const;
    engine::Timer* timer(const char* name) const;
    void showInventoryButton(bool shown);
};

}  // namespace game
