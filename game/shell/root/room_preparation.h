#pragma once
// The next room made ready while the walk to its exit and the fade to it play: its scene files read and
// parsed on the loading worker, then its pictures drawn there too, each at the size its node draws it,
// so that the room change at the fade's black point builds the room from what is ready and waits only
// for what is not. The nodes themselves are built on the main thread, from the parsed files.
//
// One room at a time: preparing another drops the scene parsed for the first (its pictures already
// asked for become textures that the renderer lets go when they stay undrawn). Without a loading worker
// (a headless run) nothing is prepared and the room change reads its files itself, with the same result.

#include <memory>
#include <string>

#include "engine/core/services.h"
#include "engine/scene/scene_loader.h"

namespace game {

class RoomPreparation {
  public:
    // Starts on `scenePath` unless it is being prepared already.
    void start(engine::EngineServices& services, const engine::SceneLoader& scenes,
               const std::string& scenePath);
    // While the parse is on the worker; once it has finished, `poll` hands its pictures on.
    bool awaitsParse() const { return !path_.empty() && !parsed_; }
    bool isPreparing(const std::string& scenePath) const { return !path_.empty() && path_ == scenePath; }
    void poll(engine::EngineServices& services);
    // The parsed files of `scenePath`, waiting for the worker if it is still at them; null when that
    // scene is not being prepared (the caller reads the files itself). The preparation ends here.
    std::shared_ptr<const engine::ParsedScene> take(engine::EngineServices& services,
                                                    const std::string& scenePath);

  private:
    static std::string workKey(const std::string& scenePath) { return "parsed scene:" + scenePath; }
    void takeParsed(engine::ResourceQueue& loading);
    void queuePictures(engine::EngineServices& services);
    void drop(engine::EngineServices& services);

    std::string path_;  // the scene being prepared; empty: none
    std::shared_ptr<const engine::ParsedScene> parsed_;
    bool picturesQueued_ = false;
};

}  // namespace game
