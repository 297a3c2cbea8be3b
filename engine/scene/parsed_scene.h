#pragma once
// A scene file and every file it instances, read and parsed but not yet built into nodes: pure data,
// so that the loading worker can make it while the main thread builds the tree from it later.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A picture a scene draws, and the scale of the node that draws it (its parents' scales multiplied,
// the smaller of the two axes): the size the picture will be drawn at, for drawing it ahead.
struct ScenePicture {
    std::string path;
    double scale = 1.0;
    // Drawn as the scene stands (a visible node's own picture), not only once shown or animated.
    bool shown = false;
};

struct ParsedScene {
    std::string path;  // the scene file, relative to the asset root
    // Each file's document, or why it cannot be loaded, by its path relative to the asset root.
    std::map<std::string, nlohmann::json, std::less<>> documents;
    std::map<std::string, std::string, std::less<>> problems;
    std::vector<ScenePicture> pictures;  // those shown at once first, each picture and size once
};

// The pictures the parsed files name, each at the scale of the node that names it, those shown at once
// first (so that they are drawn ahead first); a file that cannot be loaded names none.
std::vector<ScenePicture> picturesOf(const ParsedScene& scene);

// The scene files that `doc` instances, anywhere in it.
void instancesIn(const nlohmann::json& doc, std::vector<std::string>& out);

}  // namespace engine
