// A room change headless: the room scene read and checked, built, set up, and the old room freed.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/headless_session.h"
#include "backends/posix/posix_storage.h"
#include "game/shell/root/game_root.h"

namespace {

void BM_RoomChange(benchmark::State& state) {
    app::SessionOptions options;
    options.assets = VIMBLE_ASSETS;
    options.dataDir = std::filesystem::temp_directory_path() / "vimble-bench-rooms";
    std::filesystem::remove_all(options.dataDir);
    posix::PosixStorage storage;
    options.storage = &storage;
    app::HeadlessSession session(options);
    std::string error;
    if (!session.start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        session.root()->call("loadRoom", {"Nav_Tutorial"});
        session.runner().advanceOneStep();  // the old room goes at the end of the frame
    }
}
BENCHMARK(BM_RoomChange)->Unit(benchmark::kMillisecond);

}  // namespace
