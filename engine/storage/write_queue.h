#pragma once
// Files written off the caller's thread. A batch names files of one folder with their new contents; it
// lands whole or not at all (every file is staged first, then all are moved into place in their order
// and the folder synced), as Storage does for one file. Batches land in the order they were handed in,
// one at a time, on the queue's own writer thread: the caller pays for none of the writing and syncing.
//
// A batch handed in while an earlier one for the same folder still waits its turn is folded into it:
// each file keeps only its latest contents, so a burst of saves writes once. The queue is fed from one
// thread (the game's); that thread learns which batches failed from takeFailures(). Destroying the
// queue writes whatever is still queued.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/storage.h"

namespace engine {

struct FileBatch {
    std::filesystem::path folder;
    // File names within the folder and their contents, moved into place in this order.
    std::vector<std::pair<std::string, std::string>> files;

    // Sets the contents of `name`, in its place when the batch holds it already, else last.
    void set(const std::string& name, std::string contents);
};

// Stages, commits and syncs a batch where it is called; false (logged by the storage) when any file
// keeps its old contents.
bool writeBatch(Storage& storage, const FileBatch& batch);

class WriteQueue {
  public:
    // `inBackground` false writes each batch at once in submit() (for callers with no frames to keep).
    // `storage` must outlive the queue.
    WriteQueue(Storage& storage, bool inBackground);
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    void submit(FileBatch batch);
    // Returns once every batch handed in has landed (or failed).
    void waitUntilWritten();
    // Whether a batch is queued or being written.
    bool writing() const;
    // The folders of the batches that failed since the last call, oldest first.
    std::vector<std::filesystem::path> takeFailures();

  private:
    void writerLoop();

    Storage& storage_;
    mutable std::mutex mutex_;
    std::condition_variable work_;  // a batch was queued, or the queue is closing
    std::condition_variable idle_;  // the last batch in hand has landed
    std::deque<FileBatch> queued_;
    bool busy_ = false;  // the writer holds a batch taken off the queue
    bool closing_ = false;
    std::vector<std::filesystem::path> failures_;
    std::thread writer_;  // last: it starts once everything above stands
};

}  // namespace engine
