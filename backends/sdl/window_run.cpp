/*
 * Sets up SDL, the window, the devices and the game, then runs one loop until the player quits or
 * the time limit passes. Each pass waits for an event or for the tree's next change, feeds events
 * to the tree, advances it by the measured time and paints only if something asked for it. The
 * view computed by `refit` is shared by painting and input, so both follow the current window
 * size. Optional checks and logs hang on the same loop and report after it ends.
 */
#include "backends/sdl/window_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>

#include <SDL.h>

#include "backends/sdl/ffmpeg_video.h"
#include "backends/sdl/frame_log.h"
#include "backends/sdl/frame_times.h"
#include "backends/sdl/image_raster.h"
#include "backends/sdl/kept_frame_check.h"
#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/sdl_input.h"
#include "backends/sdl/sdl_mixer_audio.h"
#include "backends/sdl/sdl_platform.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_session.h"
#include "backends/sdl/sdl_window_renderer.h"
#include "backends/sdl/use_facilities.h"
#include "engine/canvas/frame_order.h"
#include "engine/canvas/frame_pacing.h"
#include "engine/canvas/frame_painter.h"
#include "engine/core/log.h"

namespace sdl {

namespace {

constexpr const char* kNoDisplay = "no display: use --headless, --screenshot, or run under a desktop session";

// The size in SDL's window units, which on a high-density display can be smaller than the
// renderer's output in pixels.
engine::Vec2 windowPoints(SDL_Window* w) {
    int x = 0, y = 0;
    SDL_GetWindowSize(w, &x, &y);
    return {double(x), double(y)};
}

}  // namespace

// Returns 1 when the window, renderer or game cannot start, 3 when a checked run found a bad
// frame, else 0. The order of the locals matters, since they are destroyed in reverse: the session
// goes last, after the window and all that draws into it.
int runWindowed(const WindowOptions& o, const engine::HostedGameMaker& makeGame) {
    const auto launched = std::chrono::steady_clock::now();
    bool firstFrameShown = false;
    sdl::SdlSession session(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // SDL falls back to a window-less driver when there is no display; that is no window either.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name is null when video did not start, and a string_view must not be built from
    // null.
    const bool windowless =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (!session.ok() || windowless) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    sdl::WindowPtr window(
        SDL_CreateWindow("Vimble", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags));
    if (!window) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return 1;
    }
    sdl::WindowRenderer windowRenderer = sdl::createWindowRenderer(window.get());
    // Only a reference: `windowRenderer` keeps owning the renderer and must stay in scope.
    sdl::RendererPtr& sdlRenderer = windowRenderer.renderer;
    if (!sdlRenderer) {
        std::fprintf(stderr, "cannot draw into the window: %s\n", SDL_GetError());
        return 1;
    }

    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer.get(), &info) == 0)
        engine::logInfo(std::string("drawing with ") + info.name);

    // The devices come before the game and so outlive its tree: a node that still plays a sound
    // stops it on the device while the tree is taken down.
    const std::string& assetDir = o.assetDir;
    sdl::FontSet fonts(o.fontPath.empty() ? sdl::kDefaultFontPath : o.fontPath);
    sdl::SdlMixerAudio audio(assetDir);
    sdl::FfmpegVideoSystem video(assetDir);
    sdl::SdlPlatform platform(window.get(), o.mobile);
    const std::unique_ptr<engine::HostedGame> game = makeGame();
    engine::SceneTree& tree = game->tree();
    sdl::SdlRenderer renderer(sdlRenderer.get(), game->images(), fonts, sdl::defaultImageCacheDir());
    // Later frames redraw only the rectangles that changed.
    renderer.keepFrames(windowRenderer.intoWindowSurface ? sdl::SdlRenderer::FrameKeeping::InWindowSurface
                                                         : sdl::SdlRenderer::FrameKeeping::InTarget,
                        window.get());
    engine::FramePainter painter;
    sdl::SdlInput input(engine::InputActions::defaults());
    useFacilities(tree, fonts, audio, video, platform);
    tree.services().loading = &renderer.loadingQueue();
    tree.services().prepareImage = [&renderer](const std::string& path, double scale) {
        renderer.prepareImage(path, scale);
    };
    tree.services().warmImage = [&renderer](const std::string& path, double scale) {
        renderer.warmImage(path, scale);
    };
    // The renderer (and its worker) goes before the game: the tree must not reach it meanwhile.
    struct LoadingHandBack {
        engine::SceneTree& tree;
        ~LoadingHandBack() {
            tree.services().loading = nullptr;
            tree.services().prepareImage = nullptr;
            tree.services().warmImage = nullptr;
        }
    } loadingHandBack{tree};
    if (std::string error; !game->begin(error)) {
        std::fprintf(stderr, "vimble: %s\n", error.c_str());
        // Started from a launcher, a player sees no terminal: the reason in a box of its own, in place
        // of the empty window. A timed run (a test, a measurement) has nobody to close it.
        if (o.quitAfterSeconds <= 0.0) {
            // The empty window is hidden before the box opens, because the box blocks until it is
            // closed.
            SDL_HideWindow(window.get());
            if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vimble", error.c_str(), window.get()) != 0)
                engine::logError(std::string("cannot show the message in a box: ") + SDL_GetError());
        }
        return 1;
    }

    engine::ViewTransform view;
    engine::Vec2 viewSize = engine::kDesignCanvasSize;
    // Must run after every size change and once before the loop. It captures by reference, so the
    // new view reaches painting, input, image scale, font scale and the tree's services together;
    // updating one alone would put drawing and taps on different scales.
    auto refit = [&] {
        const engine::GameView fitted = game->view(renderer.outputSize());
        view = fitted.transform;
        viewSize = fitted.viewSize;
        renderer.setRasterScale(view.scale);
        fonts.setDrawScale(view.scale);
        tree.services().windowPixelsPerUnit = view.scale;
        tree.requestRedraw();
    };
    refit();

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    // Set when the whole window must be drawn again. It starts true, so the first pass neither
    // waits nor depends on the tree asking for a redraw.
    bool exposed = true;
    // A run with a time limit is a measurement: it reports its frames when it closes.
    const bool measuring = o.quitAfterSeconds > 0.0;
    FrameTimes frameTimes;
    FrameLog frameLog(o.frameLog);
    const auto sinceStart = [&](Uint64 counter) { return double(counter - start) / double(frequency); };
    KeptFrameCheck keptFrameCheck(o.checkFrames);
    // Checked frames come in the story's order too: none shows a state its scene has left.
    engine::FrameOrder frameOrder;
    const engine::FramePacing pacing;
    while (!platform.quitRequested()) {
        // Sleep until an event, or until the tree next changes by itself (at most at the frame rate).
        const double since = double(SDL_GetPerformanceCounter() - last) / double(frequency);
        // Time already spent since the last step is passed in, so the wait can allow for it. An
        // infinite wait means nothing is due to change.
        const double wait = exposed ? 0.0 : pacing.waitBeforeStep(tree.untilNextChange(), since);
        const double plannedStep = since + wait;
        // Rounded up so that the loop does not wake just before the step is due: 0.0123 s becomes
        // 13 ms. Minus one stands for waiting without a limit.
        int timeoutMs = std::isfinite(wait) ? static_cast<int>(std::ceil(wait * 1000.0)) : -1;
        if (o.quitAfterSeconds > 0.0) {
            const double left =
                o.quitAfterSeconds - double(SDL_GetPerformanceCounter() - start) / double(frequency);
            if (left <= 0.0) break;
            // The extra millisecond keeps the last stretch from polling with a zero timeout:
            // 0.0004 s left gives 1 ms, not 0.
            const int leftMs = static_cast<int>(left * 1000.0) + 1;
            // The unlimited case is tested first, as a plain minimum would pick the -1 and sleep
            // past the time limit.
            timeoutMs = timeoutMs < 0 ? leftMs : std::min(timeoutMs, leftMs);
        }
        SDL_Event event;
        bool have = timeoutMs < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeoutMs) != 0;
        // Everything queued is handled before the tree advances, so a burst of events costs one
        // step and at most one redraw.
        while (have) {
            if (event.type == SDL_QUIT) platform.quit();
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The game fits its canvas to the new size first; the window's view follows that fit.
                    platform.notifySizeChanged(windowPoints(window.get()));
                    refit();
                    exposed = true;
                }
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed = true;
            }
            // Here SDL has lost only the contents of render targets, so the kept frame is useless
            // but the other textures remain valid.
            if (event.type == SDL_RENDER_TARGETS_RESET) {
                renderer.forgetFrame();
                exposed = true;
            }
            // After a device reset the textures themselves are gone and have to be created again.
            if (event.type == SDL_RENDER_DEVICE_RESET) {
                renderer.forgetTextures();
                exposed = true;
            }
            // Noted before the event is pushed to the tree, so the tap is on record ahead of any
            // frame that it causes.
            if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
                frameLog.tap(sinceStart(SDL_GetPerformanceCounter()));
                frameOrder.playerTapped();
            }
            // Uses the view as it stands now: if a resize came earlier in the same batch, this
            // position is already mapped with the new fit.
            for (auto& e : input.translate(event, view, windowPoints(window.get()), renderer.outputSize()))
                tree.pushInput(std::move(e));
            have = SDL_PollEvent(&event) != 0;
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        // The planned step goes along with the measured one, which also contains late wake-ups and
        // the time spent on events.
        const double dt = pacing.stepFor(double(now - last) / double(frequency), plannedStep);
        last = now;
        tree.advance(dt);
        // The tree is asked first so that the call is made on every pass, even when `exposed`
        // alone would decide.
        if (tree.consumeRedraw() || exposed) {
            // The painter must forget what it painted before, or it would redraw only the changed
            // rectangles of a window whose old content is lost.
            if (exposed) painter.forget();
            exposed = false;
            const bool drawn =
                painter.paint(tree.root(), renderer, view, &game->images(), viewSize, tree.services().text);
            // Only partial frames are checked. The kept picture is taken before the second paint
            // overwrites it; forgetting then forces a whole repaint of the same tree state, so the
            // two should match.
            if (!o.checkFrames.empty() && drawn && !painter.lastDamage().everything) {
                keptFrameCheck.takeKept(sdlRenderer.get());
                painter.forget();
                painter.paint(tree.root(), renderer, view, &game->images(), viewSize, tree.services().text);
                keptFrameCheck.compareWhole(sdlRenderer.get(), tree.time());
            }
            if (drawn && (!o.checkFrames.empty() || frameLog.on())) {
                const engine::FrameMarks marks = game->frameMarks();
                for (const engine::FrameMark& mark : marks)
                    if (mark.name == engine::FrameOrder::kLineMark)
                        frameLog.line(sinceStart(now), mark.value);
                // An empty string means no fault. Without checking, `see` is not called and its
                // counters stay at zero.
                if (const std::string fault =
                        o.checkFrames.empty() ? std::string() : frameOrder.see(tree.time(), marks);
                    !fault.empty())
                    engine::logError("a frame out of order: " + fault);
            }
            if (drawn && (measuring || frameLog.on())) {
                // Counted from `now`, so the time covers advancing the tree and painting, but not
                // sleeping or event handling.
                const Uint64 shown = SDL_GetPerformanceCounter();
                const double took = double(shown - now) / double(frequency);
                if (measuring) frameTimes.add(sinceStart(now), took);
                frameLog.frame(sinceStart(now), took, game->shownPlace());
            }
            if (!firstFrameShown) {
                firstFrameShown = true;
                const auto sinceLaunch = std::chrono::steady_clock::now() - launched;
                engine::logInfo(
                    "first frame after " +
                    std::to_string(
                        std::chrono::duration_cast<std::chrono::milliseconds>(sinceLaunch).count()) +
                    " ms");
            }
        }
        // Runs on every pass, including those that drew nothing, so sound does not depend on the
        // picture changing.
        audio.afterFrame();
    }
    if (measuring)
        engine::logInfo(frameTimes.summary(double(SDL_GetPerformanceCounter() - start) / double(frequency)));
    if (!o.checkFrames.empty()) {
        engine::logInfo(keptFrameCheck.summary());
        engine::logInfo("frames checked for their order: " + std::to_string(frameOrder.framesSeen()) +
                        ", out of order: " + std::to_string(frameOrder.framesOutOfOrder()));
        // Both summaries are logged before this exit, and a single differing or out-of-order frame
        // is enough for it.
        if (keptFrameCheck.framesDiffering() > 0 || frameOrder.framesOutOfOrder() > 0) return 3;
    }
    return 0;
}

}  // namespace sdl
