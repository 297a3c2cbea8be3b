#pragma once
// A node that plays one sound: stream path, volume in dB, loop, position, "finished" on a natural end.

#include "engine/core/node.h"
#include "engine/media/audio_device.h"

namespace engine {

class AudioPlayer : public Node {
    ENGINE_CLASS(AudioPlayer)
  public:
    explicit AudioPlayer(std::string name = "AudioPlayer") : Node(std::move(name)) {}
    ~AudioPlayer() override;

    const std::string& stream() const { return stream_; }
    void setStream(std::string path);
    double volumeDb() const { return volumeDb_; }
    void setVolumeDb(double db);
    bool loop() const { return loop_; }
    void setLoop(bool v) { loop_ = v; }
    bool autoplay() const { return autoplay_; }
    void setAutoplay(bool v) { autoplay_ = v; }
    // Songs go to the device's music stream; everything else to effect channels.
    bool isMusic() const { return music_; }
    void setMusic(bool v) { music_ = v; }

    void play(double fromSeconds = 0.0);
    void stop();
    bool isPlaying() const;
    double playbackPosition() const;

  protected:
    void ready() override;
    void exitTree() override;

  private:
    void watch();
    AudioDevice* device() const;

    std::string stream_;
    double volumeDb_ = 0.0;
    bool loop_ = false;
    bool autoplay_ = false;
    bool music_ = false;
    SoundHandle handle_ = 0;
};

}  // namespace engine
