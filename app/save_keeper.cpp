#include "app/save_keeper.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "game/shell/save/save_files.h"

namespace app {

namespace fs = std::filesystem;

std::string keptSaveName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d", n);
    return name;
}

SaveKeeper::SaveKeeper(engine::Storage& inner, fs::path keepFolder, std::function<std::string()> where)
    : inner_(inner), keepFolder_(std::move(keepFolder)), where_(std::move(where)) {}

std::unique_ptr<engine::StagedWrite> SaveKeeper::stage(const fs::path& file, std::string_view contents) {
    return inner_.stage(file, contents);
}

engine::ReadResult SaveKeeper::readUpTo(const fs::path& file, std::size_t maxBytes) {
    return inner_.readUpTo(file, maxBytes);
}

bool SaveKeeper::keepAside(const fs::path& file, const fs::path& aside, std::string& error) {
    return inner_.keepAside(file, aside, error);
}

void SaveKeeper::syncFolder(const fs::path& folder) {
    inner_.syncFolder(folder);
    const fs::path state = folder / game::kStateFileName;
    const fs::path inventory = folder / game::kInventoryFileName;
    std::error_code ec;
    if (!fs::exists(state, ec)) return;  // not a save folder
    const fs::path copy = keepFolder_ / keptSaveName(kept_ + 1);
    fs::create_directories(copy, ec);
    if (!ec) fs::copy_file(state, copy / game::kStateFileName, fs::copy_options::overwrite_existing, ec);
    if (!ec && fs::exists(inventory))
        fs::copy_file(inventory, copy / game::kInventoryFileName, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        if (problem_.empty())
            problem_ = "cannot keep a copy of the save in " + copy.string() + ": " + ec.message();
        return;
    }
    ++kept_;
    std::ofstream index(keepFolder_ / "saves.tsv", std::ios::app);
    index << keptSaveName(kept_) << '\t' << (where_ ? where_() : std::string()) << '\n';
}

}  // namespace app
