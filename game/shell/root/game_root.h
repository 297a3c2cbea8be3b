#pragma once
// The root of the main tree: holds the whole game state record, the inventory list and the item tables,
// and offers the services every room script and component calls through its reference to the root:
// room loading, locking and unlocking with the autosave, sound effects, fades by name and the hand-offs
// to the close-up view, the walk controller and the inventory button.
//
// Every field of the record is a property of this node under its own name, so `get("BG_Tutorial_mirror")`
// reads it, `set(...)` writes it (converted to the field's type; a name that is no field does nothing),
// and the save service restores the saved record field by field.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/canvas/node2d.h"
#include "game/shell/root/room_preparation.h"
#include "game/shell/state/game_state.h"
#include "game/shell/state/inventory.h"
#include "game/shell/state/item_tables.h"

namespace engine {
class SceneLoader;
}

namespace game {

class InputLock;

namespace detail {
// A field name as a template argument, so each field gets its own property accessors.
template <std::size_t N>
struct FieldName {
    char text[N];
    constexpr FieldName(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};
}  // namespace detail

class GameRoot : public engine::Node2D {
    ENGINE_CLASS(GameRoot)
  public:
    // The intro voice that preloadSFX("Intro") readies.
    static constexpr std::string_view kIntroSoundPath = "Audio/IntroPowersGone.ogg";

    explicit GameRoot(std::string name = "ControlViewport");

    // --- the record, the inventory and the item tables -------------------------------------------
    GameState& state() { return state_; }
    const GameState& state() const { return state_; }
    Inventory& inventory() { return inventory_; }
    const Inventory& inventory() const { return inventory_; }
    const ItemUseTable& itemUseTable() const { return itemUse_; }

    // The save record for the save service: a map of the saved fields, or null with both save switches off.
    engine::Variant save() const;
    // A new game: the record back to its defaults (the player's settings stay) and the inventory emptied.
    void resetGame();
    // The inventory backup check, run once when the root becomes ready: with the backup armed, the slots
    // win over a list whose first nine items differ from them (items past the ninth are kept); otherwise
    // the backup is armed.
    void secondarySaveSystem();

    // The inventory list as the scripts see it (item numbers); a new list replaces it whole.
    engine::VariantList inventoryList() const;
    void setInventoryList(const engine::VariantList& items);
    // The eighteen room names in loadRoom's search order.
    engine::VariantList roomList() const;

    // --- wiring done by the app (non-owning; they must outlive the tree) --------------------------
    // Where loadRoom reads the room scenes.
    void setSceneLoader(const engine::SceneLoader* loader) { scenes_ = loader; }
    // The loader of scene files, for components that create scenes at run time; null in a bare tree.
    const engine::SceneLoader* sceneLoader() const { return scenes_; }
    // The save service's save_game. When none is wired, the root calls `save_game` on /root/Save.
    using SaveGame = std::function<void()>;
    void setSaveGame(SaveGame saveGame) { saveGame_ = std::move(saveGame); }

    // --- room and navigation --------------------------------------------------------------------
    // Replaces the room under nav by the scene Scenes/BGimg/<name>.json. Unless the name is
    // "Nav_Tutorial", the fader first fades back from black. The leaving room is freed at the end of the
    // frame; the new one is added at once, so its set-up runs inside this call. A name that is no room,
    // a missing or broken scene, or no room under nav: logged, the current room stays, and the lock is
    // released so that play goes on.
    void loadRoom(const std::string& name);
    // Has the room's scene parsed and its pictures drawn ahead on the loading worker (while the walk
    // to its exit and the fade play), so that the room change waits only for what is not ready;
    // nothing when there is no such worker. A change that does not come leaves no harm.
    void prepareRoom(const std::string& name);
    bool isPreparingRoom(const std::string& name) const {
        return preparation_.isPreparing(roomScenePath(name));
    }
    // Hands the room's walkable area on to nav unchanged.
    void setup_navserver(const engine::Variant& polygon);

    // --- lock and unlock ------------------------------------------------------------------------
    void lockScene();
    // The end of every step of play: autosaves (unless both save switches are off or the boss fight
    // runs) and releases the input lock after its delay.
    void unlockScene();
    // Releases the input lock without saving.
    void unlockSceneAfterSave();
    // Writes the save files as an unlock would (never during the boss fight), but keeps the lock: a
    // scene that never unlocks still leaves a save from which Continue replays it.
    void saveKeepingLock();

