#include "backends/sdl/sdl_mixer_audio.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/resources/asset_path.h"

namespace sdl {

namespace {
constexpr int kChannels = 32;
// Past this much Ogg a sound lasts some five seconds or more (ambience loops, the intro's waltz):
// its decode takes tens to hundreds of milliseconds and goes to the loading worker.
constexpr std::uintmax_t kLongSoundBytes = 64 * 1024;

int mixVolume(double db) {
    return static_cast<int>(std::lround(engine::gainFromDecibels(db) * MIX_MAX_VOLUME));
}

// Runs on the loading worker as well as on the main thread: SDL_mixer decodes a chunk without
// touching the device, and SDL keeps its error text per thread.
SoundDecodeAhead::Decoded decodeWhole(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) return {nullptr, Mix_GetError()};
    return {SoundDecodeAhead::Chunk(chunk, Mix_FreeChunk), {}};
}

bool isLongSound(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    return !error && bytes > kLongSoundBytes;
}
}  // namespace

SdlMixerAudio::SdlMixerAudio(std::filesystem::path assetRoot)
    : root_(std::move(assetRoot)), sounds_(decodeWhole, isLongSound) {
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
    decoding_ = std::make_unique<engine::ResourceQueue>(nullptr);
    sounds_.useWorker(decoding_.get());
}

SdlMixerAudio::~SdlMixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    voices_.clear();
    music_.reset();
    sounds_.clear();
    decoding_.reset();  // joined after its current decode, before the device closes
    Mix_CloseAudio();
    Mix_Quit();
}

std::optional<std::filesystem::path> SdlMixerAudio::existing(const std::string& path) const {
    return engine::resolveSoundFile(root_, path);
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
    voice.path = path;
    voice.volumeDb = volumeDb;
    voice.loop = loop;
    const SoundDecodeAhead::Lookup found = sounds_.find(*file);
    if (found.decoding) {
        voice.waiting = true;
        sounds_.wait(handle, *file);
        voices_[handle] = std::move(voice);
        return handle;
    }
    if (!found.chunk) return 0;
    return startOnChannel(handle, std::move(voice), *found.chunk) ? handle : 0;
}

void SdlMixerAudio::prepare(const std::string& path) {
    if (!open_) return;
    if (const auto file = existing(path)) sounds_.prepare(*file);
}

void SdlMixerAudio::afterFrame() {
    sounds_.startReady([this](engine::SoundHandle handle, Mix_Chunk* whole) {
        const auto it = voices_.find(handle);
        if (it == voices_.end()) return;
        Voice voice = std::move(it->second);
        voices_.erase(it);
        if (!whole) return;  // it cannot be decoded (logged): the sound has ended
        voice.waiting = false;
        voice.startedAt = SDL_GetTicks64();
        startOnChannel(handle, std::move(voice), *whole);
    });
}

bool SdlMixerAudio::startOnChannel(engine::SoundHandle handle, Voice voice, Mix_Chunk& whole) {
    Mix_Chunk* toPlay = &whole;
    if (voice.from > 0.0) {
        voice.offsetChunk = chunkFrom(whole, voice.from);
        if (!voice.offsetChunk) return false;  // started past its end
        toPlay = voice.offsetChunk.get();
    }
    const int channel = Mix_PlayChannel(-1, toPlay, voice.loop ? -1 : 0);
    if (channel < 0) {
        engine::logWarning("no free sound channel for '" + voice.path + "'");
        return false;
    }
    Mix_Volume(channel, mixVolume(voice.volumeDb));
    // A channel taken over from an earlier sound ends that sound.
    if (auto owner = channelOwner_.find(channel); owner != channelOwner_.end()) voices_.erase(owner->second);
    channelOwner_[channel] = handle;
    voice.channel = channel;
    voice.chunk = toPlay;
    voices_[handle] = std::move(voice);
    return true;
}

void SdlMixerAudio::stop(engine::SoundHandle sound) {
    auto it = voices_.find(sound);
    if (it == voices_.end()) return;
    if (it->second.waiting) {
        sounds_.forget(sound);
    } else if (it->second.channel < 0) {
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
    if (it->second.waiting)
        it->second.volumeDb = volumeDb;
    else if (it->second.channel < 0)
        Mix_VolumeMusic(mixVolume(volumeDb));
    else
        Mix_Volume(it->second.channel, mixVolume(volumeDb));
}

bool SdlMixerAudio::isPlaying(engine::SoundHandle sound) const {
    auto it = voices_.find(sound);
    if (it == voices_.end()) return false;
    if (it->second.waiting) return true;
    if (it->second.channel < 0) return sound == musicHandle_ && Mix_PlayingMusic();
    auto owner = channelOwner_.find(it->second.channel);
    return owner != channelOwner_.end() && owner->second == sound && Mix_Playing(it->second.channel) &&
           Mix_GetChunk(it->second.channel) == it->second.chunk;
}

double SdlMixerAudio::position(engine::SoundHandle sound) const {
    auto it = voices_.find(sound);
    if (it == voices_.end() || !isPlaying(sound)) return 0.0;
    if (it->second.waiting) return it->second.from;
    if (it->second.channel < 0 && music_) {
        const double p = Mix_GetMusicPosition(music_.get());
        if (p >= 0.0) return p;
    }
    return it->second.from + static_cast<double>(SDL_GetTicks64() - it->second.startedAt) / 1000.0;
}

}  // namespace sdl
