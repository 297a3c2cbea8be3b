/*
 * Fills a registry with the engine's built-in node classes, so that a scene's "type" name can be
 * turned into class information. Each add stores a pointer to the class's static info under the
 * name that info reports, and a lookup of a name that was not added gives null.
 */
#include "engine/scene/type_registry.h"

#include "engine/canvas/animated_sprite.h"
#include "engine/canvas/area.h"
#include "engine/canvas/button.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/collision_shape.h"
#include "engine/canvas/label.h"
#include "engine/canvas/light.h"
#include "engine/canvas/nine_patch.h"
#include "engine/canvas/node2d.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/texture_button.h"
#include "engine/canvas/touch_area.h"
#include "engine/core/animation.h"
#include "engine/core/node.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/media/audio_player.h"
#include "engine/media/video_player.h"
#include "engine/nav/nav_region.h"

namespace engine {

// The order of the calls is free while the names differ, since the map is keyed by name. Adding a
// second class under a taken name silently replaces the first.
void registerEngineTypes(TypeRegistry& registry) {
    registry.add<Node>();
    registry.add<Node2D>();
    registry.add<Timer>();
    registry.add<Tween>();
    registry.add<AnimationPlayer>();
    registry.add<AudioPlayer>();
    registry.add<nav::NavRegion>();
    registry.add<VideoPlayer>();
    registry.add<CanvasLayer>();
    registry.add<Camera>();
    registry.add<Sprite>();
    registry.add<AnimatedSprite>();
    registry.add<Label>();
    registry.add<Control>();
    registry.add<Button>();
    registry.add<TextureButton>();
    registry.add<TouchArea>();
    registry.add<NinePatch>();
    registry.add<Area>();
    registry.add<CollisionShape>();
    registry.add<Light>();
}

}  // namespace engine
