/*
 * Acts as the hub that scenes and scripts call by name: room changes, the input lock, saving,
 * sounds, the fader and the inventory pass through here. It holds the game state and the inventory
 * itself and mostly looks up other nodes by path at the moment of use, so a missing node usually
 * turns a call into a no-op. A room can be parsed ahead by prepareRoom, polled in process and
 * taken up by addRoom, which swaps rooms under nav. A lock ends through unlockScene, which saves
 * first where saving is allowed and then runs unlockSceneAfterSave.
 */
#include "game/shell/root/game_root.h"

#include "game/shell/save/inventory_backup.h"
#include "game/shell/save/save_node.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/media/audio_player.h"
#include "engine/scene/scene_loader.h"
#include "game/interaction/bat/boss_fight_bat.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/interaction/close_up/close_up_view.h"
#include "game/interaction/inspect_frame.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/interaction/speech_frame.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/demo_ending_screen.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/item_argument.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/save/save_node.h"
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

// The order is the order in which playSFX looks for a free player. Its local array has the same
// size and is filled by the same index, so the two must grow together.
constexpr std::array<std::string_view, 3> kEffectPlayers{"SFX1", "SFX2", "SFX3"};

}  // namespace

const engine::ClassInfo& GameRoot::staticClassInfo() {
    // A function-local static: the table is built once, on the first call, and the same object is
    // returned afterwards.
    static const engine::ClassInfo info =
        engine::ClassInfo::make<GameRoot, engine::Node2D>("ControlViewport", [](engine::ClassInfo& c) {
            bindStateFields(c);
            c.property("inventoryArray", &GameRoot::inventoryList, &GameRoot::setInventoryList);
            c.bind("roomArray", &GameRoot::roomList);
            c.property(
                "roomArray", +[](const GameRoot& root) { return engine::Variant(root.roomList()); },
                +[](GameRoot&, engine::Variant) { engine::logWarning("roomArray is fixed; not changed"); });
            // Read by play scripts: the saves asked of the save service so far (set to start a count).
            c.property(
                "savesAsked",
                +[](const GameRoot& root) {
                    // Without a save node the count reads as 0, and setting it does nothing.
                    const auto* saves = root.getNodeAs<SaveNode>(std::string(kSavePath));
                    return engine::Variant(saves ? saves->savesAsked() : 0);
                },
                +[](GameRoot& root, engine::Variant count) {
                    if (auto* saves = root.getNodeAs<SaveNode>(std::string(kSavePath)))
                        saves->setSavesAsked(static_cast<int>(count.toInt()));
                });
            c.bind("save", &GameRoot::save);
            c.bind("resetGame", &GameRoot::resetGame);
            c.bind("secondarySaveSystem", &GameRoot::secondarySaveSystem);

            c.bind("loadRoom", &GameRoot::loadRoom);
            c.bind("setup_navserver", &GameRoot::setup_navserver);
            c.bind("lockScene", &GameRoot::lockScene);
            c.bind("unlockScene", &GameRoot::unlockScene);
            c.bind("unlockSceneAfterSave", &GameRoot::unlockSceneAfterSave);

            c.bind("playSFX", &GameRoot::playSFX);
            c.bind("updateSFXvolume", &GameRoot::updateSFXvolume);
            c.bind("preloadSFX", &GameRoot::preloadSFX);
            c.bind("playSFX_Intro", &GameRoot::playSFX_Intro);

            c.bind("fade", &GameRoot::fade);
            c.bind("openZoom", &GameRoot::openZoom);
            c.bind("removeSplash", &GameRoot::removeSplash);

            c.bind("showNewObj", &GameRoot::showNewObj);
            c.bind("hideInvButton", &GameRoot::hideInvButton);
            c.bind("adjustInvSymbol", &GameRoot::adjustInvSymbol);
            c.bind("invButton", &GameRoot::invButton);

            bindInventoryOperations(c);

            c.bind("lookupItemUse", &GameRoot::lookupItemUse);
            c.bind("combineItems", &GameRoot::combineItems);
        });
    return info;
}

