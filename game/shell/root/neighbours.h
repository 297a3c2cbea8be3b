#pragma once
// Typed neighbours: the fixed nodes of the main tree that a component works with, found once by their
// paths from the component and then held by weak handles. A node that is missing (a test tree, a broken
// scene) is logged once and answered by an inert stand-in of the same class that stands in no tree, so a
// caller never needs a null check and never crashes; what it asks of the stand-in simply has no effect.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class GameRoot;
class InputLock;
class Hero;
class SpeechFrame;
class WalkController;
struct GameState;

class Neighbours {
  public:
    // `owner` is the component; its place in the tree decides which main tree is meant.
    explicit Neighbours(const engine::Node& owner);
    ~Neighbours();
    Neighbours(const Neighbours&) = delete;
    Neighbours& operator=(const Neighbours&) = delete;

    GameRoot& root();
    GameState& state();
    Hero& hero();
    WalkController& walker();
    SpeechFrame& speech();
    InputLock& lock();

    // Whether the real node was found (stand-ins answer false).
    bool hasRoot();

  private:
    template <typename T>
    struct Slot {
        engine::NodeRef<T> found;
        std::unique_ptr<T> standIn;
        bool reported = false;
    };
    template <typename T>
    T& resolve(Slot<T>& slot, std::string_view path, const char* what);

    const engine::Node& owner_;
    Slot<GameRoot> root_;
    Slot<Hero> hero_;
    Slot<WalkController> walker_;
    Slot<SpeechFrame> speech_;
    Slot<InputLock> lock_;
};

// A node below `from` by its path and class, or an inert stand-in (logged once by `where`): the room
// frame's way to its own hotspots and animation players.
template <typename T>
class NamedNodes {
  public:
    T& find(const engine::Node& from, const std::string& path, std::string_view where);

  private:
    std::unique_ptr<T> standIn_;
    std::vector<std::string> reported_;
};

template <typename T>
T& NamedNodes<T>::find(const engine::Node& from, const std::string& path, std::string_view where) {
    if (T* node = from.getNodeAs<T>(path)) return *node;
    bool seen = false;
    for (const auto& p : reported_) seen = seen || p == path;
    if (!seen) {
        engine::logWarning(std::string(where) + ": no " + T::staticClassInfo().name() + " at '" + path +
                           "'; its calls have no effect");
        reported_.push_back(path);
    }
    if (!standIn_) standIn_ = std::make_unique<T>();
    return *standIn_;
}

}  // namespace game
