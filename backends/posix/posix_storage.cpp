#include "backends/posix/posix_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "backends/posix/folder_lock.h"
#include "engine/core/log.h"

namespace posix {

namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

void logFileError(std::string_view what, const std::filesystem::path& path, int error) {
    engine::logError(std::string(what) + " " + path.string() + ": " + systemReason(error));
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now so that the error of the close itself can be seen; 0 or the error number.
    int close() {
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// 0, or the error number of the first write that failed; short writes are continued.
int writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int syncDescriptor(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

}  // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

StagedFile::StagedFile(std::filesystem::path target, std::filesystem::path temporary)
    : target_(std::move(target)), temporary_(std::move(temporary)) {}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::exchange(other.temporary_, {})) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temporary_ = std::exchange(other.temporary_, {});
    }
    return *this;
}

StagedFile::~StagedFile() {
    discard();
}

void StagedFile::discard() {
    if (temporary_.empty()) return;
    ::unlink(temporary_.c_str());
    temporary_.clear();
}

std::optional<StagedFile> StagedFile::write(const std::filesystem::path& target, std::string_view contents,
                                            bool flushToDisk) {
    const std::filesystem::path temporary = temporaryPathFor(target);
    // Whatever an earlier crash (or anyone else) left under the temporary name goes first: the new file
    // is created afresh, never opened through a symbolic link or into another file.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
        logFileError("could not remove the stale", temporary, errno);
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        logFileError("could not write", temporary, errno);
        return std::nullopt;
    }
    StagedFile staged(target, temporary);  // from here on, a failure removes the temporary file
    int error = writeAll(fd.get(), contents);
    if (error == 0 && flushToDisk) error = syncDescriptor(fd.get());
    // close() can report a failed delayed write (on network folders, say); it counts as a failed write.
    const int closeError = fd.close();
    if (error == 0) error = closeError;
    if (error != 0) {
        logFileError("could not write", temporary, error);
        return std::nullopt;
    }
    return staged;
}

bool StagedFile::commit() {
    if (temporary_.empty()) return false;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        logFileError("could not replace", target_, errno);
        discard();
        return false;
    }
    temporary_.clear();
    return true;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents) {
    std::optional<StagedFile> staged = StagedFile::write(target, contents);
    if (!staged || !staged->commit()) return false;
    syncFolder(target.parent_path());
    return true;
}

void syncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder.empty() ? std::filesystem::path(".") : folder;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int error = fd.valid() ? syncDescriptor(fd.get()) : errno;
    // Some file systems cannot sync a folder at all; that is no failure of the save.
    if (error == EINVAL || error == ENOTSUP) error = 0;
    if (error != 0) logFileError("could not flush folder", path, error);
}

ReadResult readFileUpTo(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadResult result;
    // No following of symbolic links, and no waiting: a FIFO in place of a save would block the start.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.valid()) {
        if (errno == ENOENT || errno == ENOTDIR) return result;  // Missing
        result.status = ReadStatus::Failed;
        result.error = errno == ELOOP ? "a symbolic link" : systemReason(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.status = ReadStatus::Failed;
        result.error = systemReason(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Failed;
        result.error = "not a regular file";
        return result;
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    // Read until the end rather than trusting the size: the file may be changed underneath.
    char buffer[16384];
    while (true) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.status = ReadStatus::Failed;
            result.error = systemReason(errno);
            result.text.clear();
            return result;
        }
        if (got == 0) break;
        result.text.append(buffer, static_cast<std::size_t>(got));
        if (result.text.size() > maxBytes) {
            result.status = ReadStatus::TooLarge;
            result.error = "larger than " + std::to_string(maxBytes) + " bytes";
            result.text.clear();
            return result;
        }
    }
    result.status = ReadStatus::Ok;
    return result;
}

std::unique_ptr<engine::StagedWrite> PosixStorage::stage(const std::filesystem::path& file,
                                                         std::string_view contents) {
    std::optional<StagedFile> staged = StagedFile::write(file, contents, durability_ == Durability::Flushed);
    if (!staged) return nullptr;
    return std::make_unique<StagedFile>(std::move(*staged));
}

void PosixStorage::syncFolder(const std::filesystem::path& folder) {
    if (durability_ == Durability::Flushed) posix::syncFolder(folder);
}

ReadResult PosixStorage::readUpTo(const std::filesystem::path& file, std::size_t maxBytes) {
    return readFileUpTo(file, maxBytes);
}

bool PosixStorage::keepAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                             std::string& error) {
    if (std::rename(file.c_str(), aside.c_str()) == 0) return true;
    error = systemReason(errno);
    return false;
}

engine::FolderHoldResult PosixStorage::holdFolder(const std::filesystem::path& lockFile) {
    return FolderLock::tryHold(lockFile);
}

}  // namespace posix
