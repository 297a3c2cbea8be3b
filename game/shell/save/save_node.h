#pragma once
// The global service `Save` as a node beside the main tree: it owns the save service, which works
// on the root's record, and answers the calls the game makes on it by name.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "game/shell/save/save_service.h"

namespace game {

class GameRoot;

class SaveNode : public engine::Node, private SaveHost {
    ENGINE_CLASS(SaveNode)
  public:
    explicit SaveNode(std::string name = "Save") : Node(std::move(name)) {}
    ~SaveNode() override;

    // Binds the service to the root's record and runs its start-up (load or fresh files).
    // Runs before any node of the main tree is ready. False when another running game holds the save
    // folder (see SaveService::start): this game must not go on.
    bool attach(GameRoot& root, SaveFolders folders, const std::string& osName, engine::Storage& storage,
                SaveWriting writing = SaveWriting::InPlace);

    // Virtual for the tests' stand-ins, which count the saves and write no files.
    virtual void save_game();
    // How many saves this run has asked for: the play scripts' resume variant restarts only after one.
    int savesAsked() const { return savesAsked_; }
    void setSavesAsked(int count) { savesAsked_ = count; }
    void reset_game();
    bool isMobile() const;
    SaveService* service() const { return service_.get(); }

    // The notice a failed save shows, below the root, and how long it stays. Its text is the interface
    // text `savingFailed` of the language the root has chosen.
    static constexpr std::string_view kSavingFailedNoticePath = "GUI_Center/SaveNotice";
    static constexpr double kNoticeSeconds = 5.0;

  protected:
    void unhandledInput(engine::InputEvent& event) override;
    void process(double dt) override;

  private:
    void unlockSceneAfterSave() override;
    void resetCloseUpView() override;
    void toggleFullscreen() override;
    void showSavingFailed() override;
    void showNotice(std::string_view text);
    // The notice of a damaged save set aside at start, once the menu is on screen.
    void showKeptAsideNoticeWhenShown();
    // Steps are watched while a save is being written, so that a failure there is told.
    void watchWrites();

    engine::NodeRef<GameRoot> root_;
    std::unique_ptr<SaveService> service_;
    double noticeLeft_ = 0.0;  // seconds the saving notice stays on the screen
    bool keptAsideNoticeDue_ = false;
    int savesAsked_ = 0;
};

}  // namespace game
