/*
 * Holds at most one built mesh and forwards queries to it. Whether mesh_ is set is the whole
 * state: setPolygon replaces it, clear drops it, and each query checks it first.
 */
#include "engine/nav/navigation_map.h"

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"

#include <cmath>

namespace engine::nav {

// Defaulted here, where NavMesh is a complete type, because unique_ptr needs that to delete it.
NavigationMap::NavigationMap() = default;
NavigationMap::~NavigationMap() = default;
NavigationMap::NavigationMap(NavigationMap&&) noexcept = default;
NavigationMap& NavigationMap::operator=(NavigationMap&&) noexcept = default;

NavBuildStatus NavigationMap::setPolygon(NavPolygon polygon) {
    mesh_.reset();
    // An empty polygon counts as success: ok() is true although the map now has no area.
    if (polygon.empty()) return {};
    NavMesh::BuildResult built = NavMesh::build(std::move(polygon));
    if (!built.mesh) {
        logError("walkable area: " + built.error);
        return {std::move(built.error)};
    }
    mesh_ = std::move(built.mesh);
    return {};
}

void NavigationMap::clear() {
    mesh_.reset();
}

bool NavigationMap::empty() const {
    return mesh_ == nullptr;
}

const NavPolygon& NavigationMap::polygon() const {
    return mesh_ ? mesh_->polygon() : noFloor_;
}

std::optional<Vec2> NavigationMap::nearestPoint(Vec2 p) const {
    // NaN or infinite coordinates have no nearest point, so they are turned away before the
    // search.
    if (!mesh_ || !std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return mesh_->polygon().nearestPoint(p);
}

NavPath NavigationMap::findPath(Vec2 start, Vec2 goal) const {
    if (!mesh_) return {};
    return mesh_->findPath(start, goal);
}

}  // namespace engine::nav
