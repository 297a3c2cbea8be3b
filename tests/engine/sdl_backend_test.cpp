// The SDL backend without a display: fonts, offscreen drawing of images, the disk cache, sound.
#ifdef VIMBLE_HAVE_SDL

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <SDL.h>

#include "backends/sdl/ffmpeg_video.h"
#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/sdl_mixer_audio.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_session.h"
#include "engine/canvas/painter.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(SdlFonts, TheFontHasEveryCharacterTheSevenLanguagesNeed) {
    sdl::SdlSession session(0);
    ASSERT_TRUE(session.ok()) << session.error();
    sdl::FontSet fonts;
    ASSERT_TRUE(fonts.available());
    std::string latin1;
    for (char32_t c = 0x20; c <= 0x7E; ++c) latin1 += static_cast<char>(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) {
        latin1 += static_cast<char>(0xC0 | (c >> 6));
        latin1 += static_cast<char>(0x80 | (c & 0x3F));
    }
    EXPECT_TRUE(fonts.hasGlyphs(latin1));
    EXPECT_TRUE(fonts.hasGlyphs("ąćęłńśźż ŁŚŹŻ ĄĆĘŃ œŒ ’ “ ” … \u00a0"));
    EXPECT_GT(fonts.width("Zażółć gęślą jaźń", 40), fonts.width("Zażółć", 40));
}

struct Offscreen : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("vimble-sdl-" + std::to_string(::getpid()));
    sdl::SdlSession session{0};
    sdl::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888)};
    sdl::RendererPtr software{SDL_CreateSoftwareRenderer(target.get())};
    sdl::FontSet fonts;

    void SetUp() override {
        fs::create_directories(root / "Sprites");
        fs::create_directories(root / "cache");
        std::ofstream(root / "Sprites/square.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50"><rect width="50" height="50" fill="#00ff00"/></svg>)";
    }
    void TearDown() override { fs::remove_all(root); }

    Uint32 pixel(int x, int y) const {
        SDL_RenderFlush(software.get());
        return static_cast<const Uint32*>(target->pixels)[y * (target->pitch / 4) + x] & 0xFFFFFF;
    }
    void drawOnce(sdl::SdlRenderer& renderer, const std::string& path) {
        renderer.beginFrame();
        Painter painter(renderer, nullptr, Transform2D{}, Color{});
        painter.image(path, {{0, 0}, {100, 100}});
        renderer.endFrame();
    }
};

TEST_F(Offscreen, PngPathIsDrawnFromTheSvgAndTheSecondStartRasterisesNothing) {
    ImageLibrary images(root);
    {
        sdl::SdlRenderer renderer(software.get(), images, fonts, root / "cache");
        renderer.setPresents(false);
        drawOnce(renderer, "Sprites/square.png");
        EXPECT_EQ(pixel(50, 50), 0x00FF00u);
        EXPECT_EQ(pixel(150, 50), 0x000000u);
    }
    ASSERT_FALSE(fs::is_empty(root / "cache"));
    // A new renderer (the next start) finds the rasterised picture on disk.
    const auto cached = fs::directory_iterator(root / "cache")->path();
    const auto before = fs::last_write_time(cached);
    sdl::SdlRenderer again(software.get(), images, fonts, root / "cache");
    again.setPresents(false);
    drawOnce(again, "Sprites/square.png");
    EXPECT_EQ(pixel(50, 50), 0x00FF00u);
    EXPECT_EQ(fs::last_write_time(cached), before);
}

TEST_F(Offscreen, PreparedImagesComeFromTheLoadingThread) {
    ImageLibrary images(root);
    sdl::SdlRenderer renderer(software.get(), images, fonts, root / "cache");
    renderer.setPresents(false);
    renderer.prepareImage("Sprites/square.png");
    drawOnce(renderer, "Sprites/square.png");
    EXPECT_EQ(pixel(10, 10), 0x00FF00u);
}

TEST_F(Offscreen, MissingImageDrawsAMagentaPlaceholder) {
    ImageLibrary images(root);
    sdl::SdlRenderer renderer(software.get(), images, fonts, root / "cache");
    renderer.setPresents(false);
    drawOnce(renderer, "Sprites/nothing.png");
    const Uint32 p = pixel(80, 20);
    EXPECT_GT(p >> 16, 0xC0u);            // red
    EXPECT_LT((p >> 8) & 0xFF, 0x40u);    // no green
    EXPECT_GT(p & 0xFF, 0xC0u);           // blue
}

TEST(SdlMedia, MissingSoundAndVideoEndAtOnce) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::SdlSession session(0);
    sdl::SdlMixerAudio audio(VIMBLE_TEST_DATA);
    EXPECT_EQ(audio.play("sounds/none.ogg", 0, false, 0, false), 0u);
    EXPECT_EQ(audio.play("../outside.ogg", 0, false, 0, true), 0u);
    if (audio.ok()) {
        const SoundHandle h = audio.play("sounds/half_second.ogg", -6, false, 0, false);
        EXPECT_NE(h, 0u);
        EXPECT_TRUE(audio.isPlaying(h));
        audio.stop(h);
        EXPECT_FALSE(audio.isPlaying(h));
    }
    sdl::FfmpegVideoSystem video(VIMBLE_TEST_DATA);
    EXPECT_EQ(video.open("video/none.ogv"), nullptr);
    EXPECT_EQ(video.open("sounds/half_second.ogg"), nullptr);  // no picture in it
}

}  // namespace

#endif
