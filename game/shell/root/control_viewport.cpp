/*
 * Holds the game record and the inventory, and offers the operations other nodes call by name on
 * the root: changing rooms, locking, saving, sounds, fades and inventory changes. Much of the work
 * is passed on to nodes found by path at the time of the call, and a missing node usually makes
 * the call do nothing. A room change checks everything before it touches the current room. An
 * action that locked the scene ends through unlockScene, which saves if allowed and then lifts the
 * lock.
 */
#include "game/shell/root/control_viewport.h"

#include "game/shell/save/inventory_backup.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/media/audio_player.h"
#include "engine/scene/scene_loader.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/cut_stop.h"
#include "game/shell/root/item_argument.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/state/new_game.h"
#include "game/shell/state/room_names.h"

namespace game {

namespace {

// The names `fade` accepts and the fader operation each stands for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kFadeOperations{{
    {"quick", "quickFade"},
    {"quickHomeButton", "quickFadeHomeButton"},
    {"instaBlack", "instaBlack"},
    {"fadeOut", "fadeOUT"},
    {"quickMedium", "quickFadeMedium"},
    {"quickLong", "quickFadeLong"},
    {"fadeTutorial", "fadeTutorial"},
    {"removeTextLabelTutorial", "removeTextLabelTutorial"},
}};

// playSFX tries the players in this order and keeps its own array of three, so both lengths must
// change together.
constexpr std::array<std::string_view, 3> kEffectPlayers{"SFX1", "SFX2", "SFX3"};

}  // namespace

const engine::ClassInfo& ControlViewport::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<ControlViewport, engine::Node2D>("ControlViewport", [](engine::ClassInfo& c) {
            bindStateFields(c);
            c.property("inventoryArray", &ControlViewport::inventoryList, &ControlViewport::setInventoryList);
            // The room list can be read as a method or as a property of the same name; writing the
            // property logs a warning and changes nothing.
            c.bind("roomArray", &ControlViewport::roomList);
            c.property(
                "roomArray", +[](const ControlViewport& root) { return engine::Variant(root.roomList()); },
                +[](ControlViewport&, engine::Variant) {
                    engine::logWarning("roomArray is fixed; not changed");
                });
            c.bind("save", &ControlViewport::save);
            c.bind("resetGame", &ControlViewport::resetGame);
            c.bind("secondarySaveSystem", &ControlViewport::secondarySaveSystem);

            c.bind("loadRoom", &ControlViewport::loadRoom);
            c.bind("setup_navserver", &ControlViewport::setup_navserver);
            c.bind("lockScene", &ControlViewport::lockScene);
            c.bind("unlockScene", &ControlViewport::unlockScene);
            c.bind("unlockSceneAfterSave", &ControlViewport::unlockSceneAfterSave);

            c.bind("playSFX", &ControlViewport::playSFX);
            c.bind("updateSFXvolume", &ControlViewport::updateSFXvolume);
            c.bind("preloadSFX", &ControlViewport::preloadSFX);
            c.bind("playSFX_Intro", &ControlViewport::playSFX_Intro);

            c.bind("fade", &ControlViewport::fade);
            c.bind("openZoom", &ControlViewport::openZoom);
            c.bind("removeSplash", &ControlViewport::removeSplash);

            c.bind("showNewObj", &ControlViewport::showNewObj);
            c.bind("hideInvButton", &ControlViewport::hideInvButton);
            c.bind("adjustInvSymbol", &ControlViewport::adjustInvSymbol);
            c.bind("invButton", &ControlViewport::invButton);

            bindInventoryOperations(c);

            c.bind("lookupItemUse", &ControlViewport::lookupItemUse);
            c.bind("combineItems", &ControlViewport::combineItems);
        });
    return info;
}

// The names bound here drop the ByName ending: a call by name reaches the wrapper that converts
// its argument first, while C++ callers can use the plain methods with numbers.
void ControlViewport::bindInventoryOperations(engine::ClassInfo& c) {
    c.bind("checkInvForObject", &ControlViewport::checkInvForObjectByName);
    c.bind("addInvObj", &ControlViewport::addInvObjByName);
    c.bind("removeInvObj", &ControlViewport::removeInvObjByName);
    c.bind("changeOneObject", &ControlViewport::changeOneObjectByName);
    c.bind("removeInvObjCombine", &ControlViewport::removeInvObjCombineByName);
    c.bind("changeInvObjCombine", &ControlViewport::changeInvObjCombineByName);
    c.bind("removeEmptySlot", &ControlViewport::removeEmptySlot);
}

