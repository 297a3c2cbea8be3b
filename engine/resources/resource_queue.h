#pragma once
// The background loading queue: resources (room scenes, rasterised pictures) loaded step by step on
// the game's one worker thread, so that the main thread can ask for one later and get it at once or
// after a short wait.
//
// Every operation is for the main thread; the worker only runs loading steps, without the lock. A
// load that fails finishes like one that worked, with no resource: `isReady` says yes and
// `getResource` gives an empty value, and the caller decides what to do without it. The finished
// loads are counted for the main thread to collect (`takeFinishedCount`), never reported from the
// worker. Dropping the queue stops the worker after its current step, with whatever is still queued
// left undone, and joins it.

#include <any>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// One resource loaded in steps. Runs on the worker, one step at a time, never two at once.
class StepLoader {
  public:
    enum class Step { More, Done, Failed };
    virtual ~StepLoader() = default;
    virtual Step advance() = 0;
    virtual int stagesDone() const = 0;
    virtual int stageCount() const = 0;
    // The loaded resource, taken once after Done.
    virtual std::any take() = 0;
};

// A loader of one step: the whole load as one function (empty result: it failed).
std::unique_ptr<StepLoader> oneStepLoader(std::function<std::any()> load);

class ResourceQueue {
  public:
    using LoaderFactory = std::function<std::unique_ptr<StepLoader>(const std::string& path)>;
    // A resource already at hand (the resource facility's cache), or nothing.
    using CacheProbe = std::function<std::optional<std::any>(const std::string& path)>;

    explicit ResourceQueue(LoaderFactory makeLoader, CacheProbe cached = {});
    ~ResourceQueue();
    ResourceQueue(const ResourceQueue&) = delete;
    ResourceQueue& operator=(const ResourceQueue&) = delete;

    // Queues `path` unless it is known already; at the head with `inFront`.
    void queueResource(const std::string& path, bool inFront = false);
    // The same with a loader of the caller's own (work that is no file of the resource folder).
    void queueLoader(const std::string& path, std::unique_ptr<StepLoader> loader, bool inFront = false);
    // Forgets `path`: its loader leaves the queue (a step under way ends unused) and its entry goes.
    void cancelResource(const std::string& path);
    // -1 for a path not known, 1 when finished, else the loader's share of finished stages.
    double progress(const std::string& path) const;
    bool isReady(const std::string& path) const;
    // The resource, waiting for its own load if it is under way (moved to the head first); a path
    // not known is loaded here and now. The entry is forgotten. Empty when the load failed.
    std::any getResource(const std::string& path);
    // Loads finished on the worker since the last call.
    int takeFinishedCount() { return finishedLoads_.exchange(0); }

  private:
    struct Entry {
        std::string path;
        std::unique_ptr<StepLoader> loader;  // null once finished
        std::any resource;
        // The loader's stages as of its last step, kept under the lock for progress().
        int stagesDone = 0;
        int stageCount = 1;
        bool finished = false;
        bool cancelled = false;
    };
    void work();
    void enqueue(std::shared_ptr<Entry> entry, bool inFront);
    static std::any loadHere(StepLoader& loader);

    LoaderFactory makeLoader_;
    CacheProbe cached_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;      // work queued, or stopping
    std::condition_variable finished_;  // an entry finished
    std::deque<std::shared_ptr<Entry>> queue_;
    std::map<std::string, std::shared_ptr<Entry>, std::less<>> pending_;
    std::atomic<int> finishedLoads_{0};
    bool stopping_ = false;
    std::thread worker_;  // last: started once everything it uses stands
};

}  // namespace engine
