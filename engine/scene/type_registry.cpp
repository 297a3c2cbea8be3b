#include "engine/scene/type_registry.h"

#include "engine/canvas/node2d.h"
#include "engine/core/animation.h"
#include "engine/core/node.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/media/audio_player.h"
#include "engine/nav/nav_region.h"

namespace engine {

void registerEngineTypes(TypeRegistry& registry) {
    registry.add<Node>();
    registry.add<Node2D>();
    registry.add<Timer>();
    registry.add<Tween>();
    registry.add<AnimationPlayer>();
    registry.add<AudioPlayer>();
    registry.add<nav::NavRegion>();
}

}  // namespace engine
