// The SDL backend without a display: fonts, offscreen drawing of images, the disk cache, sound.
#ifdef VIMBLE_HAVE_SDL

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "backends/sdl/ffmpeg_video.h"
#include "backends/sdl/image_raster.h"
#include "backends/sdl/picture_cache_file.h"
#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/sdl_mixer_audio.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_session.h"
#include "backends/sdl/svg_work.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/frame_painter.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/sprite.h"
#include "engine/core/scene_tree.h"
#include "engine/scene/scene_loader.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs the SDL backend on machines with no display by drawing through SDL's software renderer into
// memory surfaces and reading the pixels back. Most drawing tests share a fixture that owns a
// scratch folder with one green SVG, a cache folder and a 200×100 target. A picture goes from the
// image library through the raster code or its disk cache into a renderer, and the tests observe
// the result as pixels, cache files, file times or log lines. A longer helper paints one animated
// scene through two renderers and compares them frame by frame. The remaining tests cover font
// glyphs, the cache's file format, the cost estimate for SVGs, and sound and video.
TEST(SdlFonts, TheFontHasEveryCharacterTheSevenLanguagesNeed) {
    sdl::SdlSession session(0);
    ASSERT_TRUE(session.ok()) << session.error();
    sdl::FontSet fonts;
    ASSERT_TRUE(fonts.available());
    std::string latin1;
    // Printable ASCII is one byte per character in UTF-8, so the code point is appended as it is.
    for (char32_t c = 0x20; c <= 0x7E; ++c) latin1 += static_cast<char>(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) {
        // Code points from 0xA0 to 0xFF take two bytes in UTF-8. For é, 0xE9, the lead byte is
        // 0xC0 | 3 = 0xC3 and the second is 0x80 | 0x29 = 0xA9.
        latin1 += static_cast<char>(0xC0 | (c >> 6));
        latin1 += static_cast<char>(0x80 | (c & 0x3F));
    }
    EXPECT_TRUE(fonts.hasGlyphs(latin1));
    EXPECT_TRUE(fonts.hasGlyphs("ąćęłńśźż ŁŚŹŻ ĄĆĘŃ œŒ ’ “ ” … \u00a0"));
    EXPECT_GT(fonts.width("Zażółć gęślą jaźń", 40), fonts.width("Zażółć", 40));
}

// The members are built in the order written and destroyed in reverse. The session therefore
// exists before any surface, and the software renderer is gone before the surface it draws into.
// Keep that order when adding members.
struct Offscreen : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's folders. Tests
    // within one process reuse the name, which works because TearDown removes the folder after
    // each.
    fs::path root = fs::temp_directory_path() / ("vimble-sdl-" + std::to_string(::getpid()));
    sdl::SdlSession session{0};
    sdl::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888)};
    sdl::RendererPtr software{SDL_CreateSoftwareRenderer(target.get())};
    sdl::FontSet fonts;

    // Sprites/square.svg, a green square of 50×50.
    static constexpr std::string_view kSquareSvg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50"><rect width="50" height="50" fill="#00ff00"/></svg>)";

    // The folders have to exist first, since opening an output stream does not create them. The
    // unnamed stream closes at the end of its statement, so the SVG is complete on disk before the
    // test body starts.
    void SetUp() override {
        fs::create_directories(root / "Sprites");
        fs::create_directories(root / "cache");
        std::ofstream(root / "Sprites/square.svg") << kSquareSvg;
    }

    // The cache's file for the square drawn at W×H, without its kind (".px" now, ".png" before).
    fs::path cachedSquare(int w, int h) const {
        // Sixteen hex digits, a dash and two sizes fit easily: the square at 40×40 needs 22
        // characters and the terminator.
        char stem[64];
        SDL_snprintf(stem, sizeof stem, "%016llx-%dx%d",
                     static_cast<unsigned long long>(sdl::contentHash(std::string(kSquareSvg))), w, h);
        return root / "cache" / stem;
    }
    void TearDown() override { fs::remove_all(root); }

    // SDL batches render commands, so without the flush the surface could still hold the state
    // before the last draw. The pitch is in bytes, hence the division by four to step in pixels.
    // The mask drops alpha, so results compare as plain 0xRRGGBB.
    Uint32 pixel(int x, int y) const {
        SDL_RenderFlush(software.get());
        return static_cast<const Uint32*>(target->pixels)[y * (target->pitch / 4) + x] & 0xFFFFFF;
    }
    // Draws one complete frame with the picture stretched over x and y from 0 to 100. The right
    // half of the 200-pixel target stays untouched, which lets a test check that nothing spills
    // over.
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
        // The inner scope destroys the first renderer before the cache is inspected, so what the
        // second one finds can only have come from disk.
        sdl::SdlRenderer renderer(software.get(), images, fonts, root / "cache");
        renderer.setPresents(false);
        drawOnce(renderer, "Sprites/square.png");
        EXPECT_EQ(pixel(50, 50), 0x00FF00u);
        EXPECT_EQ(pixel(150, 50), 0x000000u);
    }
    // This has to stop the test on failure, because the next step dereferences a directory
    // iterator, which is not allowed for an empty folder.
    ASSERT_FALSE(fs::is_empty(root / "cache"));
    // A new renderer (the next start) finds the rasterised picture on disk.
    const auto cached = fs::directory_iterator(root / "cache")->path();
    const auto before = fs::last_write_time(cached);
    sdl::SdlRenderer again(software.get(), images, fonts, root / "cache");
    again.setPresents(false);
    drawOnce(again, "Sprites/square.png");
    EXPECT_EQ(pixel(50, 50), 0x00FF00u);
    // An unchanged write time shows that the second renderer did not write the picture again. The
    // pixel check alone would also pass if it had been rasterised afresh.
    EXPECT_EQ(fs::last_write_time(cached), before);
}

