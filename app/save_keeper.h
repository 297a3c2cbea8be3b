#pragma once
// Keeps a copy of the save files after every save a run writes: the storage the game saves through is
// wrapped, and each time a save has landed in its folder, both files are copied into the next numbered
// folder under the keep folder (001/, 002/, ...), with one line of `saves.tsv` saying when it was written.
// The save-point sweep later starts a fresh game from each copy.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/storage.h"

namespace app {

class SaveKeeper final : public engine::Storage {
  public:
    // `where` tells, at each save, what the run was doing (the script line, the room).
    SaveKeeper(engine::Storage& inner, std::filesystem::path keepFolder, std::function<std::string()> where);

    std::unique_ptr<engine::StagedWrite> stage(const std::filesystem::path& file,
                                               std::string_view contents) override;
    // A save ends with its folder made to last: that is when the pair is whole and is copied.
    void syncFolder(const std::filesystem::path& folder) override;
    engine::ReadResult readUpTo(const std::filesystem::path& file, std::size_t maxBytes) override;
    bool keepAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                   std::string& error) override;

    int kept() const { return kept_; }
    // False once a copy could not be made; the first reason is kept.
    const std::string& problem() const { return problem_; }

  private:
    engine::Storage& inner_;
    std::filesystem::path keepFolder_;
    std::function<std::string()> where_;
    int kept_ = 0;
    std::string problem_;
};

// The name of the folder that holds the copy numbered `n` (from 1).
std::string keptSaveName(int n);

}  // namespace app