// These names lead to the ByName wrappers, which take a Variant and check it, rather than to the
// typed operations that C++ callers use.
void GameRoot::bindInventoryOperations(engine::ClassInfo& c) {
    c.bind("checkInvForObject", &GameRoot::checkInvForObjectByName);
    c.bind("addInvObj", &GameRoot::addInvObjByName);
    c.bind("removeInvObj", &GameRoot::removeInvObjByName);
    c.bind("changeOneObject", &GameRoot::changeOneObjectByName);
    c.bind("removeInvObjCombine", &GameRoot::removeInvObjCombineByName);
    c.bind("changeInvObjCombine", &GameRoot::changeInvObjCombineByName);
    c.bind("removeEmptySlot", &GameRoot::removeEmptySlot);
}

void GameRoot::bindStateFields(engine::ClassInfo& c) {
// The field list is expanded once per state field, and each field's name becomes a template
// argument of its accessor pair. VIMBLE_BIND uses the member's own spelling as the name;
// VIMBLE_BIND_NAMED is for fields whose outside name is given separately.
#define VIMBLE_BIND_NAMED(kind, onReset, type, member, name, value) \
    c.property(name, &GameRoot::stateField<name>, &GameRoot::setStateField<name>);
#define VIMBLE_BIND(kind, onReset, type, member, value) \
    VIMBLE_BIND_NAMED(kind, onReset, type, member, #member, value)
    VIMBLE_GAME_STATE_FIELDS(VIMBLE_BIND, VIMBLE_BIND_NAMED)
#undef VIMBLE_BIND
#undef VIMBLE_BIND_NAMED
}

GameRoot::GameRoot(std::string name) : Node2D(std::move(name)) {
    addToGroup("persistent");
}

// --- the record ----------------------------------------------------------------------------------

engine::Variant GameRoot::save() const {
    return state_.save();
}

void GameRoot::resetGame() {
    // The game:: prefix is needed: inside the class the plain name finds this method and hides the
    // free function.
    game::resetGame(state_, inventory_);
}

void GameRoot::secondarySaveSystem() {
    // The backup check lives with the save files; items past the ninth slot are never dropped.
    game::secondarySaveSystem(state_, inventory_);
}

engine::VariantList GameRoot::inventoryList() const {
    engine::VariantList items;
    for (const int item : inventory_.inventoryArray) items.emplace_back(item);
    return items;
}

void GameRoot::setInventoryList(const engine::VariantList& items) {
    // The old list is emptied before the new one is read, so this replaces and does not merge.
    // Entries that itemArgument can't read are skipped: from 3, "5" and "key", just 3 and 5 are
    // passed to addInvObj, in that order.
    inventory_.inventoryArray.clear();
    for (const auto& item : items)
        if (const auto n = itemArgument(item, "inventoryArray")) inventory_.addInvObj(*n);
}

engine::VariantList GameRoot::roomList() const {
    engine::VariantList rooms;
    for (const auto room : roomArray) rooms.emplace_back(room);
    return rooms;
}

void GameRoot::ready() {
    // Resolved once, here. While this reference is empty, unlockSceneAfterSave takes its
    // initialUnlock branch, so the lock must be in place under the root by the time ready runs.
    cutStop_ = engine::NodeRef<InputLock>(getNodeAs<InputLock>(kInputLockPath));
    secondarySaveSystem();
    if (engine::Node* light = getNode(kRoomLightPath)) light->show();
}

// --- room and navigation -------------------------------------------------------------------------

void GameRoot::loadRoom(const std::string& name) {
    addRoom(name);
}

void GameRoot::prepareRoom(const std::string& name) {
    // The name is checked before it becomes a path, as in addRoom. A refusal is silent because
    // preparing is optional: addRoom reads the files itself when nothing was prepared.
    if (!tree() || !scenes_ || !isRoomName(name)) return;
    preparation_.start(tree()->services(), *scenes_, roomScenePath(name));
    // Each step looks whether the parse has finished, to hand its pictures on.
    if (preparation_.awaitsParse()) setProcess(true);
}

// Runs just while a parse is awaited: prepareRoom switches stepping on, and the first step that
// finds nothing left to wait for switches it off again.
void GameRoot::process(double /*dt*/) {
    if (tree()) preparation_.poll(tree()->services());
    if (!preparation_.awaitsParse()) setProcess(false);
}

std::string GameRoot::roomScenePath(const std::string& name) {
    return std::string(kRoomSceneFolder) + name + ".json";
}

// Replaces the room under nav. Every check that can refuse comes first and returns through
// keepCurrentRoom, so until a room to replace has been found nothing of the current one is
// touched. After that point the swap runs to its end without another way out.
void GameRoot::addRoom(const std::string& name) {
    const auto keepCurrentRoom = [&](const std::string& why) {
        // The fader had gone to black for the change: it comes back.
        callFader("fadeOUT");
        engine::logError("loadRoom \"" + name + "\": " + why + "; the current room stays");
        // Whoever called for the room change holds the lock; without a new room nothing would release it.
        unlockSceneAfterSave();
    };
    // Only the eighteen room names ever become a file path.
    if (!isRoomName(name)) return keepCurrentRoom("not a room");
    engine::Node* nav = getNode(kNavPath);
    if (!nav) return keepCurrentRoom("no nav to hold it");
    if (!scenes_) return keepCurrentRoom("no scene loader");
    // Built from the files parsed ahead when the change was known, else from the files read now.
    const std::shared_ptr<const engine::ParsedScene> parsed =
        tree() ? preparation_.take(tree()->services(), roomScenePath(name)) : nullptr;
    // A null parse means nothing usable was prepared for this path, or there is no tree; the
    // loader then reads the scene by its path.
    engine::SceneLoadResult scene = parsed ? scenes_->load(*parsed) : scenes_->load(roomScenePath(name));
    if (!scene) return keepCurrentRoom(scene.error);
    // The room standing under nav is found by its name at the next change. A root with a different
    // name would be added but could not be found again as the room to replace.
    if (scene.root->name() != name)
        return keepCurrentRoom("its scene's root node is named \"" + scene.root->name() + "\"");

    engine::Node* leaving = nullptr;
    for (const auto room : roomArray) {
        engine::Node* candidate = nav->findChild(room);
        // A room left earlier may still hang under nav until its deletion is carried out. Skipping
        // it keeps the search on the room that is really current.
        if (candidate && !candidate->isQueuedForDeletion()) {
            leaving = candidate;
            break;
        }
    }
    if (!leaving) return keepCurrentRoom("no room stands under nav to replace");
    // The fader comes back from black unless the room opens its own way.
    const RoomScript* script = nullptr;
    // Looks at the direct children of the new root and keeps the first RoomScript. A script nested
    // deeper is not found, and the room then counts as having none: it gets the ordinary fade-in
    // and the restart flag stays as it is.
    scene.root->forEachChild([&](engine::Node& child) {
        if (!script) script = dynamic_cast<const RoomScript*>(&child);
    });
    if (!script || script->fadesInOnEntry()) callFader("fadeOUT");
    if (auto* lock = getNodeAs<InputLock>(kInputLockPath);
        lock && script && script->entersWithRestartFlagCleared())
        lock->setRestartStuffFlag(false);

    // Deletion is queued rather than immediate, so for a while the old and the new room are both
    // under nav. The renaming below depends on that.
    leaving->queueFree();
    // A bat still under way belongs to the room being left: it must not land in the next one.
    if (auto* bat = nav->getNodeAs<CompanionBat>("Bat")) bat->leaveRoom();
    if (auto* bat = nav->getNodeAs<BossFightBat>("BatBossFight")) bat->hideBat();
    stopVoicesOfRoom(*nav);
    // Reloading the current room: the leaving node steps aside so the new one keeps the room's own name.
    if (leaving->name() == name) {
        // Counts up to the first free name. Reloading a room R gives the leaving node the name
        // R_leaving1, or R_leaving2 if an earlier reload's node still holds the first.
        int n = 1;
        while (nav->findChild(name + "_leaving" + std::to_string(n))) ++n;
        leaving->setName(name + "_leaving" + std::to_string(n));
    }
    // Ownership of the new room passes to nav here; scene.root is empty afterwards and must not be
    // used.
    nav->addChild(std::move(scene.root));
}

void GameRoot::stopVoicesOfRoom(engine::Node& nav) {
    // A voice belongs to the room it is spoken in: whatever still speaks when the room goes stops.
    if (auto* speech = nav.getNodeAs<SpeechFrame>("dialogframe")) speech->leaveRoom();
    if (auto* inspect = nav.getNodeAs<InspectFrame>("dialogframe_Inspect")) inspect->leaveRoom();
    // SFX1 is shared with ordinary effects, so it is stopped just when its stream is the intro
    // voice. Another effect playing there is left to finish. The empty check keeps a player
    // without a stream from matching before the intro was preloaded.
    auto* intro = getNodeAs<engine::AudioPlayer>("SFX1");
    if (intro && !introSound1_.empty() && intro->stream() == introSound1_ && intro->isPlaying())
        intro->stop();
}

void GameRoot::setup_navserver(const engine::Variant& polygon) {
    if (auto* nav = getNodeAs<WalkController>(kNavPath)) nav->setup_navserver(polygon);
}

// --- lock and unlock -----------------------------------------------------------------------------

void GameRoot::lockScene() {
    if (auto* lock = getNodeAs<InputLock>(kInputLockPath)) lock->showStop();
}

void GameRoot::unlockScene() {
    // Clears the hero's talkafterAnim before the save, so the order matters if the hero's state is
    // part of it.
    if (engine::Node* hero = heroNode()) hero->set("talkafterAnim", 0);
    // Marks the save as one made by an unlock. It has to be set before saveGame, and
    // unlockSceneAfterSave clears it again, also when no save took place.
    state_.is_saving = true;
    if (savesNow()) saveGame();
    // After a save the save service has run this already; a second run only restarts the same timers.
    unlockSceneAfterSave();
}

void GameRoot::saveKeepingLock() {
    // Not marked as an unlock's save, so the save service leaves the lock as it is.
    state_.is_saving = false;
    if (savesNow()) saveGame();
}

bool GameRoot::savesNow() const {
    // Either switch is enough to allow a save, but a bossPuzzleStart other than 0 forbids it
    // whatever they say: with saveSwitch on and bossPuzzleStart at 1 the result is false.
    return (state_.saveSwitch || state_._localSave) && state_.bossPuzzleStart == 0;
}

// The second half of an unlock, also used by addRoom when a room change fails. It must stand being
// run twice in a row, since a save can already have run it before unlockScene does.
void GameRoot::unlockSceneAfterSave() {
    if (auto* hero = getNodeAs<Hero>(kMainCharPath)) hero->start_idle_timer();
    if (!cutStop_) {
        // Taken while cutStop_ is empty, such as before ready has run. The inventory button is
        // left alone on this path.
        if (auto* lock = getNodeAs<InputLock>(kInputLockPath)) lock->initialUnlock();
    } else {
        cutStop_->hideStop();
        // The button may have been hidden while the scene was locked; showing it is tied to the
        // release, so a script that wants it hidden has to hide it after the unlock.
        if (engine::Node* button = inventoryButtonNode(); button && !button->isVisible()) button->show();
    }
    state_.is_saving = false;
}

void GameRoot::saveGame() {
    // A callback that has been set takes the place of the save node. With neither of them the
    // request is dropped without a message.
    if (saveGame_) {
        saveGame_();
    } else if (auto* save = getNodeAs<SaveNode>(kSavePath)) {
        save->save_game();
    }
}

// --- sounds --------------------------------------------------------------------------------------

void GameRoot::playSFX(const std::string& path) {
    std::array<engine::AudioPlayer*, 3> players{};
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i] = getNodeAs<engine::AudioPlayer>(kEffectPlayers[i]);
        // The volume goes to all three players, busy or not, before one is chosen. While
        // generalSounds holds no value the players keep the volume they have.
        if (players[i] && state_.generalSounds) players[i]->setVolumeDb(*state_.generalSounds);
    }
    for (engine::AudioPlayer* player : players) {
        // The first idle player wins. With SFX1 playing and SFX2 idle, the sound goes to SFX2 and
        // SFX3 is not considered.
        if (player && !player->isPlaying()) {
            player->setStream(path);
            player->play();
            return;
        }
    }
    // All three busy: the sound is dropped, nothing is queued.
}

