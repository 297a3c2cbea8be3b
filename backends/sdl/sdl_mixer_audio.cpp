#include "backends/sdl/sdl_mixer_audio.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/resources/asset_path.h"

namespace sdl {

namespace {
constexpr int kChannels = 32;
int mixVolume(double db) {
    return static_cast<int>(std::lround(engine::gainFromDecibels(db) * MIX_MAX_VOLUME));
}
}  // namespace

SdlMixerAudio::SdlMixerAudio(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::logWarning(std::string("no sound device: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        engine::logWarning(std::string("no sound device: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_QuerySpec(&frequency_, &format_, &channels_);
}

SdlMixerAudio::~SdlMixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    voices_.clear();
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

std::optional<std::filesystem::path> SdlMixerAudio::existing(const std::string& path) const {
    return engine::resolveSoundFile(root_, path);
}

Mix_Chunk* SdlMixerAudio::chunkFor(const std::filesystem::path& file) {
    const std::string key = file.string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    ChunkPtr chunk(Mix_LoadWAV(key.c_str()));
    if (!chunk) engine::logWarning("sound '" + key + "' cannot be decoded: " + Mix_GetError());
    Mix_Chunk* raw = chunk.get();
    chunks_.emplace(key, std::move(chunk));
    return raw;
}

SdlMixerAudio::ChunkPtr SdlMixerAudio::chunkFrom(Mix_Chunk& whole, double seconds) const {
    const int bytesPerFrame = channels_ * (SDL_AUDIO_BITSIZE(format_) / 8);
    const Uint32 offset = static_cast<Uint32>(seconds * frequency_) * static_cast<Uint32>(bytesPerFrame);
    if (offset >= whole.alen) return nullptr;
    return ChunkPtr(Mix_QuickLoad_RAW(whole.abuf + offset, whole.alen - offset));
}

engine::SoundHandle SdlMixerAudio::play(const std::string& path, double volumeDb, bool loop,
                                        double fromSeconds, bool music) {
    const auto file = existing(path);
    if (!file) {
        engine::logWarning("sound '" + path + "' not found; it ends at once");
        return 0;
    }
    if (!open_) return 0;
    const engine::SoundHandle handle = next_++;
    Voice voice;
    voice.startedAt = SDL_GetTicks64();
    voice.from = fromSeconds;
    if (music) {
        std::unique_ptr<Mix_Music, MusicDeleter> song(Mix_LoadMUS(file->string().c_str()));
        if (!song) {
            engine::logWarning("song '" + path + "' cannot be decoded: " + Mix_GetError());
            return 0;
        }
        Mix_HaltMusic();
        voices_.erase(musicHandle_);
        music_ = std::move(song);
        Mix_VolumeMusic(mixVolume(volumeDb));
        if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) return 0;
        if (fromSeconds > 0.0) Mix_SetMusicPosition(fromSeconds);
        musicHandle_ = handle;
        voices_[handle] = std::move(voice);
        return handle;
    }
    Mix_Chunk* whole = chunkFor(*file);
    if (!whole) return 0;
    Mix_Chunk* toPlay = whole;
    if (fromSeconds > 0.0) {
        voice.offsetChunk = chunkFrom(*whole, fromSeconds);
        if (!voice.offsetChunk) return 0;  // started past its end
        toPlay = voice.offsetChunk.get();
    }
    const int channel = Mix_PlayChannel(-1, toPlay, loop ? -1 : 0);
    if (channel < 0) {
        engine::logWarning("no free sound channel for '" + path + "'");
        return 0;
    }
    Mix_Volume(channel, mixVolume(volumeDb));
    // A channel taken over from an earlier sound ends that sound.
    if (auto owner = channelOwner_.find(channel); owner != channelOwner_.end()) voices_.erase(owner->second);
    channelOwner_[channel] = handle;
    voice.channel = channel;
    voice.chunk = toPlay;
    voices_[handle] = std::move(voice);
    return handle;
}

void SdlMixerAudio::stop(engine::SoundHandle sound) {
    auto it = voices_.find(sound);
    if (it == voices_.end()) return;
    if (it->second.channel < 0) {
        if (sound == musicHandle_) {
            Mix_HaltMusic();
            musicHandle_ = 0;
        }
    } else {
        Mix_HaltChannel(it->second.channel);
        channelOwner_.erase(it->second.channel);
    }
    voices_.erase(it);
}

void SdlMixerAudio::setVolume(engine::SoundHandle sound, double volumeDb) {
    auto it = voices_.find(sound);
    if (it == voices_.end()) return;
    if (it->second.channel < 0)
        Mix_VolumeMusic(mixVolume(volumeDb));
    else
        Mix_Volume(it->second.channel, mixVolume(volumeDb));
}

bool SdlMixerAudio::isPlaying(engine::SoundHandle sound) const {
    auto it = voices_.find(sound);
    if (it == voices_.end()) return false;
    if (it->second.channel < 0) return sound == musicHandle_ && Mix_PlayingMusic();
    auto owner = channelOwner_.find(it->second.channel);
    return owner != channelOwner_.end() && owner->second == sound && Mix_Playing(it->second.channel) &&
           Mix_GetChunk(it->second.channel) == it->second.chunk;
}

double SdlMixerAudio::position(engine::SoundHandle sound) const {
    auto it = voices_.find(sound);
    if (it == voices_.end() || !isPlaying(sound)) return 0.0;
    if (it->second.channel < 0 && music_) {
        const double p = Mix_GetMusicPosition(music_.get());
        if (p >= 0.0) return p;
    }
    return it->second.from + static_cast<double>(SDL_GetTicks64() - it->second.startedAt) / 1000.0;
}

}  // namespace sdl
