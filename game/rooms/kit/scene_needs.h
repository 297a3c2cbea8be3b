#pragma once
// What a room needs of its scene: the animations it plays (and the method-track calls each must make,
// in order), the players, timers, markers, hotspots and other nodes it reaches, and the files of its
// sounds. The frame checks the list when the room loads and names each thing missing, so that a scene
// that would leave a step hanging is reported at once, not when a player gets stuck.

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace game {

struct SceneNeeds {
    struct Played {
        std::string player, animation;
        std::vector<std::string> calls;  // in the order the animation must make them
        bool mustEnd = false;            // a step waits for its end, so it must not loop
    };

    // An animation the room plays without waiting on it.
    SceneNeeds& plays(std::string player, std::string animation, std::vector<std::string> calls = {});
    // An animation a step waits on: it must end, and make these calls in this order.
    SceneNeeds& waitsOn(std::string player, std::string animation, std::vector<std::string> calls = {});
    SceneNeeds& player(std::string path);
    // A timer that must wait a positive time.
    SceneNeeds& timer(std::string path);
    // positions/<name>
    SceneNeeds& marker(std::string name);
    SceneNeeds& hotspot(std::string name);
    SceneNeeds& node(std::string path);
    // A sound file, relative to the asset root.
    SceneNeeds& sound(std::string file);

    std::vector<Played> animations;
    std::vector<std::string> players, timers, markers, hotspots, nodes, sounds;
};

// One line per thing the room's scene lacks; empty when it holds everything. `soundExists` says
// whether a sound file is there.
std::vector<std::string> sceneProblems(const engine::Node& room, const SceneNeeds& needs,
                                       const std::function<bool(const std::string&)>& soundExists);

}  // namespace game
