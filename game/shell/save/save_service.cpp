#include "game/shell/save/save_service.h"

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "game/shell/save/inventory_backup.h"
#include "game/shell/save/platform_form.h"
#include "game/shell/save/save_files.h"

namespace game {

namespace {

// The per-user data folder may not exist yet on a first start.
void ensureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) engine::logError("could not create " + folder.string() + ": " + error.message());
}

// The first name beside `file` that no kept file holds yet: "<name>.bad", then "<name>.bad.2", ...
std::optional<std::filesystem::path> freeAsideName(const std::filesystem::path& file) {
    constexpr int kMaxKeptFiles = 1000;
    for (int n = 1; n <= kMaxKeptFiles; ++n) {
        std::filesystem::path aside = file;
        aside += kUnusableFileSuffix;
        if (n > 1) aside += "." + std::to_string(n);
        std::error_code error;
        if (!std::filesystem::exists(aside, error) && !error) return aside;
    }
    return std::nullopt;
}

// A save file that cannot be read is moved aside, so the next autosave cannot overwrite it. A file kept
// earlier is never replaced: each unreadable file gets a name of its own.
// True when the file now stands aside under a new name.
bool keepAside(engine::Storage& storage, const std::filesystem::path& file, std::string_view problem,
               std::string_view consequence) {
    const auto aside = freeAsideName(file);
    std::string why = "every name for a kept file is taken";
    if (!aside || !storage.keepAside(file, *aside, why)) {
        engine::logError(file.string() + " cannot be used (" + std::string(problem) +
                         ") and could not be moved aside: " + why + "; " + std::string(consequence));
        return false;
    }
    engine::logWarning(file.string() + " cannot be used (" + std::string(problem) + "); kept as " +
                       aside->string() + "; " + std::string(consequence));
    return true;
}

void logSkipped(const std::filesystem::path& file, std::string_view what, const SkippedEntries& skipped) {
    if (skipped.count() == 0) return;
    engine::logWarning(file.filename().string() + ": passed over " + std::string(what) + ": " +
                       skipped.summary());
}

}  // namespace

SaveService::SaveService(GameState& state, Inventory& inventory, SaveHost& host, SaveFolders folders,
                         engine::Storage& storage, SaveWriting writing)
    : state_(state),
      inventory_(inventory),
      host_(host),
      folders_(std::move(folders)),
      storage_(storage),
      writes_(storage, writing == SaveWriting::InBackground) {}

SaveService::~SaveService() {
    writes_.waitUntilWritten();
    // The game is going: the player can no longer be told, but the log still says what was lost.
    for (const auto& folder : writes_.takeFailures())
        engine::logError("the game was not saved; the last save stays in " + folder.string());
}

void SaveService::waitForWrites() {
    writes_.waitUntilWritten();
    reportFailedWrites();
}

void SaveService::reportFailedWrites() {
    for (const auto& folder : writes_.takeFailures()) noteSaveFailed(folder);
}

std::optional<std::filesystem::path> SaveService::saveFolder() const {
    if (folderHeldElsewhere_) return std::nullopt;
    const std::filesystem::path* folder = state_._localSave   ? &folders_.resourceFolder
                                          : state_.saveSwitch ? &folders_.userDataFolder
                                                              : nullptr;
    // A folder the platform could not name is no place to save.
    if (!folder || folder->empty()) return std::nullopt;
    return *folder;
}

std::optional<std::filesystem::path> SaveService::stateFilePath() const {
    const auto folder = saveFolder();
    if (!folder) return std::nullopt;
    return *folder / kStateFileName;
}

std::optional<std::filesystem::path> SaveService::inventoryFilePath() const {
    const auto folder = saveFolder();
    if (!folder) return std::nullopt;
    return *folder / kInventoryFileName;
}

bool SaveService::holdSaveFolder(const std::filesystem::path& folder) {
    ensureFolder(folder);
    engine::FolderHoldResult held = storage_.holdFolder(folder / kLockFileName);
    switch (held.status) {
        case engine::HoldStatus::Held:
            folderHold_ = std::move(held.hold);
            return true;
        case engine::HoldStatus::InUse:
            folderHeldElsewhere_ = true;
            engine::logError("another game is running on the save files in " + folder.string() +
                             "; they are left to it");
            return false;
        case engine::HoldStatus::Unavailable:
            // No other game can hold it either; should saving fail there too, the player is told.
            engine::logError("the save folder cannot be held for this game alone (" + held.error + ")");
            return true;
    }
    return true;
}

bool SaveService::start(std::string_view osName) {
    onDesktop_ = isDesktopSystem(osName);
    state_._is_mobile = mobileFormFor(osName, state_.Mobile);

    const auto stateFile = stateFilePath();
    if (!stateFile) return true;  // both save switches off: the record keeps its defaults
    if (!holdSaveFolder(stateFile->parent_path())) return false;
    std::error_code error;
    // symlink_status: a link in place of the state file is a state file that cannot be used.
    if (std::filesystem::exists(std::filesystem::symlink_status(*stateFile, error))) {
        const StateLoad loaded = load_game();
        loadINV();
        // The damaged file is aside: a fresh one now, or the next start would take this for a new game
        // and write an empty inventory over the one just loaded.
        if (loaded == StateLoad::Unusable) save_saveFile();
    } else {
        reset_init();
        // An inventory without its state file belongs to no game this start can continue; it is kept
        // rather than overwritten with the new game's empty list.
        const auto inventoryFile = inventoryFilePath();
        if (std::filesystem::exists(std::filesystem::symlink_status(*inventoryFile, error)))
            keptAside_ |=
                keepAside(storage_, *inventoryFile, "there is no state file beside it", "a new game starts");
        save_saveFile();
        save_saveInvFile();
    }
    return true;
}

