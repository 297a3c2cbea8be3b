#pragma once
// Frame-by-frame pictures: named animations, each a list of texture paths, played at a speed.
// "frames" in a scene: {"walk": ["a.png", "b.png"], "fly": {"frames": [...], "speed": 12, "loop": false}}.

#include <map>
#include <string>
#include <vector>

#include "engine/canvas/node2d.h"

namespace engine {

class AnimatedSprite : public Node2D {
    ENGINE_CLASS(AnimatedSprite)
  public:
    explicit AnimatedSprite(std::string name = "AnimatedSprite") : Node2D(std::move(name)) {}

    VariantMap frames() const { return framesData_; }
    void setFrames(VariantMap frames);
    const std::string& animation() const { return animation_; }
    void setAnimation(std::string name);
    int frame() const { return frame_; }
    void setFrame(int frame);
    double speed() const { return speed_; }  // frames a second, unless the animation names its own
    void setSpeed(double fps) { speed_ = fps; }
    bool isPlaying() const { return playing_; }
    void setPlaying(bool v);
    bool isCentered() const { return centered_; }
    void setCentered(bool v);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 v);
    bool flipH() const { return flipH_; }
    void setFlipH(bool v);
    bool flipV() const { return flipV_; }
    void setFlipV(bool v);

    void play(std::string name);
    void stop() { setPlaying(false); }
    int frameCount() const;
    const std::string& currentTexture() const;

    void draw(Painter& painter) const override;

  protected:
    void enterTree() override;
    void exitTree() override;

  private:
    struct Sequence {
        std::vector<std::string> textures;
        double speed = 0.0;  // 0: the node's speed
        bool loop = true;
    };
    const Sequence* current() const;
    void arm();
    void tick(double dt);
    // Seconds until the next frame is shown (or the animation ends).
    double untilNextFrame() const;

    VariantMap framesData_;
    std::map<std::string, Sequence, std::less<>> sequences_;
    std::string animation_ = "default";
    int frame_ = 0;
    double elapsed_ = 0.0;
    double speed_ = 5.0;
    bool playing_ = false;
    bool centered_ = true;
    Vec2 offset_;
    bool flipH_ = false;
    bool flipV_ = false;
};

}  // namespace engine