    // --- sounds ---------------------------------------------------------------------------------
    // Plays the sound on the first idle of SFX1, SFX2, SFX3; dropped when all three are busy. Each call
    // first sets all three to the sound volume.
    void playSFX(const std::string& path);
    // Every player of the group "audioplayer" to the sound volume.
    void updateSFXvolume();
    void preloadSFX(const std::string& name);
    void playSFX_Intro();
    const std::string& introSound() const { return introSound1_; }

    // --- screen ---------------------------------------------------------------------------------
    // Starts the fader operation that the name stands for; any other name does nothing.
    void fade(const std::string& name);
    // The demo's end (a demo build only): its last screen over the room, the room locked beneath it.
    void showDemoEnding();
    void openZoom(int n);
    void removeSplash();

    // --- inventory button -----------------------------------------------------------------------
    void showNewObj(int item);
    void hideInvButton();
    // Shows the button for true, hides it for false; any other value is ignored.
    void adjustInvSymbol(const engine::Variant& flag);
    // "show" shows the button; any other word hides it.
    void invButton(const std::string& word);

    // --- inventory operations -------------------------------------------------------------------
    bool checkInvForObject(int item) const { return inventory_.checkInvForObject(item); }
    void addInvObj(int item) { inventory_.addInvObj(item); }
    void removeInvObj(int item) { inventory_.removeInvObj(item); }
    void changeOneObject(int oldItem, int newItem) { inventory_.changeOneObject(oldItem, newItem); }
    void removeInvObjCombine(int item) { inventory_.removeInvObjCombine(item); }
    void changeInvObjCombine(int oldItem, int newItem) { inventory_.changeInvObjCombine(oldItem, newItem); }
    void removeEmptySlot() { inventory_.removeEmptySlot(); }

    // --- item tables ----------------------------------------------------------------------------
    // The row for an item dropped on a hotspot (its UniqueID) in a state; null when the table has none,
    // and the hotspot then gives a stock remark.
    engine::Variant lookupItemUse(const engine::Variant& item, const engine::Variant& hotspotId,
                                  const engine::Variant& hotspotState) const;
    // The item that dragging `dragged` onto `target` makes, or null when they do not combine.
    engine::Variant combineItems(int dragged, int target) const;

  protected:
    void ready() override;
    void process(double dt) override;

  private:
    template <detail::FieldName Name>
    engine::Variant stateField() const {
        return state_.get(Name.view());
    }
    template <detail::FieldName Name>
    void setStateField(const engine::Variant& value) {
        state_.set(Name.view(), value);
    }
    static void bindStateFields(engine::ClassInfo& c);
    static void bindInventoryOperations(engine::ClassInfo& c);
    // The inventory operations as scripts call them by name; an argument that is no item changes nothing.
    bool checkInvForObjectByName(const engine::Variant& item) const;
    void addInvObjByName(const engine::Variant& item);
    void removeInvObjByName(const engine::Variant& item);
    void changeOneObjectByName(const engine::Variant& oldItem, const engine::Variant& newItem);
    void removeInvObjCombineByName(const engine::Variant& item);
    void changeInvObjCombineByName(const engine::Variant& oldItem, const engine::Variant& newItem);

    engine::Node* heroNode() const;
    engine::Node* inventoryButtonNode() const;
    void callFader(std::string_view operation);
    void saveGame();
    // Whether an unlock saves: a save switch is on and the boss fight is not running.
    bool savesNow() const;
    void addRoom(const std::string& name);
    static std::string roomScenePath(const std::string& name);
    void stopVoicesOfRoom(engine::Node& nav);

    GameState state_;
    Inventory inventory_;
    ItemUseTable itemUse_;
    std::string introSound1_;
    const engine::SceneLoader* scenes_ = nullptr;
    RoomPreparation preparation_;
    SaveGame saveGame_;
    // Taken when the root becomes ready; until then unlocking only hides the lock.
    engine::NodeRef<InputLock> cutStop_;
};

}  // namespace game