void GameRoot::updateSFXvolume() {
    if (!tree() || !state_.generalSounds) return;
    // Reaches whatever is in the audioplayer group, not just the three effect players. The volume
    // is set as a property by name, so members need not share a C++ type.
    for (engine::Node* player : tree()->groupMembers("audioplayer"))
        player->set("volume_db", *state_.generalSounds);
}

void GameRoot::preloadSFX(const std::string& name) {
    // Stores the path alone; nothing is loaded or played yet. Names other than "Intro" are
    // ignored.
    if (name == "Intro") introSound1_ = std::string(kIntroSoundPath);
}

void GameRoot::playSFX_Intro() {
    // preloadSFX("Intro") must have run first, or the path is empty and nothing plays. The intro
    // counts as speech: DialogAudio can silence it, and its volume comes from generalVoices, not
    // generalSounds.
    if (!state_.DialogAudio || introSound1_.empty()) return;
    auto* player = getNodeAs<engine::AudioPlayer>("SFX1");
    if (!player) return;
    if (state_.generalVoices) player->setVolumeDb(*state_.generalVoices);
    // Takes SFX1 without asking whether it is busy, unlike playSFX, so an effect playing there
    // gives way. stopVoicesOfRoom relies on the intro being on this player.
    player->setStream(introSound1_);
    player->play();
}

