/*
 * Registers the frame, the concrete rooms and the settings panel node with the engine's type
 * registry, through one function that is handed the registry.
 */
#include "game/rooms/register_room_types.h"

#include "engine/scene/type_registry.h"
#include "game/rooms/castle_balcony.h"
#include "game/rooms/castle_bedroom.h"
#include "game/rooms/castle_dungeon.h"
#include "game/rooms/castle_graal_door.h"
#include "game/rooms/castle_hallway.h"
#include "game/rooms/castle_study.h"
#include "game/rooms/city_pub.h"
#include "game/rooms/mall.h"
#include "game/rooms/room_frame.h"
#include "game/rooms/room_stand_in.h"
#include "game/rooms/start_screen.h"
#include "game/rooms/start_screen_settings.h"
#include "game/rooms/test_hall.h"
#include "game/rooms/tutorial.h"

namespace game {

void registerRoomTypes(engine::TypeRegistry& registry) {
    registry.add<RoomFrame>();
    registry.add<TestHall>();
    registry.add<Tutorial>();
    registry.add<Mall>();
    registry.add<StartScreen>();
    // Unlike the rooms around it, this type derives straight from Node2D and not from RoomFrame,
    // so it has no action codes and none of the frame's set-up; it still needs its own entry here.
    registry.add<SettingsNode>();
    registry.add<RoomStandIn>();
    registry.add<CastleBedroom>();
    registry.add<CastleHallway>();
    registry.add<CastleDungeon>();
    registry.add<CastleGraalDoor>();
    registry.add<CastleBalcony>();
    registry.add<CastleStudy>();
    registry.add<CityPub>();
}

}  // namespace game
