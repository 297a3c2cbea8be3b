/*
 * Replaces groups of files on a writer thread, or within submit() when there is none. submit()
 * appends to the queue or merges into its last batch, the writer loop takes batches from the
 * front, and the folders of failed ones collect until takeFailures() empties the list. One mutex
 * guards the queue, the flags and the failures while the writer runs.
 */
#include "engine/storage/write_queue.h"

#include <memory>

namespace engine {

void FileBatch::set(const std::string& name, std::string contents) {
    for (auto& [file, text] : files) {
        if (file == name) {
            text = std::move(contents);
            return;
        }
    }
    files.emplace_back(name, std::move(contents));
}

bool writeBatch(Storage& storage, const FileBatch& batch) {
    std::vector<std::unique_ptr<StagedWrite>> staged;
    staged.reserve(batch.files.size());
    bool allStaged = true;
    for (const auto& [name, contents] : batch.files) {
        staged.push_back(storage.stage(batch.folder / name, contents));
        allStaged = staged.back() != nullptr && allStaged;
    }
    // One file that cannot be staged leaves every file as it was: the staged ones are dropped.
    if (!allStaged) return false;
    bool landed = true;
    // commit() comes first in the test, so one failed move does not stop the later files from
    // being moved.
    for (const auto& file : staged) landed = file->commit() && landed;
    storage.syncFolder(batch.folder);
    return landed;
}

WriteQueue::WriteQueue(Storage& storage, bool inBackground) : storage_(storage) {
    if (inBackground) writer_ = std::thread([this] { writerLoop(); });
}

WriteQueue::~WriteQueue() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or the writer could miss it between testing its condition and going
        // to sleep.
        closing_ = true;
    }
    work_.notify_one();
    if (writer_.joinable()) writer_.join();
}

void WriteQueue::submit(FileBatch batch) {
    if (!writer_.joinable()) {
        if (!writeBatch(storage_, batch)) failures_.push_back(batch.folder);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        // Only the last batch may take new contents, which keeps the order across folders: A, B, A
        // stays three batches.
        if (!queued_.empty() && queued_.back().folder == batch.folder) {
            for (auto& [name, contents] : batch.files) queued_.back().set(name, std::move(contents));
        } else {
            queued_.push_back(std::move(batch));
        }
    }
    work_.notify_one();
}

void WriteQueue::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queued_.empty() && !busy_; });
}

bool WriteQueue::writing() const {
    const std::lock_guard lock(mutex_);
    return !queued_.empty() || busy_;
}

std::vector<std::filesystem::path> WriteQueue::takeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void WriteQueue::writerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        work_.wait(lock, [this] { return closing_ || !queued_.empty(); });
        // Closing still writes what was queued: a save asked for before the end is never dropped.
        if (queued_.empty()) return;
        FileBatch batch = std::move(queued_.front());
        queued_.pop_front();
        // Marked before the lock is let go, so waitUntilWritten() does not take the emptied queue
        // for finished work while the files are being written.
        busy_ = true;
        lock.unlock();
        const bool landed = writeBatch(storage_, batch);
        lock.lock();
        busy_ = false;
        if (!landed) failures_.push_back(std::move(batch.folder));
        if (queued_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
