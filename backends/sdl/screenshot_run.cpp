/*
 * Runs a game without a window and saves one frame of it. runScreenshot sets up the session and
 * devices, makes the game, connects the two, begins it and advances its tree in fixed steps;
 * savePicture then paints the tree's draw list into a surface in memory and writes that out.
 * savePicture makes its own renderer and fonts, so it needs only a game and the SDL libraries set
 * up.
 */
#include "backends/sdl/screenshot_run.h"

#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>

#include "backends/headless/recording_audio.h"
#include "backends/sdl/ffmpeg_video.h"
#include "backends/sdl/image_raster.h"
#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/sdl_platform.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_session.h"
#include "backends/sdl/use_facilities.h"
#include "engine/canvas/draw_list.h"

namespace sdl {

bool savePicture(engine::HostedGame& host, const std::string& fontPath, const std::string& file, int width,
                 int height, std::string& error) {
    sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // A missing target also leaves `software` null, so one check covers both failures. The surface
    // is declared first because the renderer draws into it and must be destroyed before it.
    sdl::RendererPtr software(target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr);
    if (!software) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return false;
    }
    sdl::FontSet fonts(fontPath.empty() ? sdl::kDefaultFontPath : fontPath);
    sdl::SdlRenderer renderer(software.get(), host.images(), fonts, sdl::defaultImageCacheDir());
    renderer.setPresents(false);
    renderer.drawsOnto(target.get());
    const engine::GameView fitted = host.view({double(width), double(height)});
    renderer.setRasterScale(fitted.transform.scale);
    engine::paintFrame(engine::buildDrawList(host.tree().root()), renderer, fitted.transform, &host.images(),
                       fitted.viewSize);
    // SDL may still hold drawing commands in a batch; unflushed, they would be missing from the
    // saved picture.
    SDL_RenderFlush(software.get());
    if (IMG_SavePNG(target.get(), file.c_str()) != 0) {
        error = "cannot write '" + file + "': " + IMG_GetError();
        return false;
    }
    return true;
}

int runScreenshot(const ScreenshotOptions& o, const engine::HostedGameMaker& makeGame) {
    if (o.output.empty() || o.width <= 0 || o.height <= 0) {
        std::fprintf(stderr, "screenshot: needs a file and a size such as 1920x1080\n");
        return 2;
    }
    sdl::SdlSession session(0);  // no video subsystem: the picture is drawn into memory
    if (!session.ok()) {
        std::fprintf(stderr, "screenshot: %s\n", session.error().c_str());
        return 1;
    }
    // The devices come before the game and so outlive its tree: a node that still plays a sound
    // stops it on the device while the tree is taken down.
    const std::string& assetDir = o.assetDir;
    sdl::FontSet fonts(o.fontPath.empty() ? sdl::kDefaultFontPath : o.fontPath);
    // The audio device is made before the game but needs its clock, so the lambda reads this
    // variable by reference: 0.0 until it is set below, the tree's time afterwards.
    const engine::SceneTree* clock = nullptr;  // the session's, once it stands
    headless::RecordingAudio audio(assetDir, [&clock] { return clock ? clock->time() : 0.0; });
    sdl::FfmpegVideoSystem video(assetDir);
    sdl::SdlPlatform platform(nullptr, o.mobile);
    const std::unique_ptr<engine::HostedGame> game = makeGame();
    engine::SceneTree& tree = game->tree();
    clock = &tree;
    useFacilities(tree, fonts, audio, video, platform);
    if (std::string error; !game->begin(error)) {
        std::fprintf(stderr, "vimble: %s\n", error.c_str());
        return 1;
    }
    const double step = 1.0 / 60.0;
    // Adding 1/60 again and again gathers rounding errors; the 1e-9 keeps a sum just short of the
    // target from causing an extra step. A wait of 0 takes no step, and 0.02 s takes two.
    for (double t = 0.0; t + 1e-9 < o.afterSeconds; t += step) tree.advance(step);
    if (std::string error; !savePicture(*game, o.fontPath, o.output, o.width, o.height, error)) {
        std::fprintf(stderr, "screenshot: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace sdl
