#include "game/shell/root/room_preparation.h"

#include <any>

#include "engine/resources/resource_queue.h"

namespace game {

void RoomPreparation::start(engine::EngineServices& services, const engine::SceneLoader& scenes,
                            const std::string& scenePath) {
    if (!services.loading || scenePath == path_) return;
    drop(services);
    path_ = scenePath;
    // The loader outlives the worker: the app drops the worker first.
    const engine::SceneLoader* loader = &scenes;
    services.loading->queueLoader(
        workKey(scenePath),
        engine::oneStepLoader([loader, scenePath]() -> std::any { return loader->parse(scenePath); }));
}

void RoomPreparation::poll(engine::EngineServices& services) {
    if (!awaitsParse() || !services.loading) return;
    if (!services.loading->isReady(workKey(path_))) return;
    takeParsed(*services.loading);
    queuePictures(services);
}

std::shared_ptr<const engine::ParsedScene> RoomPreparation::take(engine::EngineServices& services,
                                                                 const std::string& scenePath) {
    if (path_.empty() || scenePath != path_) return nullptr;
    if (!parsed_ && services.loading) takeParsed(*services.loading);
    // Pictures still unasked go to the worker now, to be drawn while the room is built.
    queuePictures(services);
    std::shared_ptr<const engine::ParsedScene> parsed = std::move(parsed_);
    path_.clear();
    parsed_.reset();
    picturesQueued_ = false;
    return parsed;
}

void RoomPreparation::takeParsed(engine::ResourceQueue& loading) {
    // Waits for the worker if the parse is still under way.
    std::any got = loading.getResource(workKey(path_));
    if (auto* parsed = std::any_cast<std::shared_ptr<const engine::ParsedScene>>(&got)) parsed_ = *parsed;
    // Nothing came (the worker is stopping): the room change reads the files itself.
    if (!parsed_) path_.clear();
}

void RoomPreparation::queuePictures(engine::EngineServices& services) {
    if (picturesQueued_ || !parsed_) return;
    picturesQueued_ = true;
    if (!services.prepareImage) return;
    for (const engine::ScenePicture& picture : parsed_->pictures)
        services.prepareImage(picture.path, picture.scale);
}

void RoomPreparation::drop(engine::EngineServices& services) {
    if (!path_.empty() && !parsed_ && services.loading) services.loading->cancelResource(workKey(path_));
    path_.clear();
    parsed_.reset();
    picturesQueued_ = false;
}

}  // namespace game