void ControlViewport::bindStateFields(engine::ClassInfo& c) {
// Only the field's name is used here; the other columns of the field list are ignored. The name is
// a template argument, so each property gets its own pair of accessors.
#define VIMBLE_BIND_NAMED(kind, onReset, type, member, name, value) \
    c.property(name, &ControlViewport::stateField<name>, &ControlViewport::setStateField<name>);
// Fields listed without a separate name are bound under their member's name, turned into text.
#define VIMBLE_BIND(kind, onReset, type, member, value) \
    VIMBLE_BIND_NAMED(kind, onReset, type, member, #member, value)
    // Expands to one property per field of the list, so a field added there is bound without a
    // change here.
    VIMBLE_GAME_STATE_FIELDS(VIMBLE_BIND, VIMBLE_BIND_NAMED)
#undef VIMBLE_BIND
#undef VIMBLE_BIND_NAMED
}

ControlViewport::ControlViewport(std::string name) : Node2D(std::move(name)) {
    addToGroup("persistent");
}

// --- the record ----------------------------------------------------------------------------------

engine::Variant ControlViewport::save() const {
    return state_.save();
}

void ControlViewport::resetGame() {
    // The game:: is needed: inside the class the plain name finds this member, not the free
    // function.
    game::resetGame(state_, inventory_);
}

void ControlViewport::secondarySaveSystem() {
    // The backup check lives with the save files; items past the ninth slot are never dropped.
    game::secondarySaveSystem(state_, inventory_);
}

engine::VariantList ControlViewport::inventoryList() const {
    engine::VariantList items;
    for (const int item : inventory_.inventoryArray) items.emplace_back(item);
    return items;
}

void ControlViewport::setInventoryList(const engine::VariantList& items) {
    // The old items go first, so an empty list empties the inventory.
    inventory_.inventoryArray.clear();
    for (const auto& item : items)
        if (const auto n = itemArgument(item, "inventoryArray")) inventory_.addInvObj(*n);
}

engine::VariantList ControlViewport::roomList() const {
    engine::VariantList rooms;
    for (const auto room : roomArray) rooms.emplace_back(room);
    return rooms;
}

void ControlViewport::ready() {
    // unlockSceneAfterSave looks at this reference to tell whether the lock has been found yet.
    cutStop_ = engine::NodeRef<CutStop>(getNodeAs<CutStop>(kCutStopPath));
    secondarySaveSystem();
    if (engine::Node* light = getNode(kRoomLightPath)) light->show();
}

// --- room and navigation -------------------------------------------------------------------------

void ControlViewport::loadRoom(const std::string& name) {
    // The tutorial is entered without the fade back from black.
    if (name != "Nav_Tutorial") callFader("fadeOUT");
    // The fade was asked for before the room is checked, so a refused change still brings the
    // screen back from black.
    addRoom(name);
}

void ControlViewport::addRoom(const std::string& name) {
    // Reports the reason and releases the lock. It returns nothing, which lets each check below
    // leave addRoom in the same statement.
    const auto keepCurrentRoom = [&](const std::string& why) {
        engine::logError("loadRoom \"" + name + "\": " + why + "; the current room stays");
        // Whoever called for the room change holds the lock; without a new room nothing would release it.
        unlockSceneAfterSave();
    };
    // Only the eighteen room names ever become a file path.
    if (!isRoomName(name)) return keepCurrentRoom("not a room");
    engine::Node* nav = getNode(kNavPath);
    if (!nav) return keepCurrentRoom("no nav to hold it");
    if (!scenes_) return keepCurrentRoom("no scene loader");
    // For "Nav_Tutorial" this reads Nav_Tutorial.json in the room folder. The new scene is loaded
    // in full while the old room still stands, so a failed load costs nothing.
    engine::SceneLoadResult scene = scenes_->load(std::string(kRoomSceneFolder) + name + ".json");
    if (!scene) return keepCurrentRoom(scene.error);
    // Rooms are later found under nav by their node name; one with a different name could not be
    // found as the room to replace.
    if (scene.root->name() != name)
        return keepCurrentRoom("its scene's root node is named \"" + scene.root->name() + "\"");

    engine::Node* leaving = nullptr;
    for (const auto room : roomArray) {
        engine::Node* candidate = nav->findChild(room);
        // After two quick changes the earlier room may still be under nav, waiting to be deleted.
        // It is passed over so that the room now in use is the one replaced.
        if (candidate && !candidate->isQueuedForDeletion()) {
            leaving = candidate;
            break;
        }
    }
    if (!leaving) return keepCurrentRoom("no room stands under nav to replace");

    // Deletion is only queued, so the old room remains a child of nav for the moment, next to the
    // new one.
    leaving->queueFree();
    // A bat still under way belongs to the room being left: it must not land in the next one.
    if (auto* bat = nav->getNodeAs<CompanionBat>("Bat")) bat->leaveRoom();
    // Reloading the current room: the leaving node steps aside so the new one keeps the room's own name.
    if (leaving->name() == name) {
        // Reloading the same room again before the first copy is gone finds "_leaving1" taken and
        // uses "_leaving2".
        int n = 1;
        while (nav->findChild(name + "_leaving" + std::to_string(n))) ++n;
        leaving->setName(name + "_leaving" + std::to_string(n));
    }
    // Hands the loaded room over to nav, which owns it from here on; this comes after the renaming
    // so that the two names do not clash.
    nav->addChild(std::move(scene.root));
}

void ControlViewport::setup_navserver(const engine::Variant& polygon) {
    // The polygon is dropped if the node at this path is not a WalkController.
    if (auto* nav = getNodeAs<WalkController>(kNavPath)) nav->setup_navserver(polygon);
}

// --- lock and unlock -----------------------------------------------------------------------------

void ControlViewport::lockScene() {
    if (auto* lock = getNodeAs<CutStop>(kCutStopPath)) lock->showStop();
}

void ControlViewport::unlockScene() {
    // Reset before saving, so the save below runs with the hero's value already at 0.
    if (engine::Node* hero = heroNode()) hero->set("talkafterAnim", 0);
    // Raised before the save and lowered at the end of unlockSceneAfterSave, even when no save
    // takes place.
    state_.is_saving = true;
    // Either switch permits saving, but a nonzero bossPuzzleStart prevents it: with saveSwitch on
    // and bossPuzzleStart at 1 the scene is unlocked without a save.
    if ((state_.saveSwitch || state_._localSave) && state_.bossPuzzleStart == 0) saveGame();
    // After a save the save service has run this already; a second run only restarts the same timers.
    unlockSceneAfterSave();
}

void ControlViewport::unlockSceneAfterSave() {
    if (engine::Node* hero = heroNode()) hero->call("start_idle_timer");
    // While ready has not stored the lock, or once that node is gone, it is looked up by path and
    // given its first unlock instead; the inventory button is not touched then.
    if (!cutStop_) {
        if (auto* lock = getNodeAs<CutStop>(kCutStopPath)) lock->initialUnlock();
    } else {
        cutStop_->hideStop();
        // Brings back a button hidden during the locked scene; one already visible gets no second
        // show call.
        if (engine::Node* button = inventoryButtonNode(); button && !button->isVisible()) button->show();
    }
    state_.is_saving = false;
}

void ControlViewport::saveGame() {
    // A save function that has been set takes precedence over the save node; with neither, nothing
    // is saved.
    if (saveGame_) {
        saveGame_();
    } else if (engine::Node* save = getNode(kSavePath)) {
        save->call("save_game");
    }
}

// --- sounds --------------------------------------------------------------------------------------

void ControlViewport::playSFX(const std::string& path) {
    std::array<engine::AudioPlayer*, 3> players{};
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i] = getNodeAs<engine::AudioPlayer>(kEffectPlayers[i]);
        // Set on all three players, busy ones included, so sounds already playing also move to the
        // recorded volume. With none recorded, the players keep their own.
        if (players[i] && state_.generalSounds) players[i]->setVolumeDb(*state_.generalSounds);
    }
    for (engine::AudioPlayer* player : players) {
        // The first idle player takes the sound: with SFX1 playing and SFX2 free, it goes to SFX2.
        if (player && !player->isPlaying()) {
            player->setStream(path);
            player->play();
            return;
        }
    }
    // All three busy: the sound is dropped, nothing is queued.
}

