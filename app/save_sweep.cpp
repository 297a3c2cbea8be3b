#include "app/save_sweep.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "app/continue_game.h"
#include "app/headless_session.h"
#include "app/monkey.h"
#include "app/save_keeper.h"
#include "game/shell/root/game_root.h"
#include "game/shell/save/save_files.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The saved record of a state file, or an empty object when it cannot be read.
nlohmann::json savedRecord(const fs::path& folder) {
    const auto parsed =
        nlohmann::json::parse(readSaveFileText(folder / game::kStateFileName), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return nlohmann::json::object();
    const auto record = parsed.find(std::string(game::kRootNodePath));
    return record != parsed.end() && record->is_object() ? *record : nlohmann::json::object();
}

// The fields of `now` whose values differ from `before` (the inventory file counts as one field).
std::string changedFields(const fs::path& before, const fs::path& now) {
    if (before.empty()) return "(the first save)";
    const nlohmann::json a = savedRecord(before);
    const nlohmann::json b = savedRecord(now);
    std::string changed;
    for (const auto& [key, value] : b.items()) {
        const auto old = a.find(key);
        if (old != a.end() && *old == value) continue;
        if (!changed.empty()) changed += ' ';
        changed += key;
    }
    const bool inventoryChanged = readSaveFileText(before / game::kInventoryFileName) !=
                                  readSaveFileText(now / game::kInventoryFileName);
    if (inventoryChanged) changed += changed.empty() ? "inventory" : " inventory";
    return changed.empty() ? "-" : changed;
}

// One kept save played from a fresh copy, so that the kept one stays as it was written.
void resume(const SessionOptions& base, const fs::path& kept, int actions, unsigned long long seed,
            SweepRow& row) {
    const fs::path play = fs::path(kept).concat(".run");
    if (std::string problem = copySaveToFreshFolder(kept, play); !problem.empty()) {
        row.failure = problem;
        return;
    }
    SessionOptions options = base;
    options.dataDir = play;
    HeadlessSession session(options);
    std::string error;
    if (!session.start(error)) {
        row.failure = "the game did not start: " + error;
        return;
    }
    // A save of a first launch has no game to go on with yet: the player meets the first-launch pages of
    // the start screen, and the monkey plays there.
    if (session.root()->state().firstTimeInstall) {
        row.room = "Nav50 (first launch)";
    } else if (const std::string problem = continueSavedGame(session); !problem.empty()) {
        row.failure = problem;
        return;
    } else {
        row.room = session.root()->get("BGimgNR").toString();
    }
    // A finale that plays on under the lock is no stuck save: the limit counts from the last change shown.
    double waited = 0.0;
    if (!waitForFreeInput(session, kLongestResume, waited)) {
        row.failure = "input still locked after continuing, nothing new shown for " +
                      std::to_string(int(kLongestResume)) + " s (" + storyMark(*session.root()) + ")";
        return;
    }
    row.secondsToFree = waited;
    const MonkeyResult monkey = runMonkey(session, actions, seed);
    if (!monkey.ok) row.failure = "monkey: " + monkey.failure;
}

}  // namespace

bool SweepResult::ok() const {
    if (!problem.empty() || rows.empty()) return false;
    for (const auto& row : rows)
        if (!row.failure.empty()) return false;
    return true;
}

SweepResult runSaveSweep(const SessionOptions& options, const fs::path& keepFolder, int actions,
                         unsigned long long seed, SweepShare share) {
    SweepResult result;
    std::ifstream index(keepFolder / "saves.tsv");
    if (!index) {
        result.problem =
            "no saves.tsv in " + keepFolder.string() + ": run a play script with --keep-saves first";
        return result;
    }
    fs::path before;
    std::string line;
    for (int position = 0; std::getline(index, line); ++position) {
        const bool mine = position % share.shards == share.shard;
        SweepRow row;
        const auto tab = line.find('\t');
        row.save = line.substr(0, tab);
        row.where = tab == std::string::npos ? std::string() : line.substr(tab + 1);
        const fs::path kept = keepFolder / row.save;
        if (row.save.empty() || row.save.find_first_not_of("0123456789") != std::string::npos ||
            !fs::is_directory(kept)) {
            row.failure = "no kept save '" + row.save + "'";
        } else if (mine) {
            row.changed = changedFields(before, kept);
            resume(options, kept, actions, seed, row);
        }
        if (fs::is_directory(kept)) before = kept;
        if (mine) result.rows.push_back(std::move(row));
    }
    if (result.rows.empty()) result.problem = "the run kept no save";
    return result;
}

std::string sweepTable(const SweepResult& result) {
    std::ostringstream out;
    out << "save\tstep\troom\tsaved fields changed\tseconds to free input\tresult\n";
    for (const auto& r : result.rows) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", r.secondsToFree);
        out << r.save << '\t' << r.where << '\t' << (r.room.empty() ? "-" : r.room) << '\t' << r.changed
            << '\t' << (r.secondsToFree < 0 ? "-" : seconds) << '\t' << (r.failure.empty() ? "ok" : r.failure)
            << '\n';
    }
    if (!result.problem.empty()) out << "# " << result.problem << '\n';
    return out.str();
}

}  // namespace app
