#pragma once
// Pictures rasterised ahead of their first draw, on the game's one loading worker. The main thread
// asks for a finished picture by key and, if it is still being worked on, waits for that one.

#include <functional>
#include <optional>
#include <string>

#include "backends/sdl/sdl_handles.h"
#include "engine/resources/resource_queue.h"

namespace sdl {

class ImageLoadingQueue {
  public:
    explicit ImageLoadingQueue(engine::ResourceQueue& worker) : worker_(worker) {}

    // Queues work for `key` unless it is queued or finished already.
    void submit(const std::string& key, std::function<SurfacePtr()> work);
    bool isKnown(const std::string& key) const { return worker_.progress(key) >= 0.0; }
    bool isReady(const std::string& key) const { return worker_.isReady(key); }
    // The finished pixels of `key` (waiting while they are being made); nothing if never submitted.
    std::optional<SurfacePtr> take(const std::string& key);
    // Forgets `key`: work not begun is dropped, finished pixels are let go.
    void drop(const std::string& key) { worker_.cancelResource(key); }

  private:
    engine::ResourceQueue& worker_;
};

}  // namespace sdl
