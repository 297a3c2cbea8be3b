#pragma once
// The save files' storage on a POSIX system. A file is written beside its target, flushed to disk and only
// then renamed over the old file, so a crash, a full disk or a failed write leaves the previous file as it
// was and a half-written file is never found under the real name.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/storage.h"

namespace posix {

using engine::ReadResult;
using engine::ReadStatus;

// The new contents of one file, complete on disk under a temporary name in the target's folder.
// Dropping it before commit() removes the temporary file and leaves the target untouched.
class StagedFile final : public engine::StagedWrite {
  public:
    // Writes `contents` to "<target>.tmp" and (unless told not to) flushes it to disk. Nothing (the
    // error logged with the system's reason) when the folder cannot take it.
    static std::optional<StagedFile> write(const std::filesystem::path& target, std::string_view contents,
                                           bool flushToDisk = true);

    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile() override;

    // Moves the new contents over the target in one step. False (logged) when the rename fails; the
    // target then still holds its old contents.
    bool commit() override;

    const std::filesystem::path& target() const { return target_; }

  private:
    StagedFile(std::filesystem::path target, std::filesystem::path temporary);
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;  // empty once committed or discarded
};

// The temporary name a staged file uses beside its target.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

// Stages and commits in one go; false (logged) when the target keeps its old contents.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents);

// Makes the renames done in a folder survive a power cut. A failure is logged; the files are in place.
void syncFolder(const std::filesystem::path& folder);

// Reads a whole file of at most `maxBytes`; a larger file is refused unread.
ReadResult readFileUpTo(const std::filesystem::path& path, std::size_t maxBytes);

class PosixStorage final : public engine::Storage {
  public:
    // Whether a save waits until the disk holds it. Runs on the fixed clock (play scripts and monkey
    // runs) keep their files in the system's cache: they have no power cut to survive, and waiting
    // for the disk at every save was most of a long run's time. The files are written and renamed
    // the same way.
    enum class Durability { Flushed, Cached };
    explicit PosixStorage(Durability durability = Durability::Flushed) : durability_(durability) {}

    std::unique_ptr<engine::StagedWrite> stage(const std::filesystem::path& file,
                                               std::string_view contents) override;
    void syncFolder(const std::filesystem::path& folder) override;
    ReadResult readUpTo(const std::filesystem::path& file, std::size_t maxBytes) override;
    bool keepAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                   std::string& error) override;
    engine::FolderHoldResult holdFolder(const std::filesystem::path& lockFile) override;

  private:
    Durability durability_;
};

}  // namespace posix
