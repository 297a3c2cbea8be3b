/*
 * Turns relative names into files under a root and reads them. The lookups go through
 * isSafeRelativePath first, which judges the text alone and never touches the disk; readTextFile
 * takes a finished path and does no such check.
 */
#include "engine/resources/asset_path.h"

#include <fstream>
#include <sstream>

namespace engine {

bool isSafeRelativePath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash still yields a last, empty part: "a/" is
    // refused just like "a//b". Parts are compared whole, so a name such as "a..b" passes.
    while (start <= relative.size()) {
        const std::size_t slash = relative.find('/', start);
        const std::string_view part =
            relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> resolveAssetPath(const std::filesystem::path& root,
                                                      std::string_view relative) {
    if (!isSafeRelativePath(relative)) return std::nullopt;
    // Joining with an absolute path would discard root, which is why the check has to come first.
    return root / std::filesystem::path(std::string(relative));
}

std::optional<std::filesystem::path> resolveSoundFile(const std::filesystem::path& root,
                                                      std::string_view relative) {
    auto file = resolveAssetPath(root, relative);
    if (!file) return std::nullopt;
    // With an error code a failed query reads as "not a regular file" instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(*file, ec)) return file;
    if (file->extension() != ".wav") return std::nullopt;
    file->replace_extension(".ogg");
    if (std::filesystem::is_regular_file(*file, ec)) return file;
    return std::nullopt;
}

std::optional<std::string> readTextFile(const std::filesystem::path& file) {
    // Only regular files: a folder reads as nothing, and a FIFO would wait for a writer forever.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // Only a read error counts as failure. An empty file sets the fail bit on out, not on in, and
    // comes back as an empty string.
    if (in.bad()) return std::nullopt;
    return out.str();
}

}  // namespace engine
