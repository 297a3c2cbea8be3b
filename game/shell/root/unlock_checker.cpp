/*
 * Shows the input lock's visibility through this sprite's alpha, refreshed each frame once ready
 * has switched processing on.
 */
#include "game/shell/root/unlock_checker.h"

namespace game {

const engine::ClassInfo& UnlockChecker::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<UnlockChecker, engine::Sprite>(
        "UnlockChecker", [](engine::ClassInfo& c) { c.field("Activated", &UnlockChecker::activated); });
    return info;
}

void UnlockChecker::ready() {
    if (activated) setProcess(true);
}

void UnlockChecker::process(double) {
    // Looked up among the siblings on each frame; a missing lock counts as hidden, giving alpha 0.
    const Node* lock = parent() ? parent()->findChild("CutStop") : nullptr;
    engine::Color tint = modulate();
    tint.a = lock && lock->isVisible() ? 1.0 : 0.0;
    setModulate(tint);
}

}  // namespace game
