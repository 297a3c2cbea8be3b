#pragma once
// Whole sounds decoded once each and kept for every later play. Long sounds (the start screen's
// waltz, the wind, the gulls) are decoded on a worker, ahead of their first play when the game names
// them early, so that the main thread never stalls on one; a play that comes before its sound is
// ready waits here and starts as soon as it is. Short effects are decoded where they are first
// played, in step with what they go with.
//
// Everything here is for the main thread; only the decoder runs on the worker. The worker must stay
// alive while it is in use here: hand over null before it goes.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/media/audio_device.h"
#include "engine/resources/resource_queue.h"

namespace sdl {

class SoundDecodeAhead {
  public:
    using Chunk = std::shared_ptr<Mix_Chunk>;
    struct Decoded {
        Chunk chunk;        // null: the file cannot be decoded
        std::string error;  // why, logged on the main thread
    };
    // Decodes a whole file, on the worker or on the main thread.
    using Decoder = std::function<Decoded(const std::filesystem::path& file)>;
    // Whether a file is long enough to be decoded on the worker.
    using IsLong = std::function<bool(const std::filesystem::path& file)>;

    SoundDecodeAhead(Decoder decode, IsLong isLong);

    // The worker for long sounds; null decodes everything where it is played. Decodes still under way
    // on the earlier worker are called off (a play waiting for one asks again at its next chance).
    void useWorker(engine::ResourceQueue* worker);

    // Asks for a long `file` to be decoded on the worker unless it is decoded or asked already. The
    // worker gets it at the next `startReady`, after the frame: at set-up the decode would otherwise
    // race the first frame for the CPU.
    void prepare(const std::filesystem::path& file);

    // `file` decoded, if it is at hand now: decoded before, finished on the worker, or short and
    // decoded here. A long file not asked ahead goes to the worker now (`decoding`). Neither a chunk
    // nor `decoding`: the file cannot be decoded (logged once, at its first failed decode).
    struct Lookup {
        Mix_Chunk* chunk = nullptr;
        bool decoding = false;
    };
    Lookup find(const std::filesystem::path& file);

    // A play that waits for its sound until `startReady` hands it on.
    void wait(engine::SoundHandle play, const std::filesystem::path& file);
    void forget(engine::SoundHandle play);
    bool isWaiting(engine::SoundHandle play) const;
    // Once a frame, after drawing it: hands the decodes asked since to the worker, then each waiting
    // play whose sound is now decoded to `start`, in the order they were asked, and each whose sound
    // cannot be decoded with a null chunk (that play has ended).
    void startReady(const std::function<void(engine::SoundHandle, Mix_Chunk*)>& start);

    // Drops every decoded sound and waiting play, and lets go of the worker without asking it
    // anything (before the device closes).
    void clear();

  private:
    struct Waiting {
        engine::SoundHandle play;
        std::filesystem::path file;
    };
    static std::string queueKey(const std::string& file) { return "sound:" + file; }
    // Takes the worker's result for `file` once it is finished.
    void collect(const std::string& file);
    Mix_Chunk* keep(const std::string& file, Decoded decoded);
    void sendAsked();

    Decoder decode_;
    IsLong isLong_;
    engine::ResourceQueue* worker_ = nullptr;
    std::map<std::string, Chunk> decoded_;       // null: cannot be decoded
    std::set<std::string> underWay_;             // asked of the worker
    std::vector<std::filesystem::path> toSend_;  // asked, not yet handed to the worker
    std::deque<Waiting> waiting_;
};

}  // namespace sdl
