// Every sound the game names exists and decodes; a damaged file is survived.

#ifdef VIMBLE_HAVE_SDL

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "backends/sdl/sdl_mixer_audio.h"
#include "backends/sdl/sdl_session.h"
#include "engine/resources/asset_path.h"

namespace {

namespace fs = std::filesystem;

// Sound paths written out in the game's code and scene files. The voices' paths are built from row and
// item numbers; every voice that ships is decoded below.
std::set<std::string> soundPathsNamed() {
    // The source tree is found from the test data directory, two levels up, so the scan does not
    // depend on where the test is run from.
    const fs::path source = fs::path(VIMBLE_TEST_DATA) / ".." / "..";
    // Matches whole literals such as "Sounds/GameSFX/Poof.ogg". A name holding a space or a
    // hyphen, or a path put together at run time, is not found here.
    const std::regex soundPath(R"(Sounds/(Music|GameSFX|System)/[A-Za-z0-9_]+\.(ogg|wav))");
    std::set<std::string> found;
    for (const char* dir : {"game", "engine", "assets/Scenes"}) {
        for (const auto& entry : fs::recursive_directory_iterator(source / dir)) {
            if (!entry.is_regular_file()) continue;
            const auto text = engine::readTextFile(entry.path());
            if (!text) continue;
            // The matches point into `text`, which must stay alive and unchanged until the loop
            // ends; the default-made `end` marks the finish.
            for (std::sregex_iterator it(text->begin(), text->end(), soundPath), end; it != end; ++it)
                found.insert(it->str());
        }
    }
    return found;
}

TEST(SoundAssets, EverySoundTheGameNamesExistsAndDecodes) {
    // SDL picks its audio driver when audio starts, so this must come before the session. The
    // final 1 replaces a value already in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Declared before the audio so that it is destroyed after it.
    sdl::SdlSession session(0);
    sdl::SdlMixerAudio audio(VIMBLE_ASSETS);
    ASSERT_TRUE(audio.ok());
    auto paths = soundPathsNamed();
    // And every sound that ships, whether or not a room names it yet.
    for (const char* dir :
         {"Sounds/Music", "Sounds/GameSFX", "Sounds/System", "Audio", "Audio/Dialogue", "Audio/Inspect"})
        for (const auto& entry : fs::directory_iterator(fs::path(VIMBLE_ASSETS) / dir))
            if (entry.is_regular_file())
                paths.insert(std::string(dir) + "/" + entry.path().filename().string());
    // Guards the loop below, which would pass without checking anything if the scans came back
    // empty.
    EXPECT_GT(paths.size(), 500u);
    for (const std::string& path : paths) {
        const bool song = path.starts_with("Sounds/Music/");
        // Only paths under Sounds/Music/ are played as songs. A handle of 0 means that nothing
        // started.
        const auto handle = audio.play(path, -80, false, 0, song);
        EXPECT_NE(handle, 0u) << path;
        audio.stop(handle);
    }
}

TEST(SoundAssets, ADamagedSoundIsSilenceAndTheGameGoesOn) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::SdlSession session(0);
    const fs::path dir = fs::temp_directory_path() / "vimble-damaged-sound";
    fs::create_directories(dir / "Sounds");
    {
        std::ifstream whole(fs::path(VIMBLE_ASSETS) / "Sounds/GameSFX/Poof.ogg", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
        // Makes sure both cuts below really shorten the file: 60 bytes is a small piece of it, and
        // half is still at least 2000 bytes.
        ASSERT_GT(bytes.size(), 4000u);
        // Each unnamed stream closes at the end of its own statement, so the files are fully
        // written before the audio opens them.
        std::ofstream(dir / "Sounds/headers.ogg", std::ios::binary) << bytes.substr(0, 60);
        std::ofstream(dir / "Sounds/cut.ogg", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        std::ofstream(dir / "Sounds/noise.ogg", std::ios::binary) << std::string(5000, '\x5a');
    }
    sdl::SdlMixerAudio audio(dir);
    ASSERT_TRUE(audio.ok());
    EXPECT_EQ(audio.play("Sounds/headers.ogg", 0, false, 0, false), 0u);
    EXPECT_EQ(audio.play("Sounds/noise.ogg", 0, false, 0, false), 0u);
    EXPECT_EQ(audio.play("Sounds/noise.ogg", 0, true, 0, true), 0u);
    // A file cut short plays what it has.
    const auto cut = audio.play("Sounds/cut.ogg", 0, false, 0, false);
    audio.stop(cut);
    fs::remove_all(dir);
}

TEST(SoundAssets, AWavPathIsServedByTheOggOfTheSameName) {
    const fs::path assets(VIMBLE_ASSETS);
    const auto song = engine::resolveSoundFile(assets, "Sounds/Music/Whimsical_BG5.wav");
    ASSERT_TRUE(song);
    EXPECT_EQ(song->extension(), ".ogg");
    EXPECT_FALSE(engine::resolveSoundFile(assets, "Sounds/Music/None.wav"));
    // A path that climbs out with ".." is refused, although the rest of it names a song that
    // exists.
    EXPECT_FALSE(engine::resolveSoundFile(assets, "../Sounds/Music/Whimsical_BG5.wav"));
    // Only the last extension counts: Poof.ogg exists, but "Poof.wav.ogg" is not reduced to it.
    EXPECT_FALSE(engine::resolveSoundFile(assets, "Sounds/GameSFX/Poof.wav.ogg"));
}

}  // namespace

#endif