TEST_F(Offscreen, APictureMovedByLessThanAPixelShowsNothingNewAndByMoreIsRedrawn) {
    ImageLibrary images(root);
    sdl::SdlRenderer renderer(software.get(), images, fonts, root / "cache");
    renderer.keepFrames(sdl::SdlRenderer::FrameKeeping::InTarget);
    renderer.setPresents(false);
    SceneTree tree;
    tree.services().images = &images;
    auto& square = tree.root().addChild<Sprite>("square");
    square.setTexture("Sprites/square.png");
    square.setCentered(false);
    square.setPosition({20, 20});
    FramePainter painter;
    // All calls share one painter, because it decides whether anything changed by comparing with
    // what it painted before. The result tells whether there was something new to show.
    const auto paint = [&] { return painter.paint(tree.root(), renderer, ViewTransform{}, &images); };
    ASSERT_TRUE(paint());
    paint();  // the picture is made now: from here on it is known to land on whole pixels
    // The left edge at 20.3 still rounds to pixel 20 and the top at 20.2 to 20, so the frame on
    // the target is already right.
    square.setPosition({20.3, 20.2});
    EXPECT_FALSE(paint());
    square.setScale({1.004, 1.0});  // a fifth of a pixel wider
    EXPECT_FALSE(paint());
    // Now 20.7 rounds to 21, so the 50-pixel square covers columns 21 to 70. Column 20 must be
    // cleared and column 70 filled, which the three pixel checks below confirm.
    square.setPosition({20.7, 20.2});
    EXPECT_TRUE(paint());
    EXPECT_EQ(pixel(20, 30), 0x000000u);  // the column it left
    EXPECT_EQ(pixel(21, 30), 0x00FF00u);
    EXPECT_EQ(pixel(70, 30), 0x00FF00u);
}

TEST_F(Offscreen, PreparedImagesComeFromTheLoadingThread) {
    ImageLibrary images(root);
    sdl::SdlRenderer renderer(software.get(), images, fonts, root / "cache");
    renderer.setPresents(false);
    renderer.prepareImage("Sprites/square.png");
    // The draw follows with no wait, so it must give the finished picture whether or not the
    // preparation has completed by then.
    drawOnce(renderer, "Sprites/square.png");
    EXPECT_EQ(pixel(10, 10), 0x00FF00u);
}

