#include "app/game_session.h"

#include <cstdlib>

#include "engine/core/platform.h"
#include "game/register_types.h"
#include "game/shell/root/build_switches.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/global_services.h"
#include "game/shell/root/main_tree.h"
#include "game/shell/save/save_node.h"
#include "game/shell/screen/screen_fit_node.h"

namespace app {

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

namespace {

// The per-user data folder when none is given: $XDG_DATA_HOME/vimble or ~/.local/share/vimble.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vimble";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vimble";
    return std::filesystem::current_path() / "saves";
}

}  // namespace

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
    root_ = game::addMainTree(tree_, *loader_, [&](game::GameRoot& root) {
        game::applyBuildSwitches(root.state());
        for (const auto& [name, on] : options_.switches) root.set(name, on);
        if (options_.mobile) root.set("Mobile", true);
        save.attach(root, folders, os, *options_.storage);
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
    return true;
}

}  // namespace app
