/*
 * Loads resources step by step on one worker thread, while callers queue, poll, cancel or collect
 * them by path. pending_ holds each entry until it is collected or cancelled, and queue_ orders
 * those still to be loaded. mutex_ guards both and the entries' progress, but is released while a
 * loader advances. wake_ tells the worker about work, and finished_ tells a waiting getResource
 * that a load has ended.
 */
#include "engine/resources/resource_queue.h"

#include <algorithm>

namespace engine {

namespace {

// Wraps a plain function as a loader with a single stage. An empty result, or no function at all,
// counts as failure.
class OneStepLoader final : public StepLoader {
  public:
    explicit OneStepLoader(std::function<std::any()> load) : load_(std::move(load)) {}
    Step advance() override {
        if (done_) return Step::Done;
        result_ = load_ ? load_() : std::any();
        done_ = true;
        return result_.has_value() ? Step::Done : Step::Failed;
    }
    int stagesDone() const override { return done_ ? 1 : 0; }
    int stageCount() const override { return 1; }
    std::any take() override { return std::move(result_); }

  private:
    std::function<std::any()> load_;
    std::any result_;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<StepLoader> oneStepLoader(std::function<std::any()> load) {
    return std::make_unique<OneStepLoader>(std::move(load));
}

// The thread may enter work() before this constructor returns, so whatever it uses must be
// initialised before worker_; the class's declaration order decides that.
ResourceQueue::ResourceQueue(LoaderFactory makeLoader, CacheProbe cached)
    : makeLoader_(std::move(makeLoader)), cached_(std::move(cached)), worker_([this] { work(); }) {}

ResourceQueue::~ResourceQueue() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot miss it between checking its condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void ResourceQueue::queueResource(const std::string& path, bool inFront) {
    {
        const std::lock_guard lock(mutex_);
        // A path already pending is left where it is, even with inFront, and even if it has
        // finished but was not collected.
        if (pending_.contains(path)) return;
        auto entry = std::make_shared<Entry>();
        entry->path = path;
        if (cached_) {
            // A cached resource is ready at once: the worker is not woken and finishedLoads_ does
            // not count it.
            if (std::optional<std::any> at = cached_(path)) {
                entry->resource = std::move(*at);
                entry->finished = true;
                pending_.emplace(path, std::move(entry));
                return;
            }
        }
        // The cache probe and the factory run under mutex_ here, so a slow one holds up the worker
        // and the other callers.
        entry->loader = makeLoader_ ? makeLoader_(path) : nullptr;
        enqueue(std::move(entry), inFront);
    }
    wake_.notify_one();
}

void ResourceQueue::queueLoader(const std::string& path, std::unique_ptr<StepLoader> loader, bool inFront) {
    {
        const std::lock_guard lock(mutex_);
        if (pending_.contains(path)) return;
        auto entry = std::make_shared<Entry>();
        entry->path = path;
        entry->loader = std::move(loader);
        enqueue(std::move(entry), inFront);
    }
    wake_.notify_one();
}

// The caller must hold mutex_.
void ResourceQueue::enqueue(std::shared_ptr<Entry> entry, bool inFront) {
    // Copied because entry is moved into the map in the same call that needs its path as the key.
    const std::string path = entry->path;
    if (!entry->loader) {
        // Nothing can load it: finished at once, with no resource.
        entry->finished = true;
        finishedLoads_.fetch_add(1);
        pending_.emplace(path, std::move(entry));
        return;
    }
    entry->stageCount = entry->loader->stageCount();
    if (inFront)
        queue_.push_front(entry);
    else
        queue_.push_back(entry);
    pending_.emplace(path, std::move(entry));
}

void ResourceQueue::cancelResource(const std::string& path) {
    const std::lock_guard lock(mutex_);
    const auto it = pending_.find(path);
    if (it == pending_.end()) return;
    it->second->cancelled = true;
    // Only entries in the queue get picked up, so this stops any further steps. A step already
    // running ends normally on the worker's own shared pointer, and its result goes away with the
    // entry.
    std::erase(queue_, it->second);
    pending_.erase(it);
}

double ResourceQueue::progress(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto it = pending_.find(path);
    if (it == pending_.end()) return -1.0;
    const Entry& entry = *it->second;
    // Failed loads report 1.0 too, as finished says only that nothing more will happen. While
    // loading, 2 of 5 stages give 0.4.
    if (entry.finished) return 1.0;
    return entry.stageCount > 0 ? double(entry.stagesDone) / double(entry.stageCount) : 0.0;
}

bool ResourceQueue::isReady(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto it = pending_.find(path);
    return it != pending_.end() && it->second->finished;
}

std::any ResourceQueue::getResource(const std::string& path) {
    std::unique_lock lock(mutex_);
    const auto it = pending_.find(path);
    if (it == pending_.end()) {
        // Nothing was queued, so the load runs on the calling thread, without the lock so that the
        // worker can go on.
        lock.unlock();
        if (cached_) {
            if (std::optional<std::any> at = cached_(path)) return std::move(*at);
        }
        std::unique_ptr<StepLoader> loader = makeLoader_ ? makeLoader_(path) : nullptr;
        return loader ? loadHere(*loader) : std::any();
    }
    // An own reference keeps the entry alive during the wait, when the lock is released and the
    // map may change.
    const std::shared_ptr<Entry> entry = it->second;
    if (!entry->finished) {
        // Its own load goes next, and the wait is for that entry's own end.
        if (queue_.empty() || queue_.front() != entry) {
            std::erase(queue_, entry);
            queue_.push_front(entry);
        }
        wake_.notify_one();
        finished_.wait(lock, [&] { return entry->finished || stopping_; });
    }
    // A resource is handed out once; asking again for the path starts from the cache probe or a
    // new load.
    pending_.erase(entry->path);
    return std::move(entry->resource);
}

std::any ResourceQueue::loadHere(StepLoader& loader) {
    for (;;) {
        const StepLoader::Step step = loader.advance();
        if (step == StepLoader::Step::More) continue;
        return step == StepLoader::Step::Done ? loader.take() : std::any();
    }
}

void ResourceQueue::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        // The head is worked one step at a time, so that an entry moved to the head goes next.
        const std::shared_ptr<Entry> entry = queue_.front();
        // The plain pointer stays valid without the lock: entry keeps its owner alive, and a
        // queued entry's loader is reset only on this thread, further down.
        StepLoader* loader = entry->loader.get();
        lock.unlock();
        const StepLoader::Step step = loader->advance();
        const int stagesDone = loader->stagesDone(), stageCount = loader->stageCount();
        std::any resource;
        if (step == StepLoader::Step::Done) resource = loader->take();
        lock.lock();
        // Progress is copied into the entry under the lock, so progress() never has to touch a
        // loader that is in use.
        entry->stagesDone = stagesDone;
        entry->stageCount = stageCount;
        if (step == StepLoader::Step::More) continue;
        // Removed by value, since another entry may have moved to the head or a cancel may have
        // taken this one out during the step.
        std::erase(queue_, entry);
        entry->resource = std::move(resource);
        entry->loader.reset();
        // Set after the resource is in place and before the notify, so a woken getResource finds
        // both.
        entry->finished = true;
        finishedLoads_.fetch_add(1);
        finished_.notify_all();
    }
}

}  // namespace engine
