#pragma once
// Watching the saves a headless run writes. `SaveObserver` wraps the storage the game saves through and
// tells, each time a save has landed whole in its folder, which folder it was. `SaveKeeper` copies both
// files into the next numbered folder under its keep folder (001/, 002/, ...), with one line of
// `saves.tsv` saying when each was written: the save-point sweep later starts a fresh game from each copy.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/storage.h"

namespace app {

class SaveObserver final : public engine::Storage {
  public:
    using Saved = std::function<void(const std::filesystem::path& folder)>;
    SaveObserver(engine::Storage& inner, Saved saved) : inner_(inner), saved_(std::move(saved)) {}

    std::unique_ptr<engine::StagedWrite> stage(const std::filesystem::path& file,
                                               std::string_view contents) override {
        return inner_.stage(file, contents);
    }
    // A save ends with its folder made to last: that is when the pair of files is whole.
    void syncFolder(const std::filesystem::path& folder) override;
    engine::ReadResult readUpTo(const std::filesystem::path& file, std::size_t maxBytes) override {
        return inner_.readUpTo(file, maxBytes);
    }
    bool keepAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                   std::string& error) override {
        return inner_.keepAside(file, aside, error);
    }
    engine::FolderHoldResult holdFolder(const std::filesystem::path& lockFile) override {
        return inner_.holdFolder(lockFile);
    }

  private:
    engine::Storage& inner_;
    Saved saved_;
};

class SaveKeeper {
  public:
    // `where` tells, at each save, what the run was doing (the script line, the room).
    SaveKeeper(std::filesystem::path keepFolder, std::function<std::string()> where)
        : keepFolder_(std::move(keepFolder)), where_(std::move(where)) {}

    // Copies the save that just landed in `folder`.
    void keep(const std::filesystem::path& folder);

    int kept() const { return kept_; }
    // Set once a copy could not be made; the first reason is kept.
    const std::string& problem() const { return problem_; }

  private:
    std::filesystem::path keepFolder_;
    std::function<std::string()> where_;
    int kept_ = 0;
    std::string problem_;
};

// The name of the folder that holds the copy numbered `n` (from 1).
std::string keptSaveName(int n);

// A fresh play folder holding a copy of the save in `kept`, so that the kept one stays as it was
// written; the reason when it cannot be made.
std::string copySaveToFreshFolder(const std::filesystem::path& kept, const std::filesystem::path& play);

// The whole of a small file (a save), or nothing when it cannot be read.
std::string readSaveFileText(const std::filesystem::path& file);

}  // namespace app
