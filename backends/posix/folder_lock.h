#pragma once
// A save folder held for one running game by an advisory lock (flock) on a file in it. The lock belongs
// to the open file, so the system lets it go the moment the game ends, however it ends: a lock file a
// crashed game left behind is just a file, and the next start takes it.

#include <filesystem>

#include "engine/storage/storage.h"

namespace posix {

class FolderLock final : public engine::FolderHold {
  public:
    // Opens (or makes) `lockFile` and locks it without waiting: Held, InUse when another open of it
    // (another game) holds the lock, Unavailable with the reason when it cannot be opened or locked.
    static engine::FolderHoldResult tryHold(const std::filesystem::path& lockFile);

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() override;

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace posix
