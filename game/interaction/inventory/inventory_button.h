#pragma once
// The bag icon InventoryButton: opens and closes the inventory bar, and plays the new-item and
// inspect animations over itself. Opening locks the scene and shows the home button; closing clears
// the placeholders that combinations left in the inventory list.

#include <string>

#include "engine/canvas/node2d.h"

namespace game {

class GameRoot;

class InventoryButton : public engine::Node2D {
    ENGINE_CLASS(InventoryButton)
  public:
    explicit InventoryButton(std::string name = "InventoryButton") : engine::Node2D(std::move(name)) {}

    // A press of TouchFrame.
    void pressed();
    void showSelf() { show(); }
    void hideSelf() { hide(); }
    void close();
    virtual void showNewObj(int item);
    void inspectNewObj(int item);
    virtual void stopInspectAnimation();
    virtual void resetInvButton();
    void manualOpen();
    void pickupObj();
    void debugInvObjFunction(const engine::Variant& item);
    // The input lock has been released: a press that came during a pick-up opens the bar now.
    void lockReleased() { openIfAsked(); }

    bool isOpen() const { return open_; }
    bool isInspecting() const { return activeInspect_; }

  protected:
    void ready() override;

  private:
    void openInventory(bool withTip);
    void openAfterTimer();
    void playBag(const std::string& animation);
    bool newObjectAnimating() const;
    void showHomeButton(bool shown);
    GameRoot* gameRoot() const;
    void openIfAsked();

    bool open_ = false;
    bool activeInspect_ = false;
    bool openAsked_ = false;  // pressed while a new item flew into the bag
    std::string labelPath_;
};

}  // namespace game
