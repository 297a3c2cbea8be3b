#include "app/game_session.h"

#include "game/register_types.h"
#include "game/shell/control_viewport.h"
#include "game/shell/global_services.h"
#include "game/shell/main_tree.h"

namespace app {

GameSession::GameSession(SessionOptions options)
    : options_(std::move(options)), tree_(options_.seed), router_(tree_), runner_(tree_) {
    engine::registerEngineTypes(types_);
    game::registerGameTypes(types_);
    loader_ = std::make_unique<engine::SceneLoader>(types_, options_.assets);
    tree_.services().assetRoot = options_.assets;
}

GameSession::~GameSession() = default;

bool GameSession::start(std::string& error) {
    game::addGlobalServices(tree_);
    root_ = game::addMainTree(tree_, *loader_);
    if (!root_) {
        error = "the main tree Scenes/GeneralSave.json could not be built (see the line above)";
        return false;
    }
    return true;
}

}  // namespace app
