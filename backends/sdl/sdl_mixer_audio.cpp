/*
 * Plays one song through Mix_Music and other sounds on mixer channels, each tracked by a handle,
 * where 0 means nothing was started. play puts a Voice in voices_, and channelOwner_ records which
 * handle last took a channel, so that stop and isPlaying leave a channel alone once it belongs to
 * another sound. Files over kLongSoundBytes go through playStreamed, where the mixer's thread
 * pulls samples from the voice's stream; a channel is therefore halted before its stream is freed.
 * afterFrame releases the streams that have ended.
 */
#include "backends/sdl/sdl_mixer_audio.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/resources/asset_path.h"

namespace sdl {

namespace {
constexpr int kChannels = 32;
// Past this much Ogg a sound lasts some five seconds or more (ambience loops, the intro's waltz):
// decoded whole it would cost tens to hundreds of milliseconds and megabytes, so it streams.
constexpr std::uintmax_t kLongSoundBytes = 64 * 1024;
// In 16-bit stereo this is 4096 frames, about 93 ms at 44100 Hz; the chunk is repeated for as long
// as the stream lasts.
constexpr Uint32 kCarrierBytes = 16 * 1024;

// A linear gain of 0.5 becomes 64 on the mixer's scale, whose full volume is 128.
int mixVolume(double db) {
    return static_cast<int>(std::lround(engine::gainFromDecibels(db) * MIX_MAX_VOLUME));
}

// A file whose size cannot be read counts as short, and so does one of exactly 65536 bytes.
bool isLongSound(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    return !error && bytes > kLongSoundBytes;
}

// The mixer's effect on a streaming channel, on the mixer's thread: the next piece of the file
// takes the place of the carrier's silence. Volume is applied after it, as for any chunk.
void putStream(int /*channel*/, void* samples, int bytes, void* stream) {
    static_cast<OggStream*>(stream)->fill(static_cast<Uint8*>(samples), bytes);
}

// Finds the lowest idle channel. A stream needs its number before it starts, since the effect is
// registered on a given channel.
int freeChannel() {
    for (int channel = 0; channel < kChannels; ++channel)
        if (!Mix_Playing(channel)) return channel;
    return -1;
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
    // The device may have opened with other values than those asked for. chunkFrom and the streams
    // work from these, so they are read back here.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    // The chunk owns its samples (`allocated`), so that freeing it frees them.
    if (auto* silence = static_cast<Uint8*>(SDL_calloc(1, kCarrierBytes))) {
        carrier_.reset(Mix_QuickLoad_RAW(silence, kCarrierBytes));
        if (carrier_)
            carrier_->allocated = 1;
        else
            SDL_free(silence);
    }
}

SdlMixerAudio::~SdlMixerAudio() {
    if (!open_) return;
    // The order matters: halting stops the mixer's thread from reading streams and samples. Voices
    // go before chunks_, because an offset chunk points into the samples of a whole one, and
    // everything is freed before the mixer is closed.
    Mix_HaltChannel(-1);  // also takes the streams' effects off their channels
    Mix_HaltMusic();
    voices_.clear();
    music_.reset();
    chunks_.clear();
    carrier_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

std::optional<std::filesystem::path> SdlMixerAudio::existing(const std::string& path) const {
    return engine::resolveSoundFile(root_, path);
}

// A file that cannot be decoded is stored as null, so it is neither tried nor warned about again.
// The pointers handed out stay good until the destructor clears the map.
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
    // The cast to whole frames comes before the multiplication, which keeps the offset on a frame
    // boundary: 0.5 s at 44100 Hz is 22050 frames, or 88200 bytes at 4 bytes a frame. The new
    // chunk borrows the samples of `whole` and must not outlive it.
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
    if (music) {
        const engine::SoundHandle handle = next_++;
        Voice voice;
        voice.startedAt = SDL_GetTicks64();
        voice.from = fromSeconds;
        std::unique_ptr<Mix_Music, MusicDeleter> song(Mix_LoadMUS(file->string().c_str()));
        if (!song) {
            engine::logWarning("song '" + path + "' cannot be decoded: " + Mix_GetError());
            return 0;
        }
        // The new song is already loaded here, so one that cannot be decoded leaves the current
        // song playing. The old one is halted before the assignment to music_ frees it.
        Mix_HaltMusic();
        voices_.erase(musicHandle_);
        music_ = std::move(song);
        Mix_VolumeMusic(mixVolume(volumeDb));
        // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel in startOnChannel counts
        // repeats, so there 0 means once.
        if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) return 0;
        if (fromSeconds > 0.0) Mix_SetMusicPosition(fromSeconds);
        musicHandle_ = handle;
        voices_[handle] = std::move(voice);
        return handle;
    }
    // The test is on the optional, not on the handle: a returned 0 is final, and only an empty
    // result falls through to decoding the file whole.
    if (isLongSound(*file) && carrier_)
        if (const auto streamed = playStreamed(*file, path, volumeDb, loop, fromSeconds)) return *streamed;
    Mix_Chunk* whole = chunkFor(*file);
    if (!whole) return 0;
    Voice voice;
    voice.startedAt = SDL_GetTicks64();
    voice.from = fromSeconds;
    Mix_Chunk* toPlay = whole;
    if (fromSeconds > 0.0) {
        voice.offsetChunk = chunkFrom(*whole, fromSeconds);
        if (!voice.offsetChunk) return 0;  // started past its end
        toPlay = voice.offsetChunk.get();
    }
    const engine::SoundHandle handle = next_++;
    return startOnChannel(handle, std::move(voice), toPlay, -1, loop, volumeDb, path) >= 0 ? handle : 0;
}

std::optional<engine::SoundHandle> SdlMixerAudio::playStreamed(const std::filesystem::path& file,
                                                               const std::string& path, double volumeDb,
                                                               bool loop, double fromSeconds) {
    std::string error;
    std::unique_ptr<OggStream> stream =
        OggStream::open(file, {frequency_, format_, channels_}, loop, fromSeconds, error);
    if (!stream) {
        if (error.empty()) return 0;  // started past its end
        engine::logWarning("sound '" + path + "' cannot be streamed (" + error + "); it is decoded whole");
        return std::nullopt;
    }
    const int channel = freeChannel();
    // The effect is in place before the channel starts: the mixer never plays the bare carrier.
    if (channel < 0 || Mix_RegisterEffect(channel, putStream, nullptr, stream.get()) == 0) {
        engine::logWarning("no free sound channel for '" + path + "'");
        return 0;
    }
    Voice voice;
    voice.startedAt = SDL_GetTicks64();
    voice.from = fromSeconds;
    voice.stream = std::move(stream);
    const engine::SoundHandle handle = next_++;
    // The carrier repeats for ever even when the sound does not. `loop` went to the stream, and
    // its ended() is what tells isPlaying and afterFrame that the sound is over.
    if (startOnChannel(handle, std::move(voice), carrier_.get(), channel, true, volumeDb, path) < 0) {
        Mix_UnregisterAllEffects(channel);
        return 0;
    }
    return handle;
}

int SdlMixerAudio::startOnChannel(engine::SoundHandle handle, Voice voice, Mix_Chunk* toPlay, int channel,
                                  bool loop, double volumeDb, const std::string& path) {
    // With a known channel the volume is set before the first sample plays. With -1 the number is
    // known only after the start, hence the second call below.
    if (channel >= 0) Mix_Volume(channel, mixVolume(volumeDb));
    channel = Mix_PlayChannel(channel, toPlay, loop ? -1 : 0);
    if (channel < 0) {
        engine::logWarning("no free sound channel for '" + path + "'");
        return -1;
    }
    Mix_Volume(channel, mixVolume(volumeDb));
    // A channel taken over from an earlier sound ends that sound.
    if (auto owner = channelOwner_.find(channel); owner != channelOwner_.end()) voices_.erase(owner->second);
    channelOwner_[channel] = handle;
    voice.channel = channel;
    voice.chunk = toPlay;
    voices_[handle] = std::move(voice);
    return channel;
}

// Ended voices stay in voices_ without a stream until stop removes them; nothing is erased from
// the map being walked.
void SdlMixerAudio::afterFrame() {
    for (auto& [handle, voice] : voices_) {
        if (!voice.stream || !voice.stream->ended()) continue;
        // Played to its end: the channel (and its effect) go, and with them the file's bytes.
        if (auto owner = channelOwner_.find(voice.channel);
            owner != channelOwner_.end() && owner->second == handle) {
            Mix_HaltChannel(voice.channel);
            channelOwner_.erase(owner);
        }
        voice.stream.reset();
    }
}

void SdlMixerAudio::stop(engine::SoundHandle sound) {
    auto it = voices_.find(sound);
    if (it == voices_.end()) return;
    // Channel -1 marks the song. For the others the owner is checked first, so that an old handle
    // cannot halt a newer sound on the same channel.
    if (it->second.channel < 0) {
        if (sound == musicHandle_) {
            Mix_HaltMusic();
            musicHandle_ = 0;
        }
    } else if (auto owner = channelOwner_.find(it->second.channel);
               owner != channelOwner_.end() && owner->second == sound) {
        Mix_HaltChannel(it->second.channel);
        channelOwner_.erase(owner);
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

// A voice may still be listed after its sound ended, so this asks for ownership of the channel, a
// playing channel and the same chunk on it.
bool SdlMixerAudio::isPlaying(engine::SoundHandle sound) const {
    auto it = voices_.find(sound);
    if (it == voices_.end()) return false;
    if (it->second.channel < 0) return sound == musicHandle_ && Mix_PlayingMusic();
    if (it->second.stream && it->second.stream->ended()) return false;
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
    // Clock time since the start: from 2.0, started at 1000 ms and asked at 2500 ms, gives 3.5.
    // Songs come here only when the mixer cannot tell their position.
    return it->second.from + static_cast<double>(SDL_GetTicks64() - it->second.startedAt) / 1000.0;
}

}  // namespace sdl
