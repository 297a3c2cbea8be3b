#pragma once
// One running game: the tree with its types and services, the two global services and the main tree.
// It knows no backend: a window or an offscreen picture runs it as an engine::HostedGame, headless runs
// drive it through a HeadlessSession.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/hosted_game.h"
#include "engine/canvas/view_transform.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_router.h"
#include "engine/resources/image_library.h"
#include "engine/scene/scene_loader.h"
#include "engine/storage/storage.h"

namespace game {
class GameRoot;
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
    engine::Storage* storage = nullptr;    // where the save files are kept; must outlive the session
    // Types a test adds to the game's own (a room that exists only for the tests, say).
    std::function<void(engine::TypeRegistry&)> extraTypes;
};

// Why a start stops when another game already runs on the same save folder.
inline constexpr std::string_view kAlreadyRunning = "Vimble is already running.";

class GameSession;
// What a run starts once the backend's services are in place: the game, or one scene.
using SessionBegin = std::function<bool(GameSession&, std::string& error)>;

class GameSession : public engine::HostedGame {
  public:
    // `beginning` is what begin() runs; without one, begin() starts the game.
    explicit GameSession(SessionOptions options, SessionBegin beginning = {});
    ~GameSession() override;

    // Builds the global services and the main tree; false with a message when it cannot, or
    // kAlreadyRunning when another running game holds the save folder.
    bool start(std::string& error);
    // Development: one scene file (relative to the asset root) instead of the game.
    bool loadScene(const std::string& scenePath, std::string& error);
    bool begin(std::string& error) override;

    engine::SceneTree& tree() override { return tree_; }
    engine::ImageLibrary& images() override { return images_; }
    // What the window shows: the screen fitting's logical view when the game runs, else the whole
    // design canvas.
    engine::GameView view(engine::Vec2 windowPixels) const override;
    std::string shownPlace() const override;
    // The room (and which entry of it), the lock, the line on screen and the story's numbers.
    engine::FrameMarks frameMarks() override;
    game::GameRoot* root() const { return root_; }
    // Returns once every save the game asked for stands in the data folder: for whatever reads the files
    // while the game runs (the saves are written behind it).
    void waitForSaves();
    // Where the session reads its scene files.
    const engine::SceneLoader& scenes() const { return *loader_; }
    const SessionOptions& options() const { return options_; }

  private:
    SessionOptions options_;
    engine::ImageLibrary images_;
    engine::SceneTree tree_;
    engine::TypeRegistry types_;
    std::unique_ptr<engine::SceneLoader> loader_;
    engine::InputRouter router_;
    SessionBegin beginning_;
    game::GameRoot* root_ = nullptr;
    // The rooms the frames have shown, each entry numbered: a room entered again is a new entry, the
    // same entry shown again after another is a picture the story has left.
    struct RoomEntry {
        engine::NodeRef<engine::Node> room;
        int number = 0;
    };
    std::vector<RoomEntry> roomEntries_;
    int roomsEntered_ = 0;
    std::string shownRoomEntry();
};

}  // namespace app
