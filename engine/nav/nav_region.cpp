/*
 * Turns a node's settings into a checked polygon, from a file if one is named and otherwise from
 * the outlines held in the node. The setters store values unchecked, so mistakes show up only when
 * polygon() is called. Nothing is cached: each call builds the polygon anew and reads the file
 * again.
 */
#include "engine/nav/nav_region.h"

#include "engine/core/scene_tree.h"
#include "engine/nav/nav_polygon_json.h"
#include "engine/resources/asset_path.h"

namespace engine::nav {

const ClassInfo& NavRegion::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<NavRegion, Node2D>("NavRegion", [](ClassInfo& c) {
        c.property("outlines", &NavRegion::outlines, &NavRegion::setOutlines);
        c.property("file", &NavRegion::file, &NavRegion::setFile);
    });
    return info;
}

NavPolygonResult NavRegion::polygon() const {
    if (!file_.empty()) {
        // Outside a scene tree there are no services to ask, so the root is an empty path.
        const std::filesystem::path root = tree() ? tree()->services().assetRoot : std::filesystem::path();
        const auto path = resolveAssetPath(root, file_);
        if (!path) return {std::nullopt, file_ + ": not a path inside the game's resources"};
        return loadNavPolygonFile(*path);
    }
    std::vector<Outline> outlines;
    for (const Variant& outline : outlines_) {
        if (outline.type() != Variant::Type::List)
            return {std::nullopt, path() + ": an outline must be a list of points"};
        Outline points;
        for (const Variant& p : outline.toList()) {
            // A single malformed point, such as a list of three numbers, fails the whole region
            // rather than being skipped.
            const auto& xy = p.toList();
            if (p.type() == Variant::Type::Vector2)
                points.push_back(p.toVec2());
            else if (xy.size() == 2 && xy[0].isNumber() && xy[1].isNumber())
                points.push_back({xy[0].toReal(), xy[1].toReal()});
            else
                return {std::nullopt, path() + ": a point must be [x, y]"};
        }
        outlines.push_back(std::move(points));
    }
    NavPolygonResult result = makeNavPolygon(std::move(outlines));
    if (!result.ok()) result.error = path() + ": " + result.error;
    return result;
}

}  // namespace engine::nav