void SaveService::noteSaveFailed(const std::filesystem::path& folder) {
    engine::logError("the game was not saved; the last save stays in " + folder.string());
    if (std::exchange(savingFailed_, true)) return;
    host_.showSavingFailed();
}

void SaveService::save_game() {
    const auto folder = saveFolder();
    // The record is taken now: the inventory file as the list stands, then the state file with the
    // inventory mirrored into its backup slots. Both files are first written completely under temporary
    // names and then renamed back to back, the inventory first; a save lands whole or, when either file
    // cannot be written, not at all.
    engine::FileBatch batch;
    if (folder) {
        ensureFolder(*folder);
        batch.folder = *folder;
        batch.set(std::string(kInventoryFileName), inventoryFileText(inventory_));
        mirrorInventoryIntoBackup(inventory_, state_);
    }
    engine::logInfo("SAVE_GAME");
    if (!folder) return;

    batch.set(std::string(kStateFileName), stateFileText(state_));
    writes_.submit(std::move(batch));
    reportFailedWrites();
    // A failed save still releases the lock: the player plays on and the next unlock tries again.
    if (state_.is_saving) host_.unlockSceneAfterSave();
}

void SaveService::reset_init() {
    state_.resetGame();
    host_.resetCloseUpView();
    inventory_.clear();
}

void SaveService::reset_game() {
    reset_init();
    save_game();
}

StateLoad SaveService::load_game() {
    const auto file = stateFilePath();
    if (!file) return StateLoad::SavingOff;
    waitForWrites();
    const engine::ReadResult read = storage_.readUpTo(*file, kMaxStateFileBytes);
    if (read.status == engine::ReadStatus::Missing) return StateLoad::Missing;

    backupIncomplete_ = false;
    std::string problem = read.error;
    if (read.status == engine::ReadStatus::Ok) {
        const StateFileLoad load = applyStateFile(read.text, state_);
        backupIncomplete_ = load.usable && !load.backupWhole();
        logSkipped(*file, "keys that are no saved field", load.unknownKeys);
        logSkipped(*file, "values of the wrong type", load.wrongTypes);
        logSkipped(*file, "values out of range (clamped, or left as they were)", load.outOfRange);
        if (load.usable) return StateLoad::Loaded;
        problem = load.problem;
    }
    keptAside_ |= keepAside(storage_, *file, problem, "the game starts fresh");
    return StateLoad::Unusable;
}

void SaveService::loadINV() {
    const auto file = inventoryFilePath();
    if (!file) return;
    waitForWrites();
    const engine::ReadResult read = storage_.readUpTo(*file, kMaxInventoryFileBytes);
    if (read.status == engine::ReadStatus::Missing) return;

    std::string problem = read.error;
    if (read.status == engine::ReadStatus::Ok) {
        const InventoryFileLoad load = appendInventoryFile(read.text, inventory_);
        logSkipped(*file, "entries that are no item or stand twice", load.refusedEntries);
        if (load.usable) {
            // A backup with slots missing or refused would bring back a part of the inventory in place
            // of the whole: the file stands, and the next save writes the backup whole again.
            if (backupIncomplete_ && state_.invSaveSystemInit == 1) {
                state_.invSaveSystemInit = 0;
                engine::logWarning(
                    file->filename().string() +
                    ": the state file's inventory backup is incomplete; this file's items stand");
            }
            return;
        }
        problem = load.problem;
    }
    keptAside_ |=
        keepAside(storage_, *file, problem, "the inventory comes from the backup in the state file");
}

bool SaveService::writeOneFile(std::string_view fileName, const std::string& contents) {
    const auto folder = saveFolder();
    if (!folder) return false;
    ensureFolder(*folder);
    engine::FileBatch batch;
    batch.folder = *folder;
    batch.set(std::string(fileName), contents);
    writes_.submit(std::move(batch));
    // Written in place, the failure is this file's; behind the game, one of the saves before it.
    const auto failed = writes_.takeFailures();
    for (const auto& where : failed) noteSaveFailed(where);
    return failed.empty();
}

bool SaveService::writeSideFile(std::string_view fileName, std::string_view contents) {
    return writeOneFile(fileName, std::string(contents));
}

engine::ReadResult SaveService::readSideFile(std::string_view fileName, std::size_t maxBytes) {
    const auto folder = saveFolder();
    if (!folder) return {};
    waitForWrites();
    return storage_.readUpTo(*folder / fileName, maxBytes);
}

bool SaveService::save_saveFile() {
    return writeOneFile(kStateFileName, stateFileText(state_));
}

bool SaveService::save_saveInvFile() {
    return writeOneFile(kInventoryFileName, inventoryFileText(inventory_));
}

void SaveService::totalLoad(int count) {
    const std::lock_guard lock(loadCounterMutex_);
    totalLoadNR_ = count;
}

void SaveService::doneLoading() {
    const std::lock_guard lock(loadCounterMutex_);
    ++loadingNR_;
    if (loadingNR_ == totalLoadNR_) {
        changeOK_ = true;
        totalLoadNR_ = 0;
    }
}

void SaveService::resetLoading() {
    const std::lock_guard lock(loadCounterMutex_);
    changeOK_ = false;
    loadingNR_ = 0;
}

int SaveService::loadingNR() const {
    const std::lock_guard lock(loadCounterMutex_);
    return loadingNR_;
}

int SaveService::totalLoadNR() const {
    const std::lock_guard lock(loadCounterMutex_);
    return totalLoadNR_;
}

bool SaveService::changeOK() const {
    const std::lock_guard lock(loadCounterMutex_);
    return changeOK_;
}

void SaveService::onActionReleased(std::string_view action) {
    if (action == "windowedMode" && onDesktop_) host_.toggleFullscreen();
}

}  // namespace game