TEST_F(Offscreen, APictureAskedForBeforeTheWindowsScaleIsKnownIsDrawnAheadAtThatScale) {
    ImageLibrary images(root);
    sdl::SdlRenderer renderer(software.get(), images, fonts, root / "cache");
    renderer.setPresents(false);
    renderer.prepareImage("Sprites/square.png");  // a room set up before the window's first fit
    // At scale 2 the 50×50 square needs 100×100 pixels, and that is the size the cache file's name
    // must carry.
    renderer.setRasterScale(2.0);
    // The dash in front of the size matters: without it a file made at 1100x100 would also match
    // "100x100".
    const auto madeAt = [&](const std::string& size) {
        for (const auto& entry : fs::directory_iterator(root / "cache"))
            if (entry.path().stem().string().ends_with("-" + size)) return true;
        return false;
    };
    // Polls for up to 200 × 10 ms, about two seconds, and leaves as soon as the file appears. No
    // frame has begun yet, so a file found here cannot come from drawing.
    for (int wait = 0; wait < 200 && !madeAt("100x100"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(madeAt("100x100")) << "the worker draws it at the window's scale, before any frame";
    drawOnce(renderer, "Sprites/square.png");
    EXPECT_EQ(pixel(10, 10), 0x00FF00u);
}

TEST_F(Offscreen, AWarmedPictureWaitsOnDiskAndItsFirstDrawReadsItBack) {
    ImageLibrary images(root);
    sdl::SdlRenderer renderer(software.get(), images, fonts, root / "cache");
    renderer.setPresents(false);
    renderer.warmImage("Sprites/square.png");
    // An empty path means that no pixel file is there yet, which lets the same lambda serve as the
    // wait condition and as the lookup afterwards.
    const auto cachedFile = [&] {
        for (const auto& entry : fs::directory_iterator(root / "cache"))
            if (entry.path().extension() == ".px") return entry.path();
        return fs::path();
    };
    for (int wait = 0; wait < 200 && cachedFile().empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Looked up again after the loop, because the loop also ends when its two seconds run out. The
    // assertion below tells the two endings apart.
    const fs::path cached = cachedFile();
    ASSERT_FALSE(cached.empty()) << "the worker leaves the pixels in the cache folder";
    const auto written = fs::last_write_time(cached);
    // The warming's own (empty) result is never taken for the picture.
    drawOnce(renderer, "Sprites/square.png");
    EXPECT_EQ(pixel(10, 10), 0x00FF00u);
    // Had the draw rasterised and stored the picture again, the write time would have moved. The
    // same time together with a green pixel means the stored pixels were used.
    EXPECT_EQ(fs::last_write_time(cached), written);
}

TEST_F(Offscreen, MissingImageDrawsAMagentaPlaceholder) {
    ImageLibrary images(root);
    sdl::SdlRenderer renderer(software.get(), images, fonts, root / "cache");
    renderer.setPresents(false);
    drawOnce(renderer, "Sprites/nothing.png");
    // The point lies inside the 100×100 area the image was asked to fill. Alpha is already masked
    // off, so shifting by 16 leaves red alone.
    const Uint32 p = pixel(80, 20);
    EXPECT_GT(p >> 16, 0xC0u);          // red
    EXPECT_LT((p >> 8) & 0xFF, 0x40u);  // no green
    EXPECT_GT(p & 0xFF, 0xC0u);         // blue
}

// A few pixels stretched far past the output (a black bar at a huge window size) are drawn cut to the
// output; staged whole, the copy would need gigabytes and crashed the software renderer.
TEST_F(Offscreen, AStretchFarPastTheOutputDrawsOnlyWhatIsShown) {
    sdl::SurfacePtr tiny(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(tiny.get(), nullptr, SDL_MapRGB(tiny->format, 0, 255, 0));
    ASSERT_EQ(IMG_SavePNG(tiny.get(), (root / "Sprites/tiny.png").string().c_str()), 0);
    ImageLibrary images(root);
    sdl::SdlRenderer renderer(software.get(), images, fonts, root / "cache");
    renderer.setPresents(false);
    renderer.beginFrame();
    Painter painter(renderer, nullptr, Transform2D{}, Color{});
    const Rect whole{{0, 0}, {4, 4}};
    // This bar spans x from -60000 to 60000 and y from -50 to 50, so on the 200×100 target it
    // shows as the rows 0 to 49 across the full width.
    painter.image("Sprites/tiny.png", {{-60000, -50}, {120000, 100}}, whole);
    // This one spans y from -90000 to 90000 but only columns 150 to 189.
    painter.image("Sprites/tiny.png", {{150, -90000}, {40, 180000}}, whole);
    renderer.endFrame();
    // The three points separate the cases: (10, 10) lies in the first bar only, (170, 90) in the
    // second only, and (195, 90) is below the one and right of the other, so it must stay black.
    EXPECT_EQ(pixel(10, 10), 0x00FF00u);
    EXPECT_EQ(pixel(170, 90), 0x00FF00u);
    EXPECT_EQ(pixel(195, 90), 0x000000u);
}

// Small SVGs that would keep the rasteriser busy for ever: dashes far finer than their path, plain or
// with wide round caps on every dash. Each is the placeholder
// at once, with a line in the log.
TEST_F(Offscreen, AnSvgTooCostlyToRasteriseIsThePlaceholder) {
    // The first path is about 1.4e8 units long with a dash and gap of 0.01 each, some seven
    // billion dashes. The second is 2e5 long with a period of 0.1, so two million dashes, each
    // with round caps 40 units wide.
    const char* hostile[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><path d="M0 0L1e8 1e8" stroke="#000" stroke-dasharray="0.01"/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><path d="M0 0H1e5V1e5" stroke="#000" stroke-width="40" stroke-linecap="round" stroke-dasharray="0.05"/></svg>)",
    };
    ImageLibrary images(root);
    for (const char* svg : hostile) {
        std::ofstream(root / "Sprites/hostile.svg", std::ios::trunc) << svg;
        sdl::ImageRaster raster(root / "cache");
        const auto started = std::chrono::steady_clock::now();
        // Capturing starts before the load so that the reason it logs can be checked below. Each
        // capture must be ended by fetching the text before another one can start.
        testing::internal::CaptureStderr();
        const sdl::SurfacePtr pixels =
            raster.load({root / "Sprites/hostile.svg", true, {100, 100}}, 100, 100);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(pixels, nullptr) << svg;
        EXPECT_NE(log.find("is not rasterised"), std::string::npos) << log;
        // The time limit is part of the check: a null result that arrives only after long work
        // would still fail.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 2.0);
    }
}

// A PNG whose header claims 65535 x 65535 pixels in a few dozen bytes is not decoded: the decoder
// would first take 16 GB.
TEST_F(Offscreen, APngClaimingGigabytesIsNotDecoded) {
    // Builds one PNG chunk: length, type, data, checksum. The length counts the data alone, while
    // the checksum covers type and data.
    const auto chunk = [](std::string type, std::string data) {
        auto be32 = [](std::uint32_t v) {
            // PNG stores its numbers with the highest byte first, so a length of 13 becomes 00 00
            // 00 0D.
            return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        };
        const std::string body = type + data;
        std::uint32_t crc = 0xFFFFFFFFu;  // the PNG chunk checksum (CRC-32)
        for (const unsigned char byte : body) {
            crc ^= byte;
            // 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so the
            // polynomial is mixed in only for a set bit, without a branch.
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        crc ^= 0xFFFFFFFFu;
        return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc);
    };
    // The explicit length is needed because the data begins with a zero byte, and a plain C string
    // would end there. The bytes give width and height as 0x0000FFFF = 65535, then 8 bits per
    // channel in RGBA, so 65535 × 65535 × 4 bytes decoded.
    const std::string header{"\x00\x00\xff\xff\x00\x00\xff\xff\x08\x06\x00\x00\x00", 13};
    std::ofstream(root / "Sprites/bomb.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n", 8) << chunk("IHDR", header) << chunk("IEND", "");
    ImageLibrary images(root);
    const auto file = images.find("Sprites/bomb.png");
    ASSERT_TRUE(file);
    // The library reports the claimed size without decoding. The extra parentheses keep the macro
    // from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(file->size, (Vec2{65535, 65535}));
    sdl::ImageRaster raster(root / "cache");
    const auto started = std::chrono::steady_clock::now();
    testing::internal::CaptureStderr();
    EXPECT_EQ(raster.load(*file, 0, 0), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is not decoded"), std::string::npos);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 1.0);
}

// Every picture of the game stays well inside the bound, even rasterised for a very large window.
TEST_F(Offscreen, AnOpaquePictureOnceMadeIsKnownToCoverItsPixelsAndAFadedOrHollowOneIsNot) {
    // The circle of radius 20 leaves the corners of its 50×50 box clear, so this picture cannot
    // hide what lies behind its whole rectangle.
    std::ofstream(root / "Sprites/ring.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50"><circle cx="25" cy="25" r="20" fill="#f00"/></svg>)";
    ImageLibrary images(root);
    sdl::SdlRenderer renderer(software.get(), images, fonts, root / "cache");
    renderer.setPresents(false);
    // Unit axes and an origin of (20, 10): the 50×50 picture lands on x from 20 to 70, which the
    // bounds below rely on.
    const Transform2D at{{1, 0}, {0, 1}, {20, 10}};
    const Rect whole{{0, 0}, {50, 50}};
    EXPECT_FALSE(
        renderer.opaqueCover("Sprites/square.png", whole, at, Color{}, ImageStyle::Normal));  // not made
    drawOnce(renderer, "Sprites/square.png");
    drawOnce(renderer, "Sprites/ring.png");
    const auto cover = renderer.opaqueCover("Sprites/square.png", whole, at, Color{}, ImageStyle::Normal);
    ASSERT_TRUE(cover);
    // The reported cover may be smaller than the picture but must not reach past it, since it
    // would then claim pixels the picture leaves alone. The width above 40 rules out an answer too
    // small to be of use.
    EXPECT_GE(cover->position.x, 20);
    EXPECT_LE(cover->end().x, 70);
    EXPECT_GT(cover->size.x, 40);
    EXPECT_FALSE(
        renderer.opaqueCover("Sprites/square.png", whole, at, Color{1, 1, 1, 0.5}, ImageStyle::Normal));
    // Additive drawing adds to the pixels behind, so even a fully opaque picture does not cover
    // them.
    EXPECT_FALSE(renderer.opaqueCover("Sprites/square.png", whole, at, Color{}, ImageStyle::Additive));
    // The ring has been drawn by now, so this refusal comes from its clear corners and not from
    // its pixels being unknown.
    EXPECT_FALSE(renderer.opaqueCover("Sprites/ring.png", whole, at, Color{}, ImageStyle::Normal));
}

TEST(SvgWork, EveryPictureOfTheGameIsWithinTheBound) {
    for (const auto& entry : fs::recursive_directory_iterator(VIMBLE_ASSETS)) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator stop the line from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto size = svgSize(text);
        ASSERT_TRUE(size) << entry.path();
        // The estimate is taken at four times the drawn size, so a 100×50 picture counts as
        // 400×200. Staying under a tenth of the limit there leaves room for larger windows and for
        // new art.
        const int w = int(size->x * 4), h = int(size->y * 4);
        EXPECT_LT(sdl::svgWorkEstimate(text, w, h), sdl::kMostSvgWork / 10) << entry.path();
    }
}

// A picture in the cache whose size does not match its name is not used as it is.
TEST_F(Offscreen, ACachedPictureOfTheWrongSizeIsRasterisedAgain) {
    sdl::SurfacePtr wrong(SDL_CreateRGBSurfaceWithFormat(0, 3, 7, 32, SDL_PIXELFORMAT_ARGB8888));
    // The name carries the right content hash and claims 40×40 while the pixels are 3×7, so the
    // lookup by name succeeds and only the size gives the file away.
    ASSERT_EQ(IMG_SavePNG(wrong.get(), (cachedSquare(40, 40).string() + ".png").c_str()), 0);
    sdl::ImageRaster raster(root / "cache");
    testing::internal::CaptureStderr();
    const sdl::SurfacePtr pixels = raster.load({root / "Sprites/square.svg", true, {50, 50}}, 40, 40);
    testing::internal::GetCapturedStderr();
    ASSERT_NE(pixels, nullptr);
    // One pixel of slack allows for rounding in the rasteriser. The stored 3×7 picture is still
    // far outside it.
    EXPECT_NEAR(pixels->w, 40, 1);
    EXPECT_NEAR(pixels->h, 40, 1);
}

TEST(PictureCacheFile, GivesBackEveryPixelItWasGiven) {
    // Clear stretches, flat colour and noise, as pictures have them, in rows as wide as any.
    const int w = 8192, h = 5;
    sdl::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    Uint32 noise = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A fixed generator gives the same noise on each run, so a failure can be repeated.
            // The unsigned multiplication wraps by definition.
            noise = noise * 1103515245u + 12345u;
            // Bands are seven pixels wide and shift by one with each row. Row 0 starts with clear
            // pixels, then from x = 7 opaque colour, from 14 noise and from 21 half-transparent
            // noise; row 1 starts with the opaque band.
            const int band = (x / 7 + y) % 4;
            static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] =
                band == 0   ? 0u
                : band == 1 ? 0xFF203040u
                : band == 2 ? noise
                            : (noise & 0xFFFF) | 0x80000000u;
        }
    const fs::path file = fs::temp_directory_path() / ("vimble-cache-file-" + std::to_string(::getpid()));
    ASSERT_TRUE(sdl::writeCachedPicture(file, *picture));
    std::string problem;
    const sdl::SurfacePtr back = sdl::readCachedPicture(file, problem);
    // Removed before the checks, so a mismatch does not leave the file in the temporary folder.
    fs::remove(file);
    ASSERT_NE(back, nullptr) << problem;
    ASSERT_EQ(back->w, w);
    ASSERT_EQ(back->h, h);
    // Compared row by row over w × 4 bytes, because the two surfaces may have different pitches
    // and the padding after a row carries no picture.
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(
            std::memcmp(static_cast<const Uint8*>(back->pixels) + y * back->pitch,
                        static_cast<const Uint8*>(picture->pixels) + y * picture->pitch, std::size_t(w) * 4),
            0)
            << "row " << y;
}

// The cache keeps pictures in a file of its own; one that is not sound is never shown as it is, and a
// cache from before (PNGs) is taken over.
TEST_F(Offscreen, AnUnsoundCachedPictureIsRasterisedAgainAndAnOldOneTakenOver) {
    const fs::path kept = cachedSquare(40, 40).string() + ".px";
    const fs::path older = cachedSquare(40, 40).string() + ".png";
    sdl::ImageRaster raster(root / "cache");
    const auto load = [&] {
        testing::internal::CaptureStderr();
        sdl::SurfacePtr pixels = raster.load({root / "Sprites/square.svg", true, {50, 50}}, 40, 40);
        testing::internal::GetCapturedStderr();
        return pixels;
    };
    // The first load finds an empty cache and writes the file, whose bytes then serve as the sound
    // sample that the cases below cut or extend.
    const sdl::SurfacePtr good = load();
    ASSERT_NE(good, nullptr);
    std::ifstream in(kept, std::ios::binary);
    const std::string sound((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // More than 16 bytes guarantees that the 14-byte cut below really drops something.
    ASSERT_GT(sound.size(), 16u);

    // In turn: an empty file, foreign text, a cut near the start, a cut halfway, extra bytes after
    // a complete picture, and a file that ends shortly after its first letters.
    const std::string cases[] = {"",
                                 "not a picture at all",
                                 sound.substr(0, 14),
                                 sound.substr(0, sound.size() / 2),
                                 sound + "more",
                                 "VIMBLEP1\xff\xff\xff\xff"};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(std::to_string(bytes.size()) + " bytes");
        std::ofstream(kept, std::ios::binary | std::ios::trunc) << bytes;
        const sdl::SurfacePtr pixels = load();
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->w, good->w);
        // Pixel (20, 20) is the middle of the 40×40 square. Alpha is compared too, so it must be
        // fully opaque green.
        EXPECT_EQ(static_cast<const Uint32*>(pixels->pixels)[20 * pixels->pitch / 4 + 20], 0xFF00FF00u);
        std::string problem;
        EXPECT_NE(sdl::readCachedPicture(kept, problem), nullptr) << problem;  // kept anew
    }

    // With the file of the current kind gone, the PNG written next is the only cached copy. The
    // load must then leave the new kind in its place and delete the PNG.
    fs::remove(kept);
    ASSERT_EQ(IMG_SavePNG(good.get(), older.string().c_str()), 0);
    const sdl::SurfacePtr taken = load();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(static_cast<const Uint32*>(taken->pixels)[20 * taken->pitch / 4 + 20], 0xFF00FF00u);
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(older));
}

