/*
 * Replaces one file through the backend's stage and commit, syncing the folder only after a
 * successful move.
 */
#include "engine/storage/storage.h"

namespace engine {

bool Storage::writeWhole(const std::filesystem::path& file, std::string_view contents) {
    const std::unique_ptr<StagedWrite> staged = stage(file, contents);
    if (!staged || !staged->commit()) return false;
    syncFolder(file.parent_path());
    return true;
}

}  // namespace engine
