#pragma once
// One item of the open inventory bar (InvSlot). Dragged by the player: dropped on the bat it is
// inspected, on another slot it combines, off the bar it goes into the room, anywhere else it slides home.

#include <string>
#include <vector>

#include "engine/canvas/node2d.h"

namespace engine {
class Area;
class AudioPlayer;
class Sprite;
class Tween;
}  // namespace engine

namespace game {

class GameRoot;
class InventoryBar;

class InventorySlot : public engine::Node2D {
    ENGINE_CLASS(InventorySlot)
  public:
    explicit InventorySlot(std::string name = "InvSlot");

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    int item() const { return item_; }
    void setItem(int item) { item_ = item; }
    bool isLeaving() const { return leaving_; }
    int areasNR() const { return areasNR_; }
    int enteredNumber() const { return enteredNumber_; }

    // The player's press and release on the slot's button.
    void startDrag();
    void drop();

    void killoff();
    void goback();
    void gobackInstant();
    void growAfterCombine();
    void addGlow();
    void playwrong();

    engine::Sprite& picture() { return *picture_; }
    engine::Area& area() { return *area_; }

  protected:
    void ready() override;
    void process(double dt) override;

  private:
    void otherAreaEntered(const engine::Variant& otherPath);
    void otherAreaLeft(const engine::Variant& otherPath);
    bool isTheDraggedSlot() const;
    void tryCombination();
    void inspect();
    void showUseCaption();
    // The slot this one lies over now, the one that came over last; null when it lies over none.
    InventorySlot* partnerNow() const;
    InventoryBar* bar() const;
    GameRoot* gameRoot() const;
    void homeReached();

    int index_ = 0;
    int item_ = 0;
    engine::Vec2 home_;
    int areasNR_ = 0;
    int enteredNumber_ = -1;  // the drag-out area, which every slot in the bar overlaps, is not counted
    bool entered_ = false;
    bool inspectChecker_ = false;
    bool combineChecker_ = false;
    bool leaving_ = false;
    double outline_ = 0.0;
    engine::NodeRef<InventorySlot> combineReceiver_;
    std::string combineValue_;
    std::vector<engine::NodeRef<InventorySlot>> slotsUnder_;

    engine::Sprite* picture_ = nullptr;
    engine::Area* area_ = nullptr;
    engine::Tween* tween_ = nullptr;
    engine::AudioPlayer* wrongSound_ = nullptr;
};

}  // namespace game
