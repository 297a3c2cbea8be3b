/*
 * Enters the room frame and the node classes used with it into the registry that is passed in, one
 * template call per class. Because the class itself is the template argument, its header has to be
 * included above before its line can compile. Nothing is kept here between calls: the caller owns
 * the registry, and the list of types lives only in this one function.
 */
#include "game/rooms/kit/register_room_types.h"

#include "engine/scene/type_registry.h"
#include "game/rooms/castle/castle_balcony.h"
#include "game/rooms/castle/castle_bedroom.h"
#include "game/rooms/castle/castle_dungeon.h"
#include "game/rooms/castle/castle_end_scene.h"
#include "game/rooms/castle/castle_graal_door.h"
#include "game/rooms/castle/castle_graal_room.h"
#include "game/rooms/castle/castle_hallway.h"
#include "game/rooms/castle/castle_study.h"
#include "game/rooms/castle/tutorial.h"
#include "game/rooms/city/city_docks.h"
#include "game/rooms/city/city_museum.h"
#include "game/rooms/city/city_pub.h"
#include "game/rooms/city/city_secret.h"
#include "game/rooms/city/city_shop.h"
#include "game/rooms/city/city_theater.h"
#include "game/rooms/endings/ending_basement.h"
#include "game/rooms/endings/ending_boss_fight.h"
#include "game/rooms/kit/room_frame.h"
#include "game/rooms/kit/room_stand_in.h"
#include "game/rooms/kit/test_hall.h"
#include "game/rooms/parts/start_screen_settings.h"
#include "game/rooms/start_screen/start_screen.h"

namespace game {

void registerRoomTypes(engine::TypeRegistry& registry) {
    // A call knows only the class it names, so adding this base does not cover what derives from
    // it: EndingBossFight is a RoomFrame and still has its own line below.
    registry.add<RoomFrame>();
    registry.add<TestHall>();
    registry.add<Tutorial>();
    registry.add<StartScreen>();
    registry.add<SettingsNode>();
    registry.add<RoomStandIn>();
    registry.add<CastleBedroom>();
    registry.add<CastleHallway>();
    registry.add<CastleDungeon>();
    registry.add<CastleGraalDoor>();
    registry.add<CastleGraalRoom>();
    registry.add<CastleBalcony>();
    registry.add<CastleStudy>();
    registry.add<CastleEndScene>();
    registry.add<CityPub>();
    registry.add<CityMuseum>();
    registry.add<CityTheater>();
    registry.add<CitySecret>();
    registry.add<CityShop>();
    registry.add<CityDocks>();
    registry.add<EndingBasement>();
    registry.add<EndingBossFight>();
}

}  // namespace game
