/*
 * Puts the possible folders in a list, returns the first that passes the Scenes check, and
 * otherwise builds the error from that same list. A given folder is the only candidate, so a wrong
 * one fails instead of falling back to the others.
 */
#include "app/resource_folder.h"

#include <system_error>
#include <vector>

namespace app {

namespace {

#ifndef VIMBLE_DATA_FROM_BIN
// Joined to the executable's folder with `/`, so an absolute path defined here replaces that
// folder altogether.
#define VIMBLE_DATA_FROM_BIN "../share/vimble"
#endif

// A resource folder holds the scenes; an empty or unrelated folder is no resource folder.
bool holdsResources(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder / "Scenes", error);
}

}  // namespace

ResourceFolderSearch findResourceFolder(const std::filesystem::path& given,
                                        const std::filesystem::path& executableFolder) {
    std::vector<std::filesystem::path> candidates;
    if (!given.empty()) {
        candidates.push_back(given);
    } else if (!executableFolder.empty()) {
        candidates.push_back(executableFolder / "assets");
        // From /opt/x/bin the default gives /opt/x/share/vimble; the `..` is folded as text,
        // without following links.
        candidates.push_back((executableFolder / VIMBLE_DATA_FROM_BIN).lexically_normal());
    }
    ResourceFolderSearch search;
    for (const auto& candidate : candidates) {
        if (holdsResources(candidate)) {
            search.folder = candidate;
            return search;
        }
    }
    if (candidates.empty()) {
        search.error = "no resource folder: the program's own folder is unknown; name one with --assets DIR";
        return search;
    }
    search.error = "no resource folder (a folder with Scenes/) at ";
    for (std::size_t i = 0; i < candidates.size(); ++i)
        search.error += (i ? " or " : "") + candidates[i].string();
    if (given.empty()) search.error += "; name one with --assets DIR";
    return search;
}

}  // namespace app
