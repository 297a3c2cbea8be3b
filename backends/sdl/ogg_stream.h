#pragma once
// A long Ogg Vorbis sound decoded piece by piece as it is heard, in the sound device's own format:
// the compressed file is held in memory, and each pass of the mixer decodes only what it plays.
// Opened on the main thread; after that only the mixer's thread reads from it.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

namespace sdl {

struct OutputFormat {
    int frequency = 44100;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
};

class OggStream {
  public:
    // Null when the file is no Ogg Vorbis that can be read (`error` says why), or it starts past its
    // end. `fromSeconds` is where the first piece starts; a looping stream goes on from the start.
    static std::unique_ptr<OggStream> open(const std::filesystem::path& file, OutputFormat out, bool loop,
                                           double fromSeconds, std::string& error);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // Fills `bytes` of device samples; silence once a stream that does not loop has ended.
    void fill(Uint8* into, int bytes);
    // A stream that does not loop has given its last sample.
    bool ended() const { return ended_.load(); }

  private:
    struct Decoder;
    OggStream(std::unique_ptr<Decoder> decoder, SDL_AudioStream* convert, bool loop, Uint8 silence);
    // Decodes the next page of the file into the converter; false at the end of a stream that does
    // not loop, or on a fault.
    bool decodeMore();

    std::unique_ptr<Decoder> decoder_;
    SDL_AudioStream* convert_;
    bool loop_;
    Uint8 silence_;
    bool exhausted_ = false;  // the file has given all it will; the converter may still hold some
    std::atomic<bool> ended_{false};
    std::vector<char> pcm_;  // one decoded piece at the file's own rate
};

}  // namespace sdl