// --- screen --------------------------------------------------------------------------------------

void GameRoot::fade(const std::string& name) {
    // Translates the outside name into the fader's own: "quick" calls quickFade, "fadeOut" calls
    // fadeOUT. The match is exact, and an unknown name does nothing.
    for (const auto& [fadeName, operation] : kFadeOperations)
        if (fadeName == name) return callFader(operation);
}

void GameRoot::showDemoEnding() {
    engine::Node* centre = getNode("GUI_Center");
    // The findChild test makes a second call harmless while the screen is up.
    if (!centre || !scenes_ || centre->findChild("DemoEnding")) return;
    engine::SceneLoadResult scene = scenes_->load(std::string(DemoEndingScreen::kScene));
    // The scene is loaded before the lock goes on and the bag is hidden, so a failed load leaves
    // the room playable.
    if (!scene) {
        engine::logError("the demo's last screen: " + scene.error);
        return;
    }
    // Nothing of the room below takes a tap any more; the screen's own buttons lie above the lock.
    if (auto* lock = getNodeAs<InputLock>(kInputLockPath)) lock->showStop();
    if (engine::Node* bag = inventoryButtonNode()) bag->hide();
    centre->addChild(std::move(scene.root));
}

void GameRoot::callFader(std::string_view operation) {
    // A missing fader is skipped here, so callers such as addRoom need no check of their own.
    if (engine::Node* fader = getNode(kFadePath)) fader->call(operation);
}

