/*
 * Keeps the walkable polygon last handed over, replacing the one before it unchecked, and counts
 * how many have arrived.
 */
#include "game/shell/nav.h"

namespace game {

const engine::ClassInfo& Nav::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<Nav, engine::Node2D>(
        "Nav", [](engine::ClassInfo& c) { c.bind("setup_navserver", &Nav::setup_navserver); });
    return info;
}

void Nav::setup_navserver(const engine::Variant& polygon) {
    walkableArea_ = polygon;
    ++polygonsReceived_;
}

}  // namespace game
