#include "game/shell/root/neighbours.h"

#include "engine/core/log.h"
#include "game/interaction/speech_frame.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/tree_paths.h"

namespace game {

Neighbours::Neighbours(const engine::Node& owner) : owner_(owner) {}
Neighbours::~Neighbours() = default;

template <typename T>
T& Neighbours::resolve(Slot<T>& slot, std::string_view path, const char* what) {
    if (T* node = slot.found.get()) return *node;
    if (owner_.isInsideTree()) {
        if (T* node = owner_.getNodeAs<T>(path)) {
            slot.found = engine::NodeRef<T>(node);
            return *node;
        }
    }
    // An owner outside the tree cannot look anything up yet, so that case stays silent; inside it,
    // each slot warns once.
    if (!slot.reported && owner_.isInsideTree()) {
        engine::logWarning(owner_.path() + ": no " + what + " at " + std::string(path) +
                           "; its calls have no effect");
        slot.reported = true;
    }
    if (!slot.standIn) {
        slot.standIn = std::make_unique<T>();
        // The speech frame's timers are its own children; a stand-in needs them too.
        if constexpr (std::is_same_v<T, SpeechFrame>) slot.standIn->ensureChildren();
    }
    return *slot.standIn;
}

namespace {
std::string belowRoot(std::string_view path) {
    return std::string(kGameRootPath) + "/" + std::string(path);
}
}  // namespace

GameRoot& Neighbours::root() {
    return resolve(root_, kGameRootPath, "game root");
}
GameState& Neighbours::state() {
    return root().state();
}
Hero& Neighbours::hero() {
    return resolve(hero_, belowRoot(kMainCharPath), "hero");
}
WalkController& Neighbours::walker() {
    return resolve(walker_, belowRoot(kNavPath), "walk controller");
}
SpeechFrame& Neighbours::speech() {
    return resolve(speech_, belowRoot(kSpeechFramePath), "speech frame");
}
InputLock& Neighbours::lock() {
    return resolve(lock_, belowRoot(kInputLockPath), "input lock");
}

bool Neighbours::hasRoot() {
    root();
    return static_cast<bool>(root_.found);
}

}  // namespace game
