#pragma once
// One worker thread that rasterises images ahead of their first draw. The main thread asks for a
// finished image by key and, if it is still being worked on, waits for that one. Joined on exit.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "backends/sdl/sdl_handles.h"

namespace sdl {

class ImageLoadingQueue {
  public:
    ImageLoadingQueue();
    ~ImageLoadingQueue();
    ImageLoadingQueue(const ImageLoadingQueue&) = delete;
    ImageLoadingQueue& operator=(const ImageLoadingQueue&) = delete;

    // Queues work for `key` unless it is queued or finished already.
    void submit(const std::string& key, std::function<SurfacePtr()> work);
    bool isKnown(const std::string& key) const;
    // The finished pixels of `key` (waiting while they are being made); nothing if never submitted.
    std::optional<SurfacePtr> take(const std::string& key);

  private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::pair<std::string, std::function<SurfacePtr()>>> queue_;
    std::set<std::string> working_;  // queued or in progress
    std::map<std::string, SurfacePtr> finished_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace sdl
