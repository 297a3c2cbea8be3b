#pragma once
// The overlap phase of one tree: its areas in tree order, kept as they enter and leave, and the
// step that brings the watching areas' overlap lists up to date and tells the changes.
//
// Each step builds every taking-part area's outlines and bounds once, sweeps the bounds along x so
// that only areas whose bounds meet are compared, and tests outlines only for those pairs. An area
// takes part when it watches (monitoring, with a handler for "area_entered" or "area_exited") or
// can be seen (monitorable); with no watcher at all nothing is built.

#include <cstdint>
#include <vector>

namespace engine {

class Area;
class SceneTree;

class OverlapPhase {
  public:
    void add(Area& area);
    void remove(const Area& area);
    // Every area inside the tree, in tree order.
    const std::vector<Area*>& areas(SceneTree& tree);
    void run(SceneTree& tree);

  private:
    void sortInTreeOrder(SceneTree& tree);
    void consider(Area& a, Area& b);

    std::vector<Area*> areas_;
    bool unsorted_ = false;
    std::uint64_t sortedAtReorder_ = 0;
    // Scratch of each step, kept to spare allocations.
    std::vector<Area*> bounded_;
    std::vector<Area*> unbounded_;
    std::vector<Area*> active_;
};

}  // namespace engine
