/*
 * Assembles a running game around one scene tree: the constructor prepares types, loader and
 * services, and begin() then either runs the given beginning or calls start(), which adds the save
 * service, the global services and the main tree in that order. `root_` is set only by start(), so
 * a session that merely loads a scene has no root, and the methods that describe the frame answer
 * with empty values. frameMarks() condenses each frame into a few strings, by which a picture from
 * a state already left can be told apart.
 */
#include "app/game_session.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/platform.h"
#include "engine/core/variant.h"
#include "game/interaction/speech_frame.h"
#include "game/register_types.h"
#include "game/shell/root/build_switches.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/global_services.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/main_tree.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/save/save_node.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/shell/state/game_state.h"

namespace app {

// `options` has been moved from once the first member is built, so everything after reads
// `options_`, which is declared first for that reason. The types are registered before the loader
// is made from them. `images_` is declared before `tree_` and therefore destroyed after it, so the
// pointer kept in the services stays valid while the tree is torn down.
GameSession::GameSession(SessionOptions options, SessionBegin beginning)
    : options_(std::move(options)),
      images_(options_.assets),
      tree_(options_.seed),
      router_(tree_),
      beginning_(std::move(beginning)) {
    engine::registerEngineTypes(types_);
    game::registerGameTypes(types_);
    if (options_.extraTypes) options_.extraTypes(types_);
    loader_ = std::make_unique<engine::SceneLoader>(types_, options_.assets);
    if (!options_.testAssets.empty()) {
        loader_->setOverlayRoot(options_.testAssets);
        images_.setOverlayRoot(options_.testAssets);
    }
    tree_.services().assetRoot = options_.assets;
    tree_.services().images = &images_;
}

std::string GameSession::shownPlace() const {
    if (!root_) return {};
    const engine::Variant room = root_->get("BGimgNR");
    const std::string* name = room.stringIf();
    return name ? *name : std::string();
}

// Tells entries apart by the room's node, not its name. Entering A, then B, then a newly built A
// gives "A #1", "B #2" and "A #3"; if the first A's node were shown again it would still read "A
// #1". Entries whose node is gone are dropped first, and the counter is never turned back, so a
// number is not given out twice. Needs `root_`, which frameMarks() checks.
std::string GameSession::shownRoomEntry() {
    engine::Node* room = game::currentRoomScript(*root_);
    if (!room) return shownPlace();
    std::erase_if(roomEntries_, [](const RoomEntry& e) { return !e.room; });
    auto entry = std::find_if(roomEntries_.begin(), roomEntries_.end(),
                              [room](const RoomEntry& e) { return e.room.get() == room; });
    if (entry == roomEntries_.end()) entry = roomEntries_.insert(roomEntries_.end(), {room, ++roomsEntered_});
    return shownPlace() + " #" + std::to_string(entry->number);
}

engine::FrameMarks GameSession::frameMarks() {
    if (!root_) return {};
    // The story's numbers are the rooms' own, BG_<room>_<thing>: the settings and counters beside
    // them change without the story moving.
    static const std::vector<std::string_view> storyNumbers = [] {
        std::vector<std::string_view> names;
        for (const game::FieldInfo& field : game::GameState::savedFields())
            if (field.type == game::FieldType::Int && field.name.starts_with("BG_"))
                names.push_back(field.name);
        return names;
    }();
    engine::FrameMarks marks;
    marks.push_back({"room", shownRoomEntry()});
    const auto* lock = root_->getNodeAs<game::InputLock>(game::kInputLockPath);
    marks.push_back({engine::FrameOrder::kLockMark, lock && lock->isLocked() ? "true" : "false"});
    const auto* line = root_->getNodeAs<game::SpeechFrame>(game::kSpeechFramePath);
    // An empty mark stands for no line on screen, so hiding a line is a change of the mark too.
    marks.push_back({engine::FrameOrder::kLineMark,
                     line && line->isVisibleInTree() ? std::to_string(line->row) : std::string()});
    // The numbers as one mark: a number may come back on its own (a raid due, then the museum
    // visited again), the whole record only when the story itself goes back.
    const game::GameState& state = root_->state();
    std::string story;
    // The comma after each number keeps neighbours apart: 1 and 23 give "1,23," while 12 and 3
    // give "12,3,".
    for (const std::string_view name : storyNumbers) story += std::to_string(state.get(name).toInt()) + ',';
    marks.push_back({"story", std::move(story)});
    return marks;
}

engine::GameView GameSession::view(engine::Vec2 windowPixels) const {
    if (const auto* fit = tree_.root().getNodeAs<game::ScreenFitNode>("controlViewport")) {
        const engine::Vec2 size = fit->viewSize();
        return {engine::ViewTransform::contain(windowPixels, size), size};
    }
    return {engine::ViewTransform::contain(windowPixels), engine::kDesignCanvasSize};
}

bool GameSession::begin(std::string& error) {
    return beginning_ ? beginning_(*this, error) : start(error);
}

bool GameSession::loadScene(const std::string& scenePath, std::string& error) {
    engine::SceneLoadResult result = loader_->load(scenePath);
    if (!result) {
        error = result.error;
        return false;
    }
    tree_.root().addChild(std::move(result.root));
    return true;
}

GameSession::~GameSession() = default;

// Returns at once when there is no Save node, as in a session that only loaded a scene, or when
// the node has no service yet.
void GameSession::waitForSaves() {
    if (auto* save = tree_.root().getNodeAs<game::SaveNode>("Save"); save && save->service())
        save->service()->waitForWrites();
}

namespace {

// The per-user data folder when none is given: $XDG_DATA_HOME/vimble or ~/.local/share/vimble.
std::filesystem::path defaultDataDir() {
    // A variable that is set but empty counts as unset. With neither of them usable, the saves go
    // to a folder under the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vimble";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vimble";
    return std::filesystem::current_path() / "saves";
}

}  // namespace

// The missing storage is refused before the tree is touched. Each call adds its own Save node, so
// this is meant to run once per session. After kAlreadyRunning the main tree has been built and
// `root_` is set, so the return value, not root(), tells whether the game may run.
bool GameSession::start(std::string& error) {
    if (!options_.storage) {
        error = "no storage for the save files was given to the session";
        return false;
    }
    // The save service comes first: it restores the record before any node of the main tree is ready.
    auto& save =
        static_cast<game::SaveNode&>(tree_.root().addChild(std::make_unique<game::SaveNode>("Save")));
    game::addGlobalServices(tree_);
    const game::SaveFolders folders{options_.assets,
                                    options_.dataDir.empty() ? defaultDataDir() : options_.dataDir};
    const std::string os = tree_.services().platform ? tree_.services().platform->osName() : "Linux";
    bool saveFolderOurs = true;
    root_ = game::addMainTree(tree_, *loader_, [&](game::GameRoot& root) {
        game::applyBuildSwitches(root.state());
        // The order decides who wins: the build's switches, then the development ones over them,
        // then --mobile. The language is set only after the save is attached, so that it overrides
        // the saved one.
        for (const auto& [name, on] : options_.switches) root.set(name, on);
        if (options_.mobile) root.set("Mobile", true);
        // A save never waits for the disk in a step: its files are written behind the game.
        saveFolderOurs = save.attach(root, folders, os, *options_.storage, game::SaveWriting::InBackground);
        if (options_.language) root.set("languageSelected", *options_.language);
        if (auto* fit = tree_.root().getNodeAs<game::ScreenFitNode>("controlViewport")) {
            fit->setFallbackSize(options_.windowSize);
            fit->attach(root);
        }
    });
    if (!root_) {
        error = "the main tree Scenes/GeneralSave.json could not be built (see the line above)";
        return false;
    }
    // The callback returns nothing, so a refused save folder is carried out of it in this flag and
    // judged once the tree stands.
    if (!saveFolderOurs) {
        error = std::string(kAlreadyRunning);
        return false;
    }
    return true;
}

}  // namespace app
