#pragma once
// The save service `Save`: decides the platform form at start, restores the saved game or starts a fresh
// one, and writes both save files whenever the game asks. Autosave must never lose the last good save:
// files are replaced whole (see atomic_file.h), every value read is checked, and a file that cannot be
// read is kept aside as "<name>.bad" (then ".bad.2", ...) rather than overwritten.
//
// The service works on the root's state record and inventory list; what only the root can do it asks of
// the root through SaveHost.
//
// A save takes its record at once; with SaveWriting::InBackground its files are written, synced and moved
// into place on a writer thread, in the order the saves were asked, so that a room's entry never waits
// for the disk; so are the single files below. Everything that reads the save folder waits for that
// writer first, and so does the end of the service. A save that fails there is told as one that fails in
// place, at the next reportFailedWrites() (the save node asks at each step while the writer works).

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/storage/storage.h"
#include "engine/storage/write_queue.h"
#include "game/shell/state/game_state.h"
#include "game/shell/state/inventory.h"

namespace game {

// What the root does for the save service.
class SaveHost {
  public:
    virtual ~SaveHost() = default;
    // Releases the input lock without saving; run at the end of a save started by unlockScene.
    virtual void unlockSceneAfterSave() = 0;
    // The close-up view's own new-game reset.
    virtual void resetCloseUpView() = 0;
    // Switches the window between fullscreen and windowed.
    virtual void toggleFullscreen() = 0;
    // Tells the player that saving does not work here (a read-only or full save folder); asked once a
    // session, at the first save that fails.
    virtual void showSavingFailed() {}
};

// The two folders the save files may stand in.
struct SaveFolders {
    std::filesystem::path resourceFolder;  // the game's own resource folder, used when _localSave is on
    std::filesystem::path userDataFolder;  // the per-user data folder, used when only _Save is on
};

enum class StateLoad {
    SavingOff,  // both save switches off: nothing read
    Missing,    // no state file
    Loaded,     // the state file was read (values that broke the rules were passed over)
    Unusable,   // the state file could not be read as a save; it was moved aside to saveFile.save.bad
};

enum class SaveWriting { InPlace, InBackground };

class SaveService {
  public:
    // `storage` is the platform's file storage; it must outlive the service.
    SaveService(GameState& state, Inventory& inventory, SaveHost& host, SaveFolders folders,
                engine::Storage& storage, SaveWriting writing = SaveWriting::InPlace);
    // Waits for the saves still being written; a failure among them is logged.
    ~SaveService();
    SaveService(const SaveService&) = delete;
    SaveService& operator=(const SaveService&) = delete;

    // Start-up, before any node of the main tree is ready: the platform form from the system's name, the
    // save folder held for this game alone, then either the saved game is loaded or a fresh one is reset
    // and written at once. False when another running game holds the save folder: this one then reads
    // and writes nothing there, now or later (two games on one folder would overwrite each other's saves).
    bool start(std::string_view osName);

    // Writes the inventory file and the state file, mirroring the inventory into the backup slots first;
    // then, while the root is saving, releases its input lock. "SAVE_GAME" is printed on every call.
    void save_game();
    // A new game, saved at once.
    void reset_game();
    // A new game without the save.
    void reset_init();

    StateLoad load_game();
    // Appends the inventory file's items to the inventory list.
    void loadINV();
    // One file each, with the content save_game writes; no backup slots, no unlock. False when no save
    // folder is in use or a write is known to have failed (written in place: this one; behind the game:
    // one before it, as this one's own failure is told later like any save's).
    bool save_saveFile();
    bool save_saveInvFile();
    // A file of its own beside the save files (the lockbox's tiles): written whole like the two above, or
    // read up to `maxBytes`. Nothing is written, and a read finds it missing, while no save folder is in
    // use.
    bool writeSideFile(std::string_view fileName, std::string_view contents);
    engine::ReadResult readSideFile(std::string_view fileName, std::size_t maxBytes);

    // The load counter of the background loading queue; doneLoading may come from its worker thread.
    void totalLoad(int count);
    void doneLoading();
    void resetLoading();
    int loadingNR() const;
    int totalLoadNR() const;
    bool changeOK() const;

    // Input: a release of "windowedMode" toggles fullscreen on a desktop system.
    void onActionReleased(std::string_view action);

    // Where the save files stand: the resource folder with _localSave, else the user folder with _Save,
    // else nowhere.
    std::optional<std::filesystem::path> saveFolder() const;
    std::optional<std::filesystem::path> stateFilePath() const;
    std::optional<std::filesystem::path> inventoryFilePath() const;

    // Returns once every save asked for stands in the save folder (or has failed and been told).
    void waitForWrites();
    // Whether a save is still on its way to the save folder.
    bool writing() const { return writes_.writing(); }
    // Tells of the saves that failed on the writer since the last call: logged, and the player told.
    void reportFailedWrites();

    // Whether a save of this session has failed.
    bool savingFailed() const { return savingFailed_; }
    // Whether this start set a damaged save file aside (the player is told once).
    bool keptFileAside() const { return keptAside_; }

  private:
    bool writeOneFile(std::string_view fileName, const std::string& contents);
    // False when another game holds `folder`; a folder that cannot be held at all is played on.
    bool holdSaveFolder(const std::filesystem::path& folder);
    void noteSaveFailed(const std::filesystem::path& folder);

    GameState& state_;
    Inventory& inventory_;  // the root's inventory list (_invArray)
    SaveHost& host_;
    SaveFolders folders_;
    engine::Storage& storage_;
    // While this game alone saves in its folder; let go after the queued writes (below) are done.
    std::unique_ptr<engine::FolderHold> folderHold_;
    bool folderHeldElsewhere_ = false;
    bool onDesktop_ = false;
    bool savingFailed_ = false;
    // The state file last read held its inventory backup incomplete or damaged.
    bool backupIncomplete_ = false;
    bool keptAside_ = false;

    mutable std::mutex loadCounterMutex_;
    int loadingNR_ = 0;
    int totalLoadNR_ = 0;
    bool changeOK_ = false;

    // Last: destroyed first, it writes what is still queued while everything it reports to stands.
    engine::WriteQueue writes_;
};

}  // namespace game