// The walking demo drawn twice: through partial frames into a kept target (or a window's surface, as
// SDL's software renderer keeps it), and whole every frame. When `panning`, a camera pans across it by
// uneven steps and a picture stays fixed to the screen: the kept frame is scrolled. When `veiled`, a
// black veil over the whole window fades in and out over it, as a room's entry does.
void expectPartialFramesLikeWholeOnes(bool panning, sdl::SdlRenderer::FrameKeeping keeping,
                                      bool veiled = false) {
    sdl::SdlSession session(0);
    ASSERT_TRUE(session.ok()) << session.error();
    const bool inWindow = keeping == sdl::SdlRenderer::FrameKeeping::InWindowSurface;
    // Declared before the window and the renderer, so it is destroyed after them and the video
    // system outlasts both, also when an assertion returns early. The flag keeps it from quitting
    // video that was not started.
    struct VideoForTheWindow {
        bool started = false;
        ~VideoForTheWindow() {
            if (started) SDL_VideoQuit();
        }
    } video;
    const fs::path cache = fs::temp_directory_path() / ("vimble-partial-" + std::to_string(::getpid()));
    const int w = 960, h = 443;
    sdl::SurfacePtr partialPixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::SurfacePtr wholePixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::WindowPtr window;
    sdl::RendererPtr partialTarget;
    if (inWindow) {
        // The offscreen driver provides windows without a display.
        ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
        video.started = true;
        window.reset(SDL_CreateWindow("", 0, 0, w, h, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window) << SDL_GetError();
        // Set before the renderer is created, so the window's surface stays plain memory and is
        // not backed by an accelerated texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        partialTarget.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    } else {
        partialTarget.reset(SDL_CreateSoftwareRenderer(partialPixels.get()));
    }
    ASSERT_TRUE(partialTarget) << SDL_GetError();
    sdl::RendererPtr wholeTarget(SDL_CreateSoftwareRenderer(wholePixels.get()));
    ImageLibrary images(VIMBLE_ASSETS);
    sdl::FontSet fonts;
    // Both renderers share images, fonts and cache, so a differing pixel points to the way the
    // frame was painted and not to its sources.
    sdl::SdlRenderer partial(partialTarget.get(), images, fonts, cache);
    sdl::SdlRenderer whole(wholeTarget.get(), images, fonts, cache);
    // Only this renderer keeps its frames. When drawing into a surface, the window passed here is
    // null.
    partial.keepFrames(keeping, window.get());
    partial.setPresents(false);
    whole.setPresents(false);

    SceneTree tree;
    tree.services().images = &images;
    tree.services().text = &fonts;
    TypeRegistry types;
    registerEngineTypes(types);
    SceneLoader loader(types, VIMBLE_ASSETS);
    SceneLoadResult scene = loader.load("Scenes/Demo.json");
    ASSERT_TRUE(scene) << scene.error;
    tree.root().addChild(std::move(scene.root));
    Camera& camera = tree.root().addChild<Camera>("camera");
    camera.setCentered(false);
    if (panning) {
        camera.setCurrent(true);
        // The moon sits on its own layer and stays put while the camera moves. Scrolling the kept
        // frame drags its old pixels along, so they have to be repaired on each step.
        Sprite& fixed = tree.root().addChild<CanvasLayer>("hud").addChild<Sprite>("moon");
        fixed.setTexture("Sprites/Demo/moon.png");
        fixed.setPosition({300, 300});
    }
    Sprite* veil = nullptr;
    if (veiled) {
        veil = &tree.root().addChild<CanvasLayer>("fader").addChild<Sprite>("black");
        veil->setTexture("Sprites/GUI/black.png");
        veil->setCentered(false);
        veil->setPosition({-6000, -4000});
        veil->setScale({1000, 750});
    }
    const ViewTransform view = ViewTransform::contain({double(w), double(h)});
    partial.setRasterScale(view.scale);
    whole.setRasterScale(view.scale);

    // Each painter remembers the frame it painted last, so the two renderers need one each.
    FramePainter painter, wholePainter;
    int partialFrames = 0, scrolledFrames = 0, overUnderlay = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // Twenty steps of 1/60 s make a third of a second, and twenty of 0.45 s add nine more,
        // which ends at about 9.3 s.
        tree.advance(frame < 20 ? 1.0 / 60.0 : 0.45);  // small steps, then on past the turn at 8 s
        // The steps are fractions of a pixel and the height jumps back every fifth frame, so the
        // scroll is neither even nor in one direction.
        if (panning) camera.setPosition({frame * 13.7, (frame % 5) * 3.3});
        // The veil's alpha moves between 0.05 and 0.95, so it is never quite clear nor quite
        // opaque and the scene beneath always shows through.
        if (veil) veil->setModulate({0, 0, 0, 0.05 + 0.9 * std::abs(std::sin(frame * 0.3))});
        painter.paint(tree.root(), partial, view, &images, kDesignCanvasSize, &fonts);
        partialFrames += !painter.lastDamage().everything;
        scrolledFrames += painter.lastDamage().scrolls();
        overUnderlay += painter.lastPaintedOverUnderlay() && !painter.lastUnderlayDamage().everything;
        // Forgetting the last frame makes the next paint a whole one, which is the reference for
        // the partial frame.
        wholePainter.forget();
        wholePainter.paint(tree.root(), whole, view, &images, kDesignCanvasSize, &fonts);
        SDL_RenderFlush(partialTarget.get());
        SDL_RenderFlush(wholeTarget.get());
        if (inWindow) {
            // In a window the pixels live in its own surface, so they are read back into the
            // buffer. Without a window the renderer draws into that buffer directly.
            ASSERT_EQ(SDL_RenderReadPixels(partialTarget.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           partialPixels->pixels, partialPixels->pitch),
                      0);
        }
        int differing = 0;
        for (int y = 0; y < h; ++y) {
            const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(partialPixels->pixels) +
                                                            y * partialPixels->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(wholePixels->pixels) +
                                                            y * wholePixels->pitch);
            for (int x = 0; x < w; ++x) differing += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
        }
        ASSERT_EQ(differing, 0) << "frame " << frame;
    }
    // Equal pictures alone would also result if each frame were painted whole. The counts prove
    // that the partial, scrolled or veiled path really ran for more than 30 of the 40 frames.
    if (veiled) {
        EXPECT_GT(overUnderlay, 30);  // the veil over the kept picture, redrawn where the walker moved
    } else {
        EXPECT_GT(partialFrames, 30);
    }
    if (panning) {
        EXPECT_GT(scrolledFrames, 30);
    }
    fs::remove_all(cache);
}

