// Frame and load cost of the demo scene at 1920 x 1080 with the software renderer: building the
// draw list and painting it offscreen, and loading the scene with an empty and a warm image cache.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>

#include "app/game_session.h"
#include "backends/headless/recording_audio.h"
#include "backends/sdl/ffmpeg_video.h"
#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/sdl_platform.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_session.h"
#include "backends/sdl/use_facilities.h"
#include "engine/canvas/draw_list.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
const char* const kAssets = VIMBLE_ASSETS;

app::SessionOptions sessionOptions() {
    app::SessionOptions o;
    o.assets = kAssets;
    o.windowSize = {double(kWidth), double(kHeight)};
    return o;
}

// One offscreen picture and everything a scene needs to be painted into it.
struct Offscreen {
    sdl::SdlSession session{0};
    sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    sdl::RendererPtr software{SDL_CreateSoftwareRenderer(surface.get())};
    sdl::FontSet fonts;
    app::GameSession host{sessionOptions()};
    headless::RecordingAudio audio{kAssets, [this] { return host.tree().time(); }};
    sdl::FfmpegVideoSystem video{kAssets};
    sdl::SdlPlatform platform{nullptr, false};
    sdl::SdlRenderer renderer;
    engine::ViewTransform view = engine::ViewTransform::contain({double(kWidth), double(kHeight)});

    explicit Offscreen(const std::filesystem::path& cache)
        : renderer(software.get(), host.images(), fonts, cache) {
        renderer.setPresents(false);
        renderer.setRasterScale(view.scale);
        sdl::useFacilities(host.tree(), fonts, audio, video, platform);
    }
    bool load() {
        std::string error;
        return host.loadScene("Scenes/Demo.json", error);
    }
    void paint() {
        engine::paintFrame(engine::buildDrawList(host.tree().root()), renderer, view, &host.images());
        SDL_RenderFlush(software.get());
    }
};

std::filesystem::path freshCache(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

void BM_DemoFrame(benchmark::State& state) {
    Offscreen shot(freshCache("vimble-bench-frame"));
    if (!shot.load()) {
        state.SkipWithError("the demo scene does not load");
        return;
    }
    shot.paint();  // rasterise once
    for (auto _ : state) {
        shot.host.tree().advance(1.0 / 60.0);
        shot.paint();
    }
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond);

// Loading the scene and painting its first frame, which rasterises every image it shows.
void loadAndPaint(benchmark::State& state, bool warm) {
    const auto cache = freshCache("vimble-bench-load");
    if (warm) {
        Offscreen first(cache);
        first.load();
        first.paint();
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!warm) std::filesystem::remove_all(cache);
        state.ResumeTiming();
        Offscreen shot(cache);
        shot.load();
        shot.paint();
    }
}

void BM_DemoLoadCold(benchmark::State& state) {
    loadAndPaint(state, false);
}
void BM_DemoLoadWarm(benchmark::State& state) {
    loadAndPaint(state, true);
}
BENCHMARK(BM_DemoLoadCold)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DemoLoadWarm)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
