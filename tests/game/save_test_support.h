#pragma once
// Shared by the save tests: a temporary folder per test, a root stand-in that records what the save
// service asks of it, and whole-file helpers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "backends/posix/posix_storage.h"
#include "game/shell/save/save_files.h"
#include "game/shell/save/save_service.h"

namespace save_test {

namespace fs = std::filesystem;

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "vimble-save-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(std::string_view name) const { return path_ / name; }

  private:
    fs::path path_;
};

struct RecordingHost : game::SaveHost {
    int unlocks = 0;
    int closeUpResets = 0;
    int fullscreenToggles = 0;
    int savingFailedNotices = 0;
    void unlockSceneAfterSave() override { ++unlocks; }
    void resetCloseUpView() override { ++closeUpResets; }
    void toggleFullscreen() override { ++fullscreenToggles; }
    void showSavingFailed() override { ++savingFailedNotices; }
};

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& path, std::string_view contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

// The files in a folder, less the lock a started game holds there (it is no save file).
inline std::set<std::string> fileNamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != game::kLockFileName) names.insert(entry.path().filename().string());
    return names;
}

// One game as the root holds it: record, inventory, the root stand-in and a save service over a folder
// used for both the resource and the user folder unless told otherwise.
struct Game {
    game::GameState state;
    game::Inventory inventory;
    RecordingHost host;
    posix::PosixStorage storage;
    game::SaveService save;

    explicit Game(const fs::path& folder) : Game(game::SaveFolders{folder, folder}) {}
    explicit Game(game::SaveFolders folders) : save(state, inventory, host, std::move(folders), storage) {}
};

}  // namespace save_test
