#include "backends/sdl/image_loading_queue.h"

#include <any>
#include <memory>

namespace sdl {

namespace {

// Pixels travel in a shared handle: a loaded resource is held by value in a copyable box.
using SharedSurface = std::shared_ptr<SurfacePtr>;

}  // namespace

void ImageLoadingQueue::submit(const std::string& key, std::function<SurfacePtr()> work) {
    worker_.queueLoader(key, engine::oneStepLoader([work = std::move(work)]() -> std::any {
                            return std::make_shared<SurfacePtr>(work());
                        }));
}

std::optional<SurfacePtr> ImageLoadingQueue::take(const std::string& key) {
    if (!isKnown(key)) return std::nullopt;
    std::any got = worker_.getResource(key);
    auto* shared = std::any_cast<SharedSurface>(&got);
    if (!shared || !*shared) return SurfacePtr();
    return std::move(**shared);
}

}  // namespace sdl
