#pragma once
// The inventory bar InvBG: one slot per carried item, beside the bag and the bat that inspects.
// Built afresh at each opening (rearrangeInv) and torn down at each closing (killoff_actor); between
// openings only the root's inventory list lasts.

#include <string>

#include "engine/canvas/node2d.h"

namespace game {

class GameRoot;
class InventoryCaption;
class InventorySlot;

class InventoryBar : public engine::Node2D {
    ENGINE_CLASS(InventoryBar)
  public:
    explicit InventoryBar(std::string name = "InvBG") : engine::Node2D(std::move(name)) {}

    virtual void rearrangeInv();
    void showMe() { show(); }
    virtual void killoff_actor();
    // After a combination: the combine sound, and a slot for `item` at `index` that grows in.
    void addNewCombineInvObj(int item, int index);
    // Frees the backdrop below InvPos<index>.
    void removeInvBG_combine(int index);
    void sendToInvText(const engine::Variant& item, int mode, const engine::Variant& other);
    void sendToInvText2(const engine::Variant& item);
    virtual void removeInvText();
    void unTouchInvButton();
    void reTouchInvButton();
    void playCombineSound();
    void showLetter(const std::string& kind);
    void removeLetter();
    void ignoreBackdropCall() {}
    void ignoreBackdropChange(const engine::Variant&) {}

    int invSize() const { return invSize_; }
    int slotIndex() const { return slotIndex_; }
    bool isDragging() const { return objDragged_; }
    void setDragging(bool dragging) { objDragged_ = dragging; }
    const std::string& draggedItem() const { return objDraggedNR_; }
    void setDraggedItem(std::string item) { objDraggedNR_ = std::move(item); }
    bool isKilled() const { return invKilled_; }
    bool isInventoryOpen() const { return inventoryOpen_; }
    void setInventoryOpen(bool open) { inventoryOpen_ = open; }

    // The slot standing on InvPos<index>, or null.
    InventorySlot* slotAt(int index) const;
    // The home of slot `index`: InvPos<index>'s position.
    engine::Vec2 slotHome(int index) const;

  protected:
    void ready() override;

  private:
    void addSlot(int index, int item, bool growIn);
    void addBackdrop(int index);
    void layOut(int items);
    void dragOutAreaLeft(const engine::Variant& otherPath);
    GameRoot* gameRoot() const;
    InventoryCaption* caption() const;
    engine::Node* inventoryButton() const;

    int invSize_ = 0;
    int slotIndex_ = 1;
    bool objDragged_ = false;
    std::string objDraggedNR_;
    bool invKilled_ = true;
    bool inventoryOpen_ = false;
};

}  // namespace game