void GameRoot::openZoom(int n) {
    if (auto* zoom = getNodeAs<CloseUpView>(kZoomPath)) zoom->activate(n);
}

void GameRoot::removeSplash() {
    if (engine::Node* splash = getNode(kSplashPath)) splash->hide();
}

// --- inventory button ----------------------------------------------------------------------------

engine::Node* GameRoot::heroNode() const {
    return getNode(kMainCharPath);
}

engine::Node* GameRoot::inventoryButtonNode() const {
    return getNode(kInventoryButtonPath);
}

void GameRoot::showNewObj(int item) {
    if (auto* button = getNodeAs<InventoryButton>(kInventoryButtonPath)) button->showNewObj(item);
}

void GameRoot::hideInvButton() {
    if (engine::Node* button = inventoryButtonNode()) button->hide();
}

void GameRoot::adjustInvSymbol(const engine::Variant& flag) {
    // A number or text is refused rather than converted: 0 or 1 leaves the button as it was.
    if (flag.type() != engine::Variant::Type::Bool) return;
    if (engine::Node* button = inventoryButtonNode()) button->setVisible(flag.toBool());
}

void GameRoot::invButton(const std::string& word) {
    // Just the exact word "show" makes the button visible; other text, the empty string included,
    // hides it.
    if (engine::Node* button = inventoryButtonNode()) button->setVisible(word == "show");
}

