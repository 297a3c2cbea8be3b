#pragma once
// A region of the canvas made of its CollisionShape children. The pointer entering, leaving and
// acting over it is told as "mouse_entered", "mouse_exited" and "input_event" (by the input
// router, after the controls and the unhandled-input receivers). Other areas overlapping it are
// told as "area_entered" and "area_exited" with the other area's path; only monitorable areas
// are seen, and only monitoring areas look.

#include <vector>

#include "engine/canvas/node2d.h"
#include "engine/input/input_event.h"

namespace engine {

class CollisionShape;

class Area : public Node2D {
    ENGINE_CLASS(Area)
  public:
    explicit Area(std::string name = "Area") : Node2D(std::move(name)) {}

    bool isMonitorable() const { return monitorable_; }
    void setMonitorable(bool v) { monitorable_ = v; }
    bool isMonitoring() const { return monitoring_; }
    void setMonitoring(bool v);
    bool isInputPickable() const { return pickable_; }
    void setInputPickable(bool v) { pickable_ = v; }

    // The enabled shapes' outlines through `base` (the space the area's parent chain leads to).
    std::vector<std::vector<Vec2>> shapesIn(const Transform2D& base) const;
    bool containsPoint(Vec2 point, const Transform2D& base) const;
    bool overlaps(const Area& other) const;
    // Paths of the areas that overlap this one: as of the last overlap phase for a watching area,
    // measured now for one that does not watch.
    VariantList overlappingAreas() const;
    bool isOverlapping(const Area& other) const;

    // Called by the input router; the default tells "input_event".
    virtual void inputEvent(InputEvent& event, Vec2 local);
    virtual void pointerEntered() { emitSignal("mouse_entered"); }
    virtual void pointerExited() { emitSignal("mouse_exited"); }

    // Brings every area's overlap list up to date and tells the changes (the overlap phase).
    static void updateOverlaps(Node& root);

  protected:
    void enterTree() override;
    void exitTree() override;

  private:
    friend class OverlapPhase;
    struct Bounds {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool finite = true;
    };
    // The enabled shapes' outlines on the canvas and their bounds, rebuilt by the overlap phase.
    void buildWorldShapes();
    bool worldShapesOverlap(const Area& other) const;

    bool monitorable_ = true;
    bool monitoring_ = true;
    bool pickable_ = true;
    std::vector<NodeRef<Area>> overlapping_;
    // Kept by the overlap phase between its steps (storage reused).
    bool watching_ = false;
    std::vector<std::vector<Vec2>> worldShapes_;
    std::size_t worldShapeCount_ = 0;
    Bounds bounds_;
    std::size_t treeIndex_ = 0;
    std::vector<std::size_t> hits_;
};

}  // namespace engine
