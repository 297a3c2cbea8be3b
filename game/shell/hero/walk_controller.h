#pragma once
// The walk controller `nav`: container of the room and the hero, the one place where a pointer
// release on the room becomes game action. It walks the hero along the floor, starts a
// hotspot's step on arrival, runs the long-press reveal and dismisses what is open while the
// input lock is shown.

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/node2d.h"
#include "engine/nav/navigation_map.h"

namespace game {

class CloseUpView;
class InputLock;
class InventoryDragProxy;
class ExplorationMarker;
class Hero;
class InventoryBar;
class RevealMarker;

// The six walk-direction bands for a step angle (radians, y up); 4 for a zero step.
int walkBand(double angle);
const char* walkAnimationOfBand(int band);

class WalkController : public engine::Node2D {
    ENGINE_CLASS(WalkController)
  public:
    explicit WalkController(std::string name = "nav") : Node2D(std::move(name)) {}

    double characterSpeed = 500.0;  // character_speed
    std::vector<engine::Vec2> path;
    engine::Vec2 begin;
    engine::Vec2 end;
    std::optional<engine::Vec2> sentPosition;  // _sent_position: a walk whose arrival runs a step
    engine::Vec2 storedMousePosition;
    int storedAngle = 0;
    double angle = 0.0;
    bool arrivedAtLocation = false;
    bool unlockable = false;
    bool inspectBlocker = false;
    bool specialUnlock = false;
    bool tapReady = true;
    bool tapActive = false;
    bool itemPressed = false;  // _itemPressed
    double roomMultiplier = 1.0;

    void checkTAP();
    void normalRelease();
    void handletherelease();
    void newUnlock();
    void moveCharacter(engine::Vec2 target);
    void moveCharacterCutscene(engine::Vec2 target);
    void arrived();
    void sendLeftRight(bool lookRight);
    void next_anim(int n);
    void useWalkableArea(engine::nav::NavPolygon polygon);
    // As rooms hand it: a list of outlines (lists of points), one outline, or the path of a
    // NavRegion node relative to the root.
    void setup_navserver(const engine::Variant& polygon);
    void sendStartSignal();
    void stopTap();
    void tutorialExit();
    void removeZoomExtraSecurityLayer();

    const engine::nav::NavigationMap& navigationMap() const { return map_; }
    bool walking() const { return isProcessing(); }
    // Where the last pointer event was, in canvas units.
    engine::Vec2 pointerPosition() const { return pointer_; }
    // A pointer event that another node caught first (the subtitle under a tap) and hands on, so that
    // it counts as a tap on the room.
    void pointerInput(engine::InputEvent& event) { unhandledInput(event); }

  protected:
    void ready() override;
    void process(double dt) override;
    void unhandledInput(engine::InputEvent& event) override;

  private:
    Hero* hero() const;
    engine::Node* gameRoot() const;
    engine::Node* rootNode(const char* path) const;
    CloseUpView* closeUp() const;
    InventoryDragProxy* dragProxy() const;
    InventoryBar* inventoryBar() const;
    InputLock* lock() const;
    bool lockShown() const;
    void requestPath(engine::Vec2 goal);
    void updateDirection(engine::Vec2 from, engine::Vec2 to);
    engine::Vec2 truncatedPointer() const;
    void dismissWhileLocked(engine::InputEvent* event);  // event: the release, when one is handled
    bool itemCarried() const;
    void dropCarriedItem(engine::InputEvent* event);

    engine::nav::NavigationMap map_;
    std::vector<engine::NodeRef<RevealMarker>> revealList_;
    engine::NodeRef<ExplorationMarker> label_;
    engine::Vec2 pointer_;
    std::optional<int> heldPointer_;  // the pointer whose press this controller follows until it lifts
    engine::InputEvent* currentEvent_ = nullptr;  // the release being handled (not owned), to mark it taken
};

}  // namespace game
