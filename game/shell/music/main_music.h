#pragma once
// The music player MainMusic under the root: one looping song chosen by key, and on its child
// MainBG_SFX one ambience loop. Rooms ask for their song when they are set up.

#include <string>

#include "engine/media/audio_player.h"

namespace engine {
class Timer;
class Tween;
}  // namespace engine

namespace game {

struct GameState;

class MainMusic : public engine::AudioPlayer {
    ENGINE_CLASS(MainMusic)
  public:
    explicit MainMusic(std::string name = "MainMusic");

    // Starts the song of `key` unless the stream loaded now already names that key: the song plays on.
    void playMusic(const std::string& key);
    void lowerVolume();
    void restoreVolume();
    void removeVolumeTemporarily();
    // Starts the ambience loop of `key` from a random point; unknown keys replay the loop loaded now.
    void playMusicSFX(const std::string& key);
    void stopMusicSFX();
    // Stops the song and loads the placeholder stream, so that the next request starts afresh.
    void stopClear();
    void preloadBG7() {}
    // The volume a song plays at: the recorded music volume, the slider's centre while none is
    // recorded, silence with music off. A room's own music player takes it too.
    double musicVolume() const;

    engine::AudioPlayer& ambience() { return *ambience_; }

  protected:
    void ready() override;

  private:
    void riseToFullVolume();
    const GameState* state() const;

    engine::AudioPlayer* ambience_ = nullptr;
    engine::Timer* riseTimer_ = nullptr;
    engine::Tween* riseTween_ = nullptr;
};

}  // namespace game