// --- inventory operations by name: an item may come as a number or as whole-number text -----------------

bool GameRoot::checkInvForObjectByName(const engine::Variant& item) const {
    const auto n = itemArgument(item, "checkInvForObject");
    // An item that can't be read as a number counts as not held.
    return n && checkInvForObject(*n);
}

void GameRoot::addInvObjByName(const engine::Variant& item) {
    if (const auto n = itemArgument(item, "addInvObj")) addInvObj(*n);
}

void GameRoot::removeInvObjByName(const engine::Variant& item) {
    if (const auto n = itemArgument(item, "removeInvObj")) removeInvObj(*n);
}

void GameRoot::changeOneObjectByName(const engine::Variant& oldItem, const engine::Variant& newItem) {
    const auto from = itemArgument(oldItem, "changeOneObject");
    const auto to = itemArgument(newItem, "changeOneObject");
    // Both items must be readable before anything changes. With one good and one bad argument the
    // inventory stays as it was.
    if (from && to) changeOneObject(*from, *to);
}

void GameRoot::removeInvObjCombineByName(const engine::Variant& item) {
    if (const auto n = itemArgument(item, "removeInvObjCombine")) removeInvObjCombine(*n);
}

void GameRoot::changeInvObjCombineByName(const engine::Variant& oldItem, const engine::Variant& newItem) {
    const auto from = itemArgument(oldItem, "changeInvObjCombine");
    const auto to = itemArgument(newItem, "changeInvObjCombine");
    // As in changeOneObjectByName, a single unreadable item cancels the whole change.
    if (from && to) changeInvObjCombine(*from, *to);
}

// --- item tables ---------------------------------------------------------------------------------

engine::Variant GameRoot::lookupItemUse(const engine::Variant& item, const engine::Variant& hotspotId,
                                        const engine::Variant& hotspotState) const {
    const auto row = itemUse_.lookup(item, hotspotId, hotspotState);
    // An empty Variant means that no row matched, so a caller can tell this from a row whose value
    // is 0.
    return row ? engine::Variant(*row) : engine::Variant();
}

engine::Variant GameRoot::combineItems(int dragged, int target) const {
    const auto result = findCombination(dragged, target);
    // Takes the dragged item first and the target second, and answers with an empty Variant when
    // the pair has no combination. The inventory is not changed here; the caller has to do that.
    return result ? engine::Variant(*result) : engine::Variant();
}

}  // namespace game
