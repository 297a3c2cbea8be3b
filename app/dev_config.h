#pragma once
// Development switches from a small JSON file (`--config FILE`): the root's build switches and a
// room to start in, e.g. {"DEBUG_MODE": true, "HideArea": false, "room": "Nav_Tutorial"}.

#include <map>
#include <optional>
#include <string>

namespace app {

struct DevConfig {
    std::map<std::string, bool> switches;  // by the switch's own name ("_Save", "DEBUG_MODE", ...)
    std::optional<std::string> room;       // the room chooser: one of the eighteen room names
};

struct DevConfigResult {
    DevConfig config;
    std::string error;  // one line; empty when the file is fine
};

DevConfigResult readDevConfig(const std::string& path);
DevConfigResult parseDevConfig(const std::string& text, const std::string& label);

}  // namespace app
