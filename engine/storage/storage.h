#pragma once
// Files the game keeps between runs (the save files), as the platform stores them. Each backend gives
// one implementation; the game never calls the system's file functions for them itself.
//
// A file is replaced whole or not at all: its new contents are first staged complete beside it, then
// moved over it in one step, so a crash, a full disk or a failed write leaves the previous contents.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string text;   // the whole file when Ok
    std::string error;  // the reason when TooLarge or Failed
};

// The new contents of one file, complete under a temporary name beside it. Dropped before commit(), it
// is removed and the file keeps its old contents.
class StagedWrite {
  public:
    virtual ~StagedWrite() = default;
    // Moves the new contents over the file in one step. False (logged) when that fails; the file then
    // still holds its old contents.
    virtual bool commit() = 0;
};

// A folder of save files held for one running game alone. Dropping it lets the folder go; so does the
// system when the game dies, so a crashed game never keeps another from starting.
class FolderHold {
  public:
    virtual ~FolderHold() = default;
};

enum class HoldStatus {
    Held,         // this game alone saves there now
    InUse,        // another running game holds the folder
    Unavailable,  // the folder cannot be held at all (it cannot be made or written)
};

struct FolderHoldResult {
    HoldStatus status = HoldStatus::Unavailable;
    std::unique_ptr<FolderHold> hold;  // while Held
    std::string error;                 // the reason when Unavailable
};

class Storage {
  public:
    virtual ~Storage() = default;

    // Writes `contents` completely beside `file`; null (the reason logged) when the folder cannot take it.
    virtual std::unique_ptr<StagedWrite> stage(const std::filesystem::path& file,
                                               std::string_view contents) = 0;
    // Makes the moves done in a folder survive a power cut. A failure is logged; the files are in place.
    virtual void syncFolder(const std::filesystem::path& folder) = 0;
    // Reads a whole file of at most `maxBytes`; a larger file is refused unread.
    virtual ReadResult readUpTo(const std::filesystem::path& file, std::size_t maxBytes) = 0;
    // Moves an unusable file to `aside` (a name the caller chose free); false with the reason when it
    // cannot.
    virtual bool keepAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                           std::string& error) = 0;

    // Holds the folder of `lockFile` for this game alone while the returned hold lives, by a lock on
    // that file (made when missing; left in place when let go).
    virtual FolderHoldResult holdFolder(const std::filesystem::path& lockFile) = 0;

    // Stages, commits and syncs in one go; false (logged) when the file keeps its old contents.
    bool writeWhole(const std::filesystem::path& file, std::string_view contents);
};

}  // namespace engine
