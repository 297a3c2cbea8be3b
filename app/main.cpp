// vimble: starts the game in a window, or headless for tests and play scripts.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/dev_config.h"
#include "app/game_session.h"
#include "app/headless_session.h"
#include "app/monkey.h"
#include "app/play_script.h"
#include "app/resource_folder.h"
#include "app/save_keeper.h"
#include "app/save_sweep.h"
#include "app/soak.h"
#include "backends/posix/posix_storage.h"
#include "backends/sdl/screenshot_run.h"
#include "backends/sdl/sdl_paths.h"
#include "backends/sdl/window_run.h"
#include "engine/resources/asset_path.h"
#include "game/rooms/parts/room_chooser.h"
#include "game/shell/root/game_root.h"

namespace {

// What one run of the program was asked for: the command line and the development switches.
struct Run {
    app::Options options;
    // Stays empty when no config file was named, so each use of it tests for presence first.
    std::optional<app::DevConfig> config;
    engine::Storage* storage = nullptr;  // the save files' storage on this system
};

// Builds fresh session options on each call, so a run mode can change its own copy, as runPlay
// does with the storage. The storage pointer is only borrowed: it points at the object in main,
// which outlives the sessions made from it.
app::SessionOptions sessionOptions(const Run& run) {
    const app::Options& o = run.options;
    app::SessionOptions s;
    if (run.config) s.switches = run.config->switches;
    s.language = o.language;
    s.assets = o.assetsDir;
    s.testAssets = o.testAssetsDir;
    s.dataDir = o.dataDir;
    // An absent seed becomes 0 here, while runSoak and runSweep pass 1 as their own separate seed
    // argument.
    s.seed = o.seed.value_or(0);
    s.mobile = o.mobile;
    s.storage = run.storage;
    // Without a size on the command line the field keeps the default of SessionOptions, and the
    // window or screenshot path may still set it.
    if (o.sizeGiven) s.windowSize = {double(o.width), double(o.height)};
    return s;
}

// The game from the start screen, or from a chosen room (the development switches' room, or the room a
// monkey run plays in), or one scene for development.
app::SessionBegin beginWith(const Run& run, std::optional<std::string> firstRoom = std::nullopt) {
    const app::Options& options = run.options;
    // A scene wins over any room: with both given, the room is never looked at. The name is
    // captured by value because the returned function may be called after this one has returned.
    if (!options.scene.empty()) {
        return [scene = options.scene](app::GameSession& s, std::string& error) {
            return s.loadScene(scene, error);
        };
    }
    // The room from the development switches replaces the caller's, so a monkey run that asks for
    // Nav_Tutorial starts in the configured room instead when one is set.
    if (run.config && run.config->room) firstRoom = *run.config->room;
    return [firstRoom](app::GameSession& s, std::string& error) {
        // The game has to start first, since entering a room works on the root that the session
        // then holds.
        if (!s.start(error)) return false;
        if (firstRoom) game::enterRoomAtStart(*s.root(), *firstRoom);
        return true;
    };
}

// Starts the game or the scene; false, with the reason printed, when it cannot.
bool begin(const Run& run, app::GameSession& session, std::optional<std::string> firstRoom = std::nullopt) {
    std::string error;
    if (beginWith(run, std::move(firstRoom))(session, error)) return true;
    std::fprintf(stderr, "vimble: %s\n", error.c_str());
    return false;
}

// The closing line that test runners read, and the exit code.
int report(const char* what, bool ok, const std::string& failure, int passed) {
    if (!ok) std::fprintf(stderr, "%s: %s\n", what, failure.c_str());
    // A run counts as one failure at most, however many things went wrong in it; the details are
    // in the text sent to stderr.
    std::printf("%d passed, %d failed\n", passed, ok ? 0 : 1);
    return ok ? 0 : 1;
}

int runPlay(const Run& run) {
    const app::Options& options = run.options;
    std::string error;
    const auto lines = app::readPlayScript(options.playScript, error);
    if (!lines) {
        std::fprintf(stderr, "vimble: %s\n", error.c_str());
        // Exit code 2 marks a run that could not be set up from its input; 1 marks a game that did
        // not start or a check that failed.
        return 2;
    }
    app::SessionOptions session = sessionOptions(run);
    // With --keep-saves every save the script writes is copied aside, labelled with the line that wrote it.
    std::string where = "the game's start";
    // Both stay in this function's scope so that they outlive the play run. The observer's
    // callback refers to the keeper, so the keeper is declared first and destroyed last.
    std::optional<app::SaveKeeper> keeper;
    std::optional<app::SaveObserver> observed;
    if (!options.keepSaves.empty()) {
        // The label is read through a reference when it is asked for, so it names the script line
        // current at that moment, not the one current at setup.
        keeper.emplace(options.keepSaves, [&where] { return where; });
        observed.emplace(*run.storage,
                         [&keeper](const std::filesystem::path& folder) { keeper->keep(folder); });
        // The session now writes through the observer, which wraps the run's real storage.
        session.storage = &*observed;
    }
    const auto lineStarts = [&where](const app::PlayLine& line) {
        where = "line " + std::to_string(line.number) + ": " + line.text;
    };
    const app::PlayResult result = app::runPlayScript(session, *lines, options.playScript, options.resume,
                                                      lineStarts, options.roomShots);
    if (keeper) {
        std::printf("kept %d saves in %s\n", keeper->kept(), options.keepSaves.c_str());
        // A problem in keeping the saves fails the run even when the script itself passed, and its
        // text takes the place of the script's own failure.
        if (!keeper->problem().empty()) return report("play", false, keeper->problem(), result.linesRun);
    }
    return report("play", result.ok, result.failure, result.linesRun);
}

int runSoak(const Run& run) {
    const app::Options& options = run.options;
    const app::SoakFigures figures =
        app::runSoak(sessionOptions(run), options.sweepSaves, *options.soak, options.seed.value_or(1));
    std::fputs(app::soakReport(figures).c_str(), stdout);
    return report("soak", figures.failure.empty(), figures.failure, figures.failure.empty() ? 1 : 0);
}

int runSweep(const Run& run) {
    const app::Options& options = run.options;
    // The monkey count doubles as the number of actions for the sweep, 300 when it is not given.
    const int actions = options.monkey.value_or(300);
    const app::SweepResult result =
        app::runSaveSweep(sessionOptions(run), options.sweepSaves, actions, options.seed.value_or(1),
                          {options.shard, options.shards});
    const std::string table = app::sweepTable(result);
    std::fputs(table.c_str(), stdout);
    // Each shard writes a file of its own, so shards sharing a folder do not overwrite each other:
    // shard 2 of 4 writes sweep.2.tsv, an unsharded run sweep.tsv.
    const std::string name =
        options.shards == 1 ? "sweep.tsv" : "sweep." + std::to_string(options.shard) + ".tsv";
    std::ofstream(std::filesystem::path(options.sweepSaves) / name) << table;
    int failed = 0;
    std::string first;
    // The counter rises only for failing rows, and only the first of them supplies the message.
    // With 10 rows of which 3 fail, failed ends at 3 and 7 are reported as passed.
    for (const auto& row : result.rows)
        if (!row.failure.empty() && failed++ == 0)
            first = "save " + row.save + " (" + row.where + "): " + row.failure;
    // A problem of the sweep as a whole outranks the failure of a single row.
    if (!result.problem.empty()) first = result.problem;
    return report("sweep", result.ok(), first, int(result.rows.size()) - failed);
}

int runMonkey(const Run& run) {
    const app::Options& options = run.options;
    app::HeadlessSession session(sessionOptions(run));
    // The monkey plays in the first room of play, not on the start screen's menu.
    if (!begin(run, session, "Nav_Tutorial")) return 1;
    // The condition is never true, so this always runs the full two seconds.
    session.runner().runUntil([] { return false; }, 2.0);  // the room settles
    const app::MonkeyResult result = app::runMonkey(session, *options.monkey, options.seed.value_or(0));
    // The action that failed is already counted in result.actions, so it is taken off: a failure
    // after action 5 reports 4 passed.
    return report("monkey", result.ok, result.failure, result.ok ? result.actions : result.actions - 1);
}

int runHeadless(const Run& run) {
    const app::Options& options = run.options;
    app::HeadlessSession session(sessionOptions(run));
    if (!begin(run, session)) return 1;
    session.runner().run(options.seconds > 0.0 ? options.seconds : 3.0);
    std::printf("after %.2f s the screen shows:\n", session.tree().time());
    for (const auto& d : session.runner().drawn()) {
        std::printf("  %s  %s%s\n", d.nodePath.c_str(), d.texture.c_str(),
                    d.text.empty() ? "" : ("\"" + d.text + "\"").c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vimble: %s\n", parsed.error.c_str());
        return 2;
    }
    // Play scripts and monkey runs play on the fixed clock for tests: their saves need not wait for the disk.
    const bool testRun = !parsed.options.playScript.empty() || parsed.options.monkey.has_value() ||
                         !parsed.options.sweepSaves.empty();  // the soak needs --sweep-saves
    posix::PosixStorage storage(testRun ? posix::PosixStorage::Durability::Cached
                                        : posix::PosixStorage::Durability::Flushed);
    // The options are copied into run, and the reference below points at that copy, so the assets
    // folder stored later is seen through both names.
    Run run{parsed.options, std::nullopt, &storage};
    const app::Options& options = run.options;
    // Answered before the resource search, so help works even where no resource folder can be
    // found.
    if (options.help) {
        std::fputs(app::helpText().c_str(), stdout);
        return 0;
    }
    const app::ResourceFolderSearch resources =
        app::findResourceFolder(options.assetsDir, sdl::executableFolder());
    if (!resources.folder) {
        std::fprintf(stderr, "vimble: %s\n", resources.error.c_str());
        return 2;
    }
    run.options.assetsDir = resources.folder->string();
    if (!options.configFile.empty()) {
        app::DevConfigResult config = app::readDevConfig(options.configFile);
        if (!config.error.empty()) {
            std::fprintf(stderr, "vimble: %s\n", config.error.c_str());
            return 2;
        }
        run.config = std::move(config.config);
    }
    // The order decides which mode wins. A soak also carries the sweep's folder, so it is tested
    // before the sweep; a sweep may carry a monkey count, so it is tested before the plain monkey
    // run.
    if (!options.playScript.empty()) return runPlay(run);
    if (options.soak) return runSoak(run);
    if (!options.sweepSaves.empty()) return runSweep(run);
    if (options.monkey) return runMonkey(run);
    // The window and the offscreen picture make the game once their facilities stand.
    const auto makeGame = [&run](engine::Vec2 windowSize) -> engine::HostedGameMaker {
        app::SessionOptions session = sessionOptions(run);
        // A width of 0 means the caller has no size of its own, and the one from the command line
        // or the default stands.
        if (windowSize.x > 0) session.windowSize = windowSize;
        return
            [session, begin = beginWith(run)] { return std::make_unique<app::GameSession>(session, begin); };
    };
    if (!options.screenshot.empty()) {
        sdl::ScreenshotOptions shot;
        shot.output = options.screenshot;
        if (options.sizeGiven) {
            shot.width = options.width;
            shot.height = options.height;
        }
        shot.afterSeconds = options.after;
        shot.mobile = options.mobile;
        shot.assetDir = options.assetsDir;
        // The game gets the same size as the picture, including the default width and height when
        // none was asked for.
        return sdl::runScreenshot(shot, makeGame({double(shot.width), double(shot.height)}));
    }
    if (options.headless) return runHeadless(run);
    sdl::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.mobile = options.mobile;
    // Passed on unchanged, unlike in runHeadless, where 0 turns into three seconds.
    window.quitAfterSeconds = options.seconds;
    window.checkFrames = options.checkFrames;
    window.frameLog = options.frameLog;
    window.assetDir = options.assetsDir;
    return sdl::runWindowed(window, makeGame({0, 0}));
}
