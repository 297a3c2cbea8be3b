#pragma once
// The drag proxy InvSlotDrag under nav: once a slot is dragged off the bar, it carries the item's
// picture under the pointer through the room, counts the hotspots it lies over, names the hotspot in the
// caption, and at the release hands the item to the hotspot under the pointer (an exit, which the caption
// does not name, only when nothing else lies there: a refused item then draws a stock remark there too).

#include <string>
#include <vector>

#include "engine/canvas/area.h"

namespace engine {
class Sprite;
}

namespace game {

class HotspotBase;
class InventoryCaption;

class InventoryDragProxy : public engine::Area {
    ENGINE_CLASS(InventoryDragProxy)
  public:
    explicit InventoryDragProxy(std::string name = "InvSlotDrag");

    void activate();
    virtual void deactivate();
    // The hotspot under the item has used it itself: the drop ends without another hand-over.
    void itemTaken() { taken_ = true; }
    virtual void insideAreaSendData(const std::string& name, const std::string& uniqueName);
    virtual void insideAreaSendDataUniqueName(const std::string& uniqueName) {
        sentUniqueObject_ = uniqueName;
    }
    virtual void outsideAreaSendData(const std::string& name);

    const std::string& textureValue() const { return textureValue_; }
    int areasNR() const { return areasNR_; }
    const std::vector<std::string>& recentHotspots() const { return textObjectDict_; }
    engine::Sprite& sprite() { return *sprite_; }

  protected:
    void ready() override;
    void process(double dt) override;

  private:
    void rest();
    void areaCounted(const engine::Variant& otherPath, int change);
    void areaEnteredProxy(const engine::Variant& otherPath) { areaCounted(otherPath, +1); }
    void areaLeftProxy(const engine::Variant& otherPath) { areaCounted(otherPath, -1); }
    bool counts(const engine::Node& owner) const;
    // The hotspot a drop now goes to: the thing under the item, else an exit under it, else none.
    std::string dropTarget() const;
    void handItemTo(HotspotBase& hotspot) const;
    engine::Node* roomScript() const;
    InventoryCaption* caption() const;

    std::string textureValue_;
    int indexNR_ = 0;
    int areasNR_ = 0;
    std::vector<std::string> textObjectDict_;
    std::string sentUniqueObject_;
    bool textWith_ = false;
    engine::Variant currentClicker_;
    std::string insideItemTouch_;
    std::string outsideItemTouch_;
    std::string exitUnder_;  // the exit the item lies over, if any
    bool handingOver_ = false;
    bool taken_ = false;  // this drop's item has been used
    engine::Sprite* sprite_ = nullptr;
};

}  // namespace game