void ControlViewport::updateSFXvolume() {
    if (!tree() || !state_.generalSounds) return;
    // Reaches players anywhere in the tree through their group, by property name, and not just the
    // three of playSFX.
    for (engine::Node* player : tree()->groupMembers("audioplayer"))
        player->set("volume_db", *state_.generalSounds);
}

void ControlViewport::preloadSFX(const std::string& name) {
    // Only notes the path for playSFX_Intro; any other name is ignored.
    if (name == "Intro") introSound1_ = std::string(kIntroSoundPath);
}

void ControlViewport::playSFX_Intro() {
    // Silent when voices are off, or when preloadSFX("Intro") has not been called before.
    if (!state_.DialogAudio || introSound1_.empty()) return;
    auto* player = getNodeAs<engine::AudioPlayer>("SFX1");
    if (!player) return;
    // The intro sound counts as a voice, though it borrows an effect player. playSFX sets the
    // sounds volume again before its next effect, if one is recorded.
    if (state_.generalVoices) player->setVolumeDb(*state_.generalVoices);
    // Takes SFX1 without asking whether it is busy, so an effect playing there gives way.
    player->setStream(introSound1_);
    player->play();
}

// --- screen --------------------------------------------------------------------------------------

void ControlViewport::fade(const std::string& name) {
    // "quick", for instance, calls quickFade on the fader. The match is exact, and an unlisted
    // name does nothing.
    for (const auto& [fadeName, operation] : kFadeOperations)
        if (fadeName == name) return callFader(operation);
}