TEST(SdlPartialFrames, ShowTheSamePictureAsWholeFrames) {
    expectPartialFramesLikeWholeOnes(false, sdl::SdlRenderer::FrameKeeping::InTarget);
}

TEST(SdlPartialFrames, ScrolledWithTheCameraShowTheSamePictureAsWholeFrames) {
    expectPartialFramesLikeWholeOnes(true, sdl::SdlRenderer::FrameKeeping::InTarget);
}

TEST(SdlPartialFrames, ScrolledInAWindowsOwnSurfaceShowTheSamePictureAsWholeFrames) {
    expectPartialFramesLikeWholeOnes(true, sdl::SdlRenderer::FrameKeeping::InWindowSurface);
}

TEST(SdlPartialFrames, UnderAFadingVeilInAWindowsOwnSurfaceShowTheSamePictureAsWholeFrames) {
    expectPartialFramesLikeWholeOnes(false, sdl::SdlRenderer::FrameKeeping::InWindowSurface, true);
}

TEST(SdlMedia, MissingSoundAndVideoEndAtOnce) {
    // Chosen before the audio is opened, so that no sound device is needed.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::SdlSession session(0);
    sdl::SdlMixerAudio audio(VIMBLE_TEST_DATA);
    EXPECT_EQ(audio.play("sounds/none.ogg", 0, false, 0, false), 0u);
    EXPECT_EQ(audio.play("../outside.ogg", 0, false, 0, true), 0u);
    // Opening the audio can still fail on some machines, so real playback is checked only when it
    // worked. The refusals above must hold either way.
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
