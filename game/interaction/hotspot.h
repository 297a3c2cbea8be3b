#pragma once
// Hotspots: the things in a room the player can point at, tap and use an item on. A hotspot
// does not run its step itself: it hands the step's row to the speech frame and asks the walk
// controller to walk the hero to its stand point; the arrival runs the step.
//
// ItemTouch is the walk-to kind (it can disappear at state 10); ItemTouchAway the no-walk kind,
// tapped through buttons laid over its area.

#include <array>
#include <optional>
#include <string>

#include "engine/canvas/node2d.h"
#include "engine/core/variant.h"
#include "engine/input/input_event.h"

namespace game {

class InputLock;
class InventoryDragProxy;
class ExplorationMarker;
class WalkController;

class HotspotBase : public engine::Node2D {
    ENGINE_CLASS(HotspotBase)
  public:
    using Node2D::Node2D;

    // Settings per instance.
    int uniqueId = 0;                // UniqueID: the "Clicker" key of the item-use table
    bool lookRight = false;          // LookRight: the hero's facing when this hotspot acts
    int variableNR = 0;              // VariableNR: the state, replaced by the root's value when it has one
    engine::Vec2 explorationOffset;  // Exploration_offset of the mobile label
    int idleAnim = 0;                // idle_anim: the hero's idle after the step's walk
    std::array<long long, 5> stories{};  // Story_1 ... Story_5

    // Kept fields.
    std::string uniqueName;
    long long passON = 0;
    bool activeClicker = false;   // _activeClicker: an item is over the hotspot
    std::optional<int> usedItem;  // _usedItem

    // Settings from which the hotspot builds its standard children, so a scene names a hotspot in one
    // line: `stand_point` the stand point `movepos` (walk-to kind), `touch_size` the touch area `area2`
    // with its shape (and, for the no-walk kind, its touch button) and reveal marker `Tap`, `picture`
    // and `picture_at` the picture `sprite` (its top left, from the hotspot's origin).
    engine::Vec2 standPoint() const;
    void setStandPoint(engine::Vec2 at);
    engine::Vec2 touchSize() const;
    void setTouchSize(engine::Vec2 size);
    std::string picture() const;
    void setPicture(std::string path);
    engine::Vec2 pictureAt() const;
    void setPictureAt(engine::Vec2 at);

    bool isExit() const { return name().find("Entre") != std::string::npos; }
    // The root's value for the unique name, or nothing when the root keeps none.
    std::optional<long long> rootState() const;
    void _pickUpInfoFromDrag(int item) { usedItem = item; }
    // The item-use value for the held item in the current state, if the table has one.
    std::optional<int> itemUseValue() const;

  protected:
    engine::Node* gameRoot() const;
    WalkController* walkController() const;
    engine::Node* speechFrame() const;
    InputLock* inputLock() const;
    InventoryDragProxy* dragProxy() const;
    ExplorationMarker* label() const;
    bool lockShown() const;
    bool shown(const engine::Node* n) const { return n && n->isVisible(); }
    void chooseLabel();
    void fixUniqueName();
    void setRow(long long row);
    // The screen fitting's offsets (offsetX, offsetY).
    engine::Vec2 screenOffsets() const;
    // Connects area2's pointer and overlap events to this hotspot's handlers.
    void connectArea();

    engine::NodeRef<ExplorationMarker> label_;

  private:
    // The no-walk kind is tapped through a touch button over its shape.
    virtual bool tappedThroughButton() const { return false; }
};

class ItemTouch : public HotspotBase {
    ENGINE_CLASS(ItemTouch)
  public:
    explicit ItemTouch(std::string name = "ItemTouch") : HotspotBase(std::move(name)) {}

    bool away = false;                    // Away: act from where the hero stands
    int imgChange = -1;                   // ImgChange: pictures by state exist up to this state
    std::optional<std::string> overName;  // _name, recorded at the first counting overlap entry

    void loadState();
    void recalculateVariableNR();
    void moveCharacter();
    void objectIsUsed();

    // Handlers of area2's events.
    void areaPointer(engine::InputEvent& event);
    void areaEntered();
    void areaExited();
    void mouseEntered();
    void mouseExited();
    // area2's "input_event" with its event description.
    void _on_area2_input_event(const engine::VariantMap& event);

    engine::Vec2 walkTarget() const;

  protected:
    void ready() override;

  private:
    void walkToStep();  // walks the hero to the stand point, or acts where he stands when Away is set
    void actInPlace();
    // An exit tapped: the room behind it is prepared while the hero walks there.
    void prepareRoomBehind();
    void choosePictureByState();
    void chooseMarkerPicture();
};

class ItemTouchAway : public HotspotBase {
    ENGINE_CLASS(ItemTouchAway)
  public:
    explicit ItemTouchAway(std::string name = "ItemTouchAway") : HotspotBase(std::move(name)) {}

    void recalculateVariableNR();
    void releaseClick();
    void objectIsUsed();

    void areaPointer(engine::InputEvent& event);
    void areaEntered();
    void areaExited();
    void mouseEntered();
    void mouseExited();
    void _on_area2_input_event(const engine::VariantMap& event);

  protected:
    void ready() override;

  private:
    bool tappedThroughButton() const override { return true; }
    // An item is carried over this hotspot now (the drag runs and its area reported the item).
    bool itemCarriedOver() const;
    void sayStockRemark();
    // The step's arrival where the hero stands, turned to this hotspot when asked.
    void arriveWhereTheHeroStands(WalkController& nav, bool turnToThis);
};

}  // namespace game
