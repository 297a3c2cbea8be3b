/*
 * Reports finished saves and copies them into numbered folders. A folder sync is the signal: the
 * observer's callback gets the folder, and the keeper, handed such a folder, copies its files and
 * then adds the index line. The free functions name the copies, duplicate one for play and read a
 * file.
 */
#include "app/save_keeper.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "game/shell/save/save_files.h"

namespace app {

namespace fs = std::filesystem;

std::string keptSaveName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d", n);
    return name;
}

void SaveObserver::syncFolder(const fs::path& folder) {
    inner_.syncFolder(folder);
    std::error_code ec;
    // Runs after the inner sync; a folder without a state file is no save and goes unreported.
    if (saved_ && fs::exists(folder / game::kStateFileName, ec)) saved_(folder);
}

void SaveKeeper::keep(const fs::path& folder) {
    const fs::path copy = keepFolder_ / keptSaveName(kept_ + 1);
    std::error_code ec;
    fs::create_directories(copy, ec);
    for (const auto name : {game::kStateFileName, game::kInventoryFileName})
        if (!ec && fs::exists(folder / name))
            fs::copy_file(folder / name, copy / name, fs::copy_options::overwrite_existing, ec);
    // After a failure the count stays, so if 003 fails the next save tries 003 again and
    // overwrites what was left there.
    if (ec) {
        if (problem_.empty())
            problem_ = "cannot keep a copy of the save in " + copy.string() + ": " + ec.message();
        return;
    }
    ++kept_;
    std::ofstream index(keepFolder_ / "saves.tsv", std::ios::app);
    index << keptSaveName(kept_) << '\t' << (where_ ? where_() : std::string()) << '\n';
}

std::string copySaveToFreshFolder(const fs::path& kept, const fs::path& play) {
    std::error_code ec;
    fs::remove_all(play, ec);
    fs::create_directories(play, ec);
    for (const auto name : {game::kStateFileName, game::kInventoryFileName})
        if (!ec && fs::exists(kept / name)) fs::copy_file(kept / name, play / name, ec);
    return ec ? "cannot copy the save: " + ec.message() : std::string();
}

std::string readSaveFileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace app
