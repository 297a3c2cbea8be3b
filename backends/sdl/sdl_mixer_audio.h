#pragma once
// Sound through SDL_mixer: the one song as Mix_Music, every other sound as a chunk on a channel.
// Volumes arrive in dB and become gain in engine::gainFromDecibels. Long chunks are decoded on a
// worker of the device's own (see SoundDecodeAhead), not on the game's loading worker: one decode is
// a single step of a tenth of a second or more, and the pictures of the frame being drawn must not
// wait behind it. A play that waits for its chunk counts as playing from the start.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "backends/sdl/sound_decode_ahead.h"
#include "engine/media/audio_device.h"

namespace sdl {

class SdlMixerAudio final : public engine::AudioDevice {
  public:
    explicit SdlMixerAudio(std::filesystem::path assetRoot);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    // False when no audio device could be opened (then every sound ends at once).
    bool ok() const { return open_; }
    // Once a frame, after drawing it: hands new decodes to the worker and starts the plays whose
    // sounds it has finished.
    void afterFrame();

    engine::SoundHandle play(const std::string& path, double volumeDb, bool loop, double fromSeconds,
                             bool music) override;
    void prepare(const std::string& path) override;
    void stop(engine::SoundHandle sound) override;
    void setVolume(engine::SoundHandle sound, double volumeDb) override;
    bool isPlaying(engine::SoundHandle sound) const override;
    double position(engine::SoundHandle sound) const override;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    struct MusicDeleter {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct Voice {
        int channel = -1;  // -1: the music stream, or waiting for its chunk
        bool waiting = false;
        Mix_Chunk* chunk = nullptr;
        ChunkPtr offsetChunk;  // a chunk started part-way owns its view of the samples
        Uint64 startedAt = 0;
        double from = 0.0;
        // Kept for a play that waits for its chunk.
        std::string path;
        double volumeDb = 0.0;
        bool loop = false;
    };

    std::optional<std::filesystem::path> existing(const std::string& path) const;
    // Starts `voice` on a free channel; false when it cannot (it has ended at once).
    bool startOnChannel(engine::SoundHandle handle, Voice voice, Mix_Chunk& whole);
    ChunkPtr chunkFrom(Mix_Chunk& whole, double seconds) const;

    std::filesystem::path root_;
    bool open_ = false;
    std::unique_ptr<engine::ResourceQueue> decoding_;  // while the device is open
    SoundDecodeAhead sounds_;
    std::unique_ptr<Mix_Music, MusicDeleter> music_;
    engine::SoundHandle musicHandle_ = 0;
    std::map<engine::SoundHandle, Voice> voices_;
    std::map<int, engine::SoundHandle> channelOwner_;
    engine::SoundHandle next_ = 1;
    int frequency_ = 44100;
    int channels_ = 2;
    Uint16 format_ = AUDIO_S16SYS;
};

}  // namespace sdl
