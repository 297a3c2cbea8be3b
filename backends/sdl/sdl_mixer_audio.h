#pragma once
// Sound through SDL_mixer: the one song as Mix_Music, every other sound on a channel. Short effects
// are decoded whole at their first play and kept; long sounds (ambience loops, the intro's waltz)
// stream: the channel plays a silent carrier, and an effect on it puts the next piece of the file in
// its place as the mixer asks for it. Volumes arrive in dB and become gain in
// engine::gainFromDecibels.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "backends/sdl/ogg_stream.h"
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
    // Once a frame: frees the channels of streams that have played to their end.
    void afterFrame();

    engine::SoundHandle play(const std::string& path, double volumeDb, bool loop, double fromSeconds,
                             bool music) override;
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
        int channel = -1;  // -1: the music stream
        Mix_Chunk* chunk = nullptr;
        ChunkPtr offsetChunk;  // a chunk started part-way owns its view of the samples
        // A streamed sound; the mixer reads it until its channel is halted.
        std::unique_ptr<OggStream> stream;
        Uint64 startedAt = 0;
        double from = 0.0;
    };

    std::optional<std::filesystem::path> existing(const std::string& path) const;
    Mix_Chunk* chunkFor(const std::filesystem::path& file);
    ChunkPtr chunkFrom(Mix_Chunk& whole, double seconds) const;
    // Starts `toPlay` on `channel` (-1: any free one); the channel, or -1 when none is free.
    int startOnChannel(engine::SoundHandle handle, Voice voice, Mix_Chunk* toPlay, int channel, bool loop,
                       double volumeDb, const std::string& path);
    // Plays a long file as a stream: the handle, 0 when it cannot start, nothing when it cannot be
    // streamed (then it is decoded whole as a short one).
    std::optional<engine::SoundHandle> playStreamed(const std::filesystem::path& file,
                                                    const std::string& path, double volumeDb, bool loop,
                                                    double fromSeconds);

    std::filesystem::path root_;
    bool open_ = false;
    std::map<std::string, ChunkPtr> chunks_;
    ChunkPtr carrier_;  // silence that a streaming channel plays in a loop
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
