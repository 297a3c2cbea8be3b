// Play scripts and command lines that would check nothing, or never end: each is one line of error
// and a failed run. The scripts stand in the fuzz corpus, which the fuzz targets replay too.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/command_line.h"
#include "app/dev_config.h"
#include "app/game_session.h"
#include "app/play_script.h"
#include "backends/posix/posix_storage.h"

namespace {

namespace fs = std::filesystem;

// The build passes the corpus folder in as a macro. The tests below read two folders under it,
// play_script and dev_config.
const fs::path kCorpus = fs::path(VIMBLE_FUZZ_CORPUS);

// Made on entry and removed with all its contents by the destructor, so an ASSERT that leaves a
// test early still cleans up. The name holds only the process id: two of these alive at once in
// one process would share a folder, and the first to go would delete the other's files. Each test
// therefore holds just one.
struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("vimble-play-" + std::to_string(::getpid()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
};

TEST(PlayScriptCorpus, EveryLineThatChecksNothingOrNeverEndsFailsAtOnce) {
    struct Case {
        const char* file;
        const char* error;
    } cases[] = {
        {"extra_words.play", "takes 1 word after the command, not 2"},
        {"unknown_field.play", "'typo' is no field of the state record"},
        {"unknown_node.play", "no node at 'nav/nothing_here'"},
        {"unknown_property.play", "'nav' has no property 'no_such_property'"},
        {"path_above_root.play", "'../Save' is no path below the root"},
        {"path_from_tree_root.play", "'/root/Save' is no path below the root"},
        {"unclosed_quote.play", "a quote is not closed"},
        {"wait_forever.play", "wants a number of seconds from 0 to 600"},
        {"wait_until_forever.play", "wants a number of seconds from 0 to 600"},
        {"hold_forever.play", "wants a hotspot and seconds up to 600"},
        {"item_out_of_range.play", "wants an item number"},
        {"row_out_of_range.play", "wants a row number"},
    };
    // Declared before the storage and the options, so the folder is removed last. The options keep
    // a bare pointer to the storage, which must outlive every run in the loop.
    TempFolder data;
    posix::PosixStorage storage;
    app::SessionOptions options;
    options.assets = VIMBLE_ASSETS;
    options.dataDir = data.path;
    options.storage = &storage;
    const auto started = std::chrono::steady_clock::now();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        // Reading has to succeed here: these files are well formed enough to load, and the refusal
        // under test comes from running them. The ASSERT ends the whole test, so later cases are
        // not tried after an unreadable file.
        const auto lines = app::readPlayScript((kCorpus / "play_script" / c.file).string(), error);
        ASSERT_TRUE(lines) << error;
        const app::PlayResult result = app::runPlayScript(options, *lines, c.file);
        EXPECT_FALSE(result.ok);
        // Looked for as a part of the failure, which may say more around it, such as where the
        // line stands.
        EXPECT_NE(result.failure.find(c.error), std::string::npos) << result.failure;
        EXPECT_EQ(result.failure.find('\n'), std::string::npos) << result.failure;
    }
    // The limit covers all twelve runs together and is looked at once they have returned. A steady
    // clock is used so that a change of the system time cannot bend the result.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 30.0) << "a wait was not refused";
}

TEST(PlayScriptCorpus, AScriptThatIsNoFileOrHoldsNoCommandIsRefused) {
    TempFolder folder;
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here. The case passes only if the reader turns the pipe down without waiting on it.
    const fs::path fifo = folder.path / "script.play";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The paths are put together at run time, so the table owns them as strings; the expected
    // errors are literals and can stay pointers.
    struct Case {
        std::string path;
        const char* error;
    } cases[] = {
        {"", "cannot read the play script"},
        {folder.path.string(), "cannot read the play script"},
        {fifo.string(), "cannot read the play script"},
        {(kCorpus / "play_script" / "empty.play").string(), "holds no command"},
        {(kCorpus / "play_script" / "no_command.play").string(), "holds no command"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::readPlayScript(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.path << " said: " << error;
    }
}

TEST(PlayScriptCorpus, EmptyNamesAndTheMonkeyOnOneSceneAreCommandLineErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--play", ""}, "--play needs a value, not an empty one"},
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
        {{"--scene", ""}, "--scene needs a value, not an empty one"},
        {{"--config", ""}, "--config needs a value, not an empty one"},
        {{"--screenshot", ""}, "--screenshot needs a value, not an empty one"},
        {{"--assets", ""}, "--assets needs a value, not an empty one"},
        {{"--monkey", "5", "--scene", "Scenes/Demo.json"}, "--monkey plays the game"},
        {{"--screenshot", "a.png", "--size", "20000x20000"}, "from 16x16 to 16384x16384"},
        {{"--play", "a.play", "--scene", "Scenes/Demo.json"}, "--play plays the game"},
        {{"--monkey", "5", "--play", "a.play"}, "--monkey does not go with --play or --screenshot"},
    };
    for (const auto& c : cases) {
        // Only the parser runs, so a.play and a.png need not exist. The size case asks for 20000
        // on each side, above the 16384 that the message gives as the limit.
        const auto r = app::parseCommandLine(c.args);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    EXPECT_NE(app::helpText().find("at most 600 s"), std::string::npos)
        << "the help names the bound of a wait";
}

// Development switch files from the corpus: every one is a switch set or one line of error.
TEST(DevConfigCorpus, HostileFilesGiveOneLine) {
    // Walks whatever the folder holds, so a new corpus file is covered without a change here.
    for (const auto& entry : fs::directory_iterator(kCorpus / "dev_config")) {
        SCOPED_TRACE(entry.path().filename().string());
        const app::DevConfigResult r = app::readDevConfig(entry.path().string());
        // An empty error passes too, since a file may be a valid set of switches. The loop below
        // therefore names the files that must be refused.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
    for (const char* file :
         {"number_out_of_range.json", "deep_nesting.json", "empty.json", "not_an_object.json"})
        EXPECT_NE(app::readDevConfig((kCorpus / "dev_config" / file).string()).error, "") << file;
}

}  // namespace
