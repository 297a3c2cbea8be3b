/*
 * Holds the fixed, ordered list of room node names and a membership test over it that can also run
 * at compile time.
 */
#pragma once
// The rooms that can stand under the walk controller, in the order the room loader searches them.

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

// The order is part of the data, so a new name's place matters. The size has to change with the
// list: too many names do not compile, while too few leave empty names at the end, and
// isRoomName("") would then be true.
inline constexpr std::array<std::string_view, 18> roomArray{"Nav50",
                                                            "Nav_Tutorial",
                                                            "Nav_CastleHallway",
                                                            "Nav_CastleBedroom",
                                                            "Nav_CastleStudy",
                                                            "Nav_CastleBalcony",
                                                            "Nav_CastleDungeon",
                                                            "Nav_CastleGraalDoor",
                                                            "Nav_CastleGraalRoom",
                                                            "Nav_CastleEndScene",
                                                            "Nav_CityPub",
                                                            "Nav_CityShop",
                                                            "Nav_CitySecret",
                                                            "Nav_CityTheater",
                                                            "Nav_CityMuseum",
                                                            "Nav_CityDocks",
                                                            "Nav_EndingBasement",
                                                            "Nav_EndingBossFight"};

// True for one of the eighteen room node names, matched exactly.
constexpr bool isRoomName(std::string_view name) {
    // A linear scan comparing whole names, case included: "Nav_CityPub" matches, while
    // "nav_citypub" and "Nav_City" do not.
    return std::find(roomArray.begin(), roomArray.end(), name) != roomArray.end();
}

}  // namespace game
