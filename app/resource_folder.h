#pragma once
// Where the game's resource folder is: the one named on the command line, else the `assets` folder beside
// the executable (a build tree), else the installed data folder relative to it (`bin/../share/vimble`).
// So the game starts from any working folder and from wherever it was installed.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct ResourceFolderSearch {
    std::optional<std::filesystem::path> folder;
    std::string error;  // one line naming every place looked at, when nothing was found
};

// `given` is the --assets value (empty when none was given); `executableFolder` the folder of the running
// program (empty when the platform cannot tell).
ResourceFolderSearch findResourceFolder(const std::filesystem::path& given,
                                        const std::filesystem::path& executableFolder);

}  // namespace app
