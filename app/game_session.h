#pragma once
// One running game: the tree with its types and services, the two global services and the main
// tree, driven headless on the fixed clock. Play scripts and headless runs use it.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backends/headless/headless_runner.h"
#include "engine/canvas/view_transform.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_router.h"
#include "engine/resources/image_library.h"
#include "engine/scene/scene_loader.h"

namespace game {
class ControlViewport;
}

namespace app {

struct SessionOptions {
    std::filesystem::path assets = "assets";
    std::filesystem::path testAssets;  // scenes and pictures here win over the game's own (tests)
    std::filesystem::path dataDir;     // empty: the per-user data folder
    unsigned long long seed = 0;
    bool mobile = false;
    engine::Vec2 windowSize{1600, 739};    // measured by the screen fitting when there is no window
    std::map<std::string, bool> switches;  // development switches set over the build's own
    std::optional<int> language;           // the language to start in, over the saved one
};

class GameSession {
  public:
    explicit GameSession(SessionOptions options);
    ~GameSession();

    // Builds the global services and the main tree; false with a message when it cannot.
    bool start(std::string& error);
    // Development: one scene file (relative to the asset root) instead of the game.
    bool loadScene(const std::string& scenePath, std::string& error);

    // The window backend's facilities; they must outlive the session's tree.
    void useBackend(engine::TextMeasurer& text, engine::AudioDevice& audio, engine::VideoSystem& video,
                    engine::Platform& platform);

    engine::SceneTree& tree() { return tree_; }
    engine::HeadlessRunner& runner() { return runner_; }
    engine::ImageLibrary& images() { return images_; }
    // What the window shows: the screen fitting's logical view when the game runs, else the whole
    // design canvas. Everything outside `viewSize` in the window is a black bar.
    struct View {
        engine::ViewTransform transform;
        engine::Vec2 viewSize;
    };
    View view(engine::Vec2 windowPixels) const;
    game::ControlViewport* root() const { return root_; }
    const SessionOptions& options() const { return options_; }

  private:
    SessionOptions options_;
    engine::ImageLibrary images_;
    engine::SceneTree tree_;
    engine::TypeRegistry types_;
    std::unique_ptr<engine::SceneLoader> loader_;
    engine::InputRouter router_;
    engine::HeadlessRunner runner_;
    game::ControlViewport* root_ = nullptr;
};

}  // namespace app
