/*
 * Turns a compressed file held in memory into device samples on request. open loads the bytes,
 * hands them to vorbisfile through callbacks, seeks if asked and makes the SDL converter; from
 * then on fill draws from the converter and calls decodeMore when that runs dry. The end comes in
 * two stages: exhausted_ once nothing more will be decoded, then ended_ once the converter has
 * given out its remainder too.
 */
#include "backends/sdl/ogg_stream.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

// The header's ready-made stdio callbacks would be unused statics here: the file is read from memory.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace sdl {

namespace {

constexpr std::size_t kPieceBytes = 16 * 1024;

// `at` stays between 0 and bytes.size(): seekMemory refuses anything else, and readMemory relies
// on it when it subtracts.
struct MemoryFile {
    std::vector<char> bytes;
    std::size_t at = 0;
};

// Counts like fread, in whole items: with 10 bytes left and a size of 4 it copies 2 items and
// leaves 2 bytes. Returning 0 tells vorbisfile that the data is at its end.
std::size_t readMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto& m = *static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (m.bytes.size() - m.at) / size);
    std::memcpy(into, m.bytes.data() + m.at, items * size);
    m.at += items * size;
    return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& m = *static_cast<MemoryFile*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m.at)
                                                  : static_cast<ogg_int64_t>(m.bytes.size());
    const ogg_int64_t to = base + offset;
    // A position equal to the size is allowed, because vorbisfile seeks to the very end to learn
    // the length.
    if (to < 0 || to > static_cast<ogg_int64_t>(m.bytes.size())) return -1;
    m.at = static_cast<std::size_t>(to);
    return 0;
}

long tellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->at);
}

// Unsigned samples rest at the middle of their range, so zero bytes would be a full negative swing
// there, not silence.
Uint8 silenceOf(Uint16 format) {
    return SDL_AUDIO_ISSIGNED(format) ? 0 : 0x80;
}

}  // namespace

// vorbisfile keeps the address of `memory`, so a Decoder must not move once opened; the unique_ptr
// around it can be handed on freely. The destructor body runs before the members go, so ov_clear
// still finds the bytes in place.
struct OggStream::Decoder {
    MemoryFile memory;
    OggVorbis_File file{};
    bool opened = false;
    ~Decoder() {
        if (opened) ov_clear(&file);
    }
};

std::unique_ptr<OggStream> OggStream::open(const std::filesystem::path& file, OutputFormat out, bool loop,
                                           double fromSeconds, std::string& error) {
    auto decoder = std::make_unique<Decoder>();
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = "it cannot be read";
            return nullptr;
        }
        decoder->memory.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // No close callback: the bytes belong to the Decoder, not to vorbisfile.
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    if (ov_open_callbacks(&decoder->memory, &decoder->file, nullptr, 0, callbacks) != 0) {
        error = "it is no Ogg Vorbis";
        return nullptr;
    }
    decoder->opened = true;
    const vorbis_info* info = ov_info(&decoder->file, -1);
    if (!info || info->channels < 1) {
        error = "it has no sound in it";
        return nullptr;
    }
    if (fromSeconds > 0.0) {
        const double whole = ov_time_total(&decoder->file, -1);
        // `error` is left untouched here, since starting past the end is no fault of the file. A
        // negative total means the length is unknown, and the seek below then decides.
        if (whole >= 0.0 && fromSeconds >= whole) return nullptr;  // started past its end
        if (ov_time_seek(&decoder->file, fromSeconds) != 0) {
            error = "it cannot be started part-way";
            return nullptr;
        }
    }
    SDL_AudioStream* convert =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                           out.format, static_cast<Uint8>(out.channels), out.frequency);
    if (!convert) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<OggStream>(
        new OggStream(std::move(decoder), convert, loop, silenceOf(out.format)));
}

OggStream::OggStream(std::unique_ptr<Decoder> decoder, SDL_AudioStream* convert, bool loop, Uint8 silence)
    : decoder_(std::move(decoder)), convert_(convert), loop_(loop), silence_(silence), pcm_(kPieceBytes) {}

OggStream::~OggStream() {
    SDL_FreeAudioStream(convert_);
}

bool OggStream::decodeMore() {
    constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    // Two ends in a row without a sample between them: a loop of nothing.
    for (int endsInARow = 0; endsInARow < 2;) {
        int section = 0;
        const long got =
            ov_read(&decoder_->file, pcm_.data(), static_cast<int>(pcm_.size()), kBigEndian, 2, 1, &section);
        // One decoded piece is enough for a call: fill comes back if it needs more. The count of
        // ends therefore starts at 0 again after every piece.
        if (got > 0) return SDL_AudioStreamPut(convert_, pcm_.data(), static_cast<int>(got)) == 0;
        if (got == OV_HOLE) continue;  // a damaged page: the next one goes on
        if (got < 0 || !loop_) break;
        ++endsInARow;
        if (ov_pcm_seek(&decoder_->file, 0) != 0) break;
    }
    // The converter may hold samples back for resampling; without the flush the last of the sound
    // would stay inside it.
    SDL_AudioStreamFlush(convert_);
    return false;
}

void OggStream::fill(Uint8* into, int bytes) {
    int done = 0;
    while (done < bytes) {
        const int got = SDL_AudioStreamGet(convert_, into + done, bytes - done);
        if (got < 0) break;
        done += got;
        // A request met exactly leaves here, so ended_ is set only by a later call that finds the
        // converter empty.
        if (done >= bytes) break;
        // The converter is drained: the next piece is decoded, or the stream has ended.
        if (exhausted_) {
            if (got == 0) {
                ended_.store(true);
                break;
            }
            continue;
        }
        if (!decodeMore()) exhausted_ = true;
    }
    if (done < bytes) std::memset(into + done, silence_, static_cast<std::size_t>(bytes - done));
}

}  // namespace sdl
