// scene-format: rewrites scene files in their canonical text form, or with --check only reports the
// files that are not in it (exit 1). Folders are searched for *.json files.
//
//   scene-format [--check] [--except FILE]... PATH...
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/scene_format/compact_json.h"

namespace fs = std::filesystem;

namespace {

// Filled once by main from the command line and only read afterwards. Excepted files win over
// paths: a file named in both is skipped.
struct Options {
    bool checkOnly = false;
    std::vector<fs::path> excepted;
    std::vector<fs::path> paths;
};

bool readFile(const fs::path& file, std::string& text) {
    // Binary mode keeps line endings as they are on disk, because handle compares this text byte
    // for byte with the canonical one.
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Writes beside the file and renames over it, so an interrupted run never leaves half a scene.
bool replaceFile(const fs::path& file, const std::string& text) {
    fs::path temporary = file;
    // The suffix goes after the old extension, so scene.json becomes scene.json.formatting. The
    // folder search, which takes only .json, therefore passes over a leftover one.
    temporary += ".formatting";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Flushing here brings out a write error, such as a full disk, while the original file is
        // still untouched.
        if (!(out << text) || !out.flush()) return false;
    }
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) fs::remove(temporary, error);
    return !error;
}

bool isExcepted(const fs::path& file, const Options& options) {
    std::error_code error;
    // Compares the files themselves, not the spelling of their paths, so ./a.json matches a.json.
    // With the error_code overload a path that doesn't exist gives false instead of throwing, and
    // so excepts nothing.
    return std::any_of(options.excepted.begin(), options.excepted.end(),
                       [&](const fs::path& other) { return fs::equivalent(file, other, error); });
}

std::vector<fs::path> sceneFiles(const Options& options, bool& ok) {
    std::vector<fs::path> files;
    for (const fs::path& path : options.paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            for (const auto& entry : fs::recursive_directory_iterator(path, error))
                if (entry.is_regular_file() && entry.path().extension() == ".json")
                    files.push_back(entry.path());
        } else if (fs::is_regular_file(path, error)) {
            // A file named directly is taken whatever its extension; the .json filter applies only
            // to folder searches.
            files.push_back(path);
        } else {
            std::cerr << path.string() << ": no such file or folder\n";
            // The remaining paths are still handled, but main will exit with 1.
            ok = false;
        }
    }
    // Directory iteration has no specified order; sorting keeps the messages in the same order
    // from run to run.
    std::sort(files.begin(), files.end());
    std::erase_if(files, [&](const fs::path& file) { return isExcepted(file, options); });
    return files;
}

// Returns false when the file is unreadable, not JSON, or (with --check) not canonical.
bool handle(const fs::path& file, bool checkOnly) {
    std::string text;
    if (!readFile(file, text)) {
        std::cerr << file.string() << ": cannot be read\n";
        return false;
    }
    const scene_format::ParseResult parsed = scene_format::parseDocument(text);
    if (!parsed.document) {
        std::cerr << file.string() << ": not valid JSON: " << parsed.error << "\n";
        return false;
    }
    const std::string canonical = scene_format::toCanonicalText(*parsed.document);
    // A canonical file is not rewritten in either mode, so its modification time stays the same.
    if (canonical == text) return true;
    if (checkOnly) {
        std::cerr << file.string() << ": not in the canonical form (run `make format`)\n";
        return false;
    }
    // The canonical text must say exactly what the file said before it replaces the file.
    const scene_format::ParseResult again = scene_format::parseDocument(canonical);
    if (!again.document || !scene_format::sameContent(*again.document, *parsed.document)) {
        std::cerr << file.string() << ": formatting would change the content; file left as it was\n";
        return false;
    }
    if (!replaceFile(file, canonical)) {
        std::cerr << file.string() << ": cannot be written\n";
        return false;
    }
    std::cout << "formatted " << file.string() << "\n";
    return true;
}

int usage() {
    std::cerr << "usage: scene-format [--check] [--except FILE]... PATH...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") {
            options.checkOnly = true;
        } else if (arg == "--except" && i + 1 < argc) {
            options.excepted.emplace_back(argv[++i]);
        } else if (arg.starts_with("-")) {
            return usage();
        } else {
            options.paths.emplace_back(arg);
        }
    }
    if (options.paths.empty()) return usage();

    bool ok = true;
    const std::vector<fs::path> files = sceneFiles(options, ok);
    int failed = 0;
    // One bad file doesn't stop the run. With 10 files and 2 failures under --check, the summary
    // says 8 of 10 and the exit code is 1.
    for (const fs::path& file : files)
        if (!handle(file, options.checkOnly)) ++failed;
    if (options.checkOnly)
        std::cout << "scene-format: " << files.size() - failed << " of " << files.size()
                  << " scene files canonical\n";
    // A missing path fails the run even when every file found was fine. Exit code 2 is kept for
    // wrong usage.
    return ok && failed == 0 ? 0 : 1;
}