void ControlViewport::callFader(std::string_view operation) {
    if (engine::Node* fader = getNode(kFadePath)) fader->call(operation);
}

void ControlViewport::openZoom(int n) {
    if (engine::Node* zoom = getNode(kZoomPath)) zoom->call("activate", {n});
}

void ControlViewport::removeSplash() {
    if (engine::Node* splash = getNode(kSplashPath)) splash->hide();
}

// --- inventory button ----------------------------------------------------------------------------

engine::Node* ControlViewport::heroNode() const {
    return getNode(kMainCharPath);
}

engine::Node* ControlViewport::inventoryButtonNode() const {
    return getNode(kInventoryButtonPath);
}

void ControlViewport::showNewObj(int item) {
    if (engine::Node* button = inventoryButtonNode()) button->call("showNewObj", {item});
}

void ControlViewport::hideInvButton() {
    if (engine::Node* button = inventoryButtonNode()) button->hide();
}

void ControlViewport::adjustInvSymbol(const engine::Variant& flag) {
    // A number or text is ignored rather than converted, so the button keeps its present state.
    if (flag.type() != engine::Variant::Type::Bool) return;
    if (engine::Node* button = inventoryButtonNode()) button->setVisible(flag.toBool());
}

void ControlViewport::invButton(const std::string& word) {
    // Every word other than "show" hides the button, the empty one included.
    if (engine::Node* button = inventoryButtonNode()) button->setVisible(word == "show");
}

// --- inventory operations by name: an item may come as a number or as whole-number text -----------------

bool ControlViewport::checkInvForObjectByName(const engine::Variant& item) const {
    const auto n = itemArgument(item, "checkInvForObject");
    // An argument that is no item counts as not being in the inventory.
    return n && checkInvForObject(*n);
}

void ControlViewport::addInvObjByName(const engine::Variant& item) {
    if (const auto n = itemArgument(item, "addInvObj")) addInvObj(*n);
}

void ControlViewport::removeInvObjByName(const engine::Variant& item) {
    if (const auto n = itemArgument(item, "removeInvObj")) removeInvObj(*n);
}

void ControlViewport::changeOneObjectByName(const engine::Variant& oldItem, const engine::Variant& newItem) {
    const auto from = itemArgument(oldItem, "changeOneObject");
    const auto to = itemArgument(newItem, "changeOneObject");
    // Both items must be readable; otherwise nothing changes, so an old item is never removed
    // without its replacement.
    if (from && to) changeOneObject(*from, *to);
}

void ControlViewport::removeInvObjCombineByName(const engine::Variant& item) {
    if (const auto n = itemArgument(item, "removeInvObjCombine")) removeInvObjCombine(*n);
}

void ControlViewport::changeInvObjCombineByName(const engine::Variant& oldItem,
                                                const engine::Variant& newItem) {
    const auto from = itemArgument(oldItem, "changeInvObjCombine");
    const auto to = itemArgument(newItem, "changeInvObjCombine");
    // The same rule as in changeOneObjectByName: one unreadable item leaves the inventory as it
    // was.
    if (from && to) changeInvObjCombine(*from, *to);
}

// --- item tables ---------------------------------------------------------------------------------

engine::Variant ControlViewport::lookupItemUse(const engine::Variant& item, const engine::Variant& hotspotId,
                                               const engine::Variant& hotspotState) const {
    const auto row = itemUse_.lookup(item, hotspotId, hotspotState);
    // A miss becomes an empty Variant, which lets a caller by name tell it from a row that was
    // found.
    return row ? engine::Variant(*row) : engine::Variant();
}

engine::Variant ControlViewport::combineItems(int dragged, int target) const {
    const auto result = findCombination(dragged, target);
    // The dragged item is passed first and the target second; a pair without a combination gives
    // an empty Variant, and the inventory is not changed here.
    return result ? engine::Variant(*result) : engine::Variant();
}

}  // namespace game
