/*
 * Plays a seeded monkey through the game in legs and gathers figures until the wanted number of
 * actions is reached or a leg fails. For each leg a checkpoint is copied into a play folder, a new
 * headless session starts there, and a storage wrapper reads back the saves as they are written.
 * The figures are both the result and the loop's state: the legs and actions so far choose the
 * next checkpoint, seed and length.
 */
#include "app/soak.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/continue_game.h"
#include "app/headless_session.h"
#include "app/monkey.h"
#include "app/save_keeper.h"
#include "game/shell/root/game_root.h"
#include "game/shell/save/save_files.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// What is wrong with the save that just landed in `folder`, read back as the next start would read it.
std::string saveProblem(const fs::path& folder) {
    // An empty result means the save is good. The state file is judged before the inventory, and
    // only the first problem found is told.
    game::GameState state;
    const game::StateFileLoad loaded =
        game::applyStateFile(readSaveFileText(folder / game::kStateFileName), state);
    if (!loaded.usable) return "a save does not load: " + loaded.problem;
    if (loaded.wrongTypes.count())
        return "a save holds values its fields cannot: " + loaded.wrongTypes.summary();
    if (loaded.outOfRange.count()) return "a save holds values out of range: " + loaded.outOfRange.summary();
    game::Inventory inventory;
    const game::InventoryFileLoad items =
        game::appendInventoryFile(readSaveFileText(folder / game::kInventoryFileName), inventory);
    if (!items.usable) return "an inventory save does not load: " + items.problem;
    if (items.refusedEntries.count())
        return "an inventory save holds no items: " + items.refusedEntries.summary();
    return {};
}

std::vector<fs::path> checkpointFolders(const fs::path& checkpoints) {
    std::vector<fs::path> found;
    std::error_code ec;
    // With the error code passed in, a missing or unreadable folder gives an empty list instead of
    // an exception. Only names made of digits count, which also keeps out the "soak.run." folders
    // made below.
    for (const auto& entry : fs::directory_iterator(checkpoints, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && !name.empty() &&
            name.find_first_not_of("0123456789") == std::string::npos &&
            fs::exists(entry.path() / game::kStateFileName))
            found.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting is what lets the same seed meet the same
    // checkpoints in the same order. Paths compare as text: "10" comes before "9", but "09" before
    // "10".
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

SoakFigures runSoak(const SessionOptions& options, const fs::path& checkpoints, long long actions,
                    unsigned long long seed) {
    SoakFigures figures;
    const std::vector<fs::path> starts = checkpointFolders(checkpoints);
    if (starts.empty()) {
        figures.failure =
            "no checkpoint saves in " + checkpoints.string() + ": run a play script with --keep-saves";
        return figures;
    }
    // A folder of this run's own: two soaks may play from one set of checkpoints side by side.
    const fs::path play = checkpoints / ("soak.run." + std::to_string(::getpid()));
    // The legs spread over the checkpoints from the first to the last, however few they are.
    const long long planned = std::max<long long>(1, (actions + kSoakLegActions - 1) / kSoakLegActions);
    while (figures.actions < actions) {
        // With 3 checkpoints and 6 planned legs the turns are 0, 0, 1, 1, 2, 2; with 10
        // checkpoints and 5 legs they are 0, 2, 4, 6, 8. The last remainder keeps the index in
        // range if more legs run than were planned.
        const auto turn =
            std::size_t((figures.legs * (long long)starts.size()) / planned % (long long)starts.size());
        const fs::path& start = starts[turn];
        const std::string leg =
            "leg " + std::to_string(figures.legs + 1) + " from " + start.filename().string();
        if (std::string problem = copySaveToFreshFolder(start, play); !problem.empty()) {
            figures.failure = leg + ": " + problem;
            return figures;
        }
        std::string badSave;
        // Declared before the session, which is therefore destroyed first, while the storage its
        // options point to still exists. Later bad saves do not replace the first one's message.
        SaveObserver checked(*options.storage, [&](const fs::path& folder) {
            ++figures.savesWritten;
            if (badSave.empty()) badSave = saveProblem(folder);
        });
        SessionOptions legOptions = options;
        legOptions.dataDir = play;
        legOptions.storage = &checked;
        HeadlessSession session(legOptions);
        std::string error;
        if (!session.start(error)) {
            figures.failure = leg + ": the game did not start: " + error;
            return figures;
        }
        if (!session.root()->state().firstTimeInstall)
            if (const std::string problem = continueSavedGame(session); !problem.empty()) {
                figures.failure = leg + ": " + problem;
                return figures;
            }
        // The last leg plays only what is left: 2500 actions make legs of 1000, 1000 and 500.
        const int legActions = int(std::min<long long>(kSoakLegActions, actions - figures.actions));
        // The leg count goes up only afterwards, so the leg reported as "leg 3" ran with seed + 2.
        const MonkeyResult run = runMonkey(session, legActions, seed + std::uint64_t(figures.legs),
                                           {kSoakLongestLock, /*useItems=*/true});
        session.waitForSaves();  // every save of the leg checked before the leg is judged
        ++figures.legs;
        figures.actions += run.actions;
        figures.rooms.insert(run.rooms.begin(), run.rooms.end());
        // The figures take in the leg before it is judged, so a failed leg's actions and rooms are
        // counted too.
        if (run.longestLock > figures.longestLock) {
            figures.longestLock = run.longestLock;
            figures.longestLockAt = run.longestLockAt;
        }
        if (!run.ok)
            figures.failure = leg + ": " + run.failure;
        else if (!badSave.empty())
            figures.failure = leg + ": " + badSave;
        // Returning here skips the removal below, so the play folder of a failed leg stays on
        // disk.
        if (!figures.failure.empty()) return figures;
    }
    fs::remove_all(play);
    return figures;
}

// The failure text is not part of the report; a caller has to look at it separately.
std::string soakReport(const SoakFigures& f) {
    std::ostringstream out;
    out << "soak: " << f.actions << " actions in " << f.legs << " legs, " << f.rooms.size()
        << " rooms visited, " << f.savesWritten << " saves written, longest lock " << f.longestLock << " s";
    if (!f.longestLockAt.empty()) out << " (" << f.longestLockAt << ")";
    out << "\nrooms:";
    for (const auto& room : f.rooms) out << ' ' << room;
    out << '\n';
    return out.str();
}

}  // namespace app
