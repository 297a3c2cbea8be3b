// Walkable areas: any bytes read as a polygon file give an error or a floor that builds and answers path
// queries.

#include <cstdlib>

#include "engine/nav/nav_polygon_json.h"
#include "engine/nav/navigation_map.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::nav::NavPolygonResult result = engine::nav::parseNavPolygonText(fuzz::text(data, size));
    if (!result.ok()) {
        if (result.error.empty()) std::abort();
        return 0;
    }
    engine::nav::NavigationMap map;
    if (!map.setPolygon(*result.polygon).ok()) std::abort();  // what the parser accepts must build
    if (map.empty()) return 0;
    const engine::Rect box = map.polygon().bounds();
    const engine::Vec2 corners[] = {box.position, box.end(), {box.position.x, box.end().y}, {-1e6, 1e6}};
    for (const engine::Vec2 from : corners) {
        if (!map.nearestPoint(from)) std::abort();
        map.findPath(from, box.position + box.size * 0.5);
    }
    return 0;
}
