#include "backends/sdl/image_loading_queue.h"

namespace sdl {

ImageLoadingQueue::ImageLoadingQueue() : worker_([this] { run(); }) {}

ImageLoadingQueue::~ImageLoadingQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

void ImageLoadingQueue::submit(const std::string& key, std::function<SurfacePtr()> work) {
    {
        std::lock_guard lock(mutex_);
        if (working_.contains(key) || finished_.contains(key)) return;
        working_.insert(key);
        queue_.emplace_back(key, std::move(work));
    }
    wake_.notify_one();
}

bool ImageLoadingQueue::isKnown(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return working_.contains(key) || finished_.contains(key);
}

std::optional<SurfacePtr> ImageLoadingQueue::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    if (!working_.contains(key) && !finished_.contains(key)) return std::nullopt;
    // Still queued: move it to the front so that the wait is short.
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (it->first == key && it != queue_.begin()) {
            auto job = std::move(*it);
            queue_.erase(it);
            queue_.push_front(std::move(job));
            break;
        }
    }
    done_.wait(lock, [&] { return finished_.contains(key) || stopping_; });
    auto it = finished_.find(key);
    if (it == finished_.end()) return std::nullopt;
    SurfacePtr s = std::move(it->second);
    finished_.erase(it);
    return s;
}

void ImageLoadingQueue::run() {
    for (;;) {
        std::pair<std::string, std::function<SurfacePtr()>> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // The work runs without the lock: the main thread is blocked only for bookkeeping.
        SurfacePtr result = job.second();
        {
            std::lock_guard lock(mutex_);
            working_.erase(job.first);
            finished_[job.first] = std::move(result);
        }
        done_.notify_all();
    }
}

}  // namespace sdl
