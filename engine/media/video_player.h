#pragma once
// A node that plays one video file into its rectangle and tells "finished" at the end.
// A file that cannot be played finishes at once (at the end of the frame).

#include <memory>

#include "engine/canvas/node2d.h"
#include "engine/media/video_decoder.h"

namespace engine {

class VideoPlayer : public Node2D {
    ENGINE_CLASS(VideoPlayer)
  public:
    explicit VideoPlayer(std::string name = "VideoPlayer");
    ~VideoPlayer() override;

    const std::string& stream() const { return stream_; }
    void setStream(std::string path);
    Vec2 size() const { return size_; }  // 0: the video's own size
    void setSize(Vec2 s);
    bool autoplay() const { return autoplay_; }
    void setAutoplay(bool v) { autoplay_ = v; }

    void play();
    void stop();
    bool isPlaying() const { return playing_; }

    void draw(Painter& painter) const override;

  protected:
    void ready() override;
    void exitTree() override;

  private:
    void tick(double dt);
    void finish();

    std::string stream_;
    Vec2 size_;
    bool autoplay_ = false;
    bool playing_ = false;
    std::unique_ptr<VideoDecoder> decoder_;
};

}  // namespace engine
