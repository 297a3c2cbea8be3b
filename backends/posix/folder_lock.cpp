/*
 * Takes an exclusive lock on a file without waiting and ties it to an object's lifetime. Every
 * outcome comes back as a status, with a reason when the lock is unavailable.
 */
#include "backends/posix/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace posix {

namespace {

engine::FolderHoldResult unavailable(std::string reason) {
    return {engine::HoldStatus::Unavailable, nullptr, std::move(reason)};
}

// The error number is passed by value, so later calls that change errno cannot alter the message.
engine::FolderHoldResult unavailable(const std::filesystem::path& lockFile, const char* what, int error) {
    return unavailable(std::string(what) + " " + lockFile.string() + ": " + std::strerror(error));
}

}  // namespace

engine::FolderHoldResult FolderLock::tryHold(const std::filesystem::path& lockFile) {
    // Never through a link, and never blocking on a FIFO someone left in its place.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return unavailable(lockFile, "cannot open the lock file", errno);
    // The object owns the descriptor from here on, so each early return below closes it.
    std::unique_ptr<FolderLock> lock(new FolderLock(fd));
    struct stat info {};
    if (::fstat(fd, &info) != 0) return unavailable(lockFile, "cannot look at the lock file", errno);
    if (!S_ISREG(info.st_mode))
        return unavailable("the lock file " + lockFile.string() + " is no regular file");
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Another open of the file holds the lock, even one made by this same process.
        if (errno == EWOULDBLOCK) return {engine::HoldStatus::InUse, nullptr, {}};
        return unavailable(lockFile, "cannot lock", errno);
    }
    return {engine::HoldStatus::Held, std::move(lock), {}};
}

FolderLock::~FolderLock() {
    ::close(fd_);  // the lock goes with the descriptor
}

}  // namespace posix
