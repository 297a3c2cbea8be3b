/*
 * A fixed table holds one record per close-up, and the lookup returns a copy of the record, or
 * nothing outside the range.
 */
#include "game/interaction/close_up/close_up_table.h"

#include <array>

namespace game {

namespace {

using B = CloseUpButtons;

// The rows stand in number order without gaps, because the lookup goes by position and never reads
// the number field.
constexpr std::array<CloseUp, 12> kCloseUps{{
    {1, "", {3, 3}, B::HowToPlayPage, "", ""},
    {2, "Sprites/Paintings/painting_america.png", {3, 3}, B::Close, "", ""},
    {3, "Sprites/Paintings/painting_southamerica.png", {1.5, 1.5}, B::Close, "", ""},
    {4, "Sprites/Paintings/paintingchina.png", {3, 3}, B::Close, "", ""},
    {5, "Sprites/Paintings/paintingpisa.png", {3, 3}, B::Close, "", ""},
    {6, "Sprites/Paintings/paintingriddare.png", {2, 2}, B::Close, "", ""},
    {7, "Sprites/GameRooms/CityPub/poster.png", {4, 4}, B::Close, "", ""},
    {8, "Sprites/Paintings/paintingegypt.png", {3, 3}, B::Close, "", ""},
    {9, "", {5, 3}, B::Close, "Puzzles/TouchPuzzle.json", "TouchPuzzle"},
    {10, "Sprites/GameRooms/CityDocks/loveletter_zoomIn.png", {3, 3}, B::Close, "", ""},
    {11, "", {2, 2}, B::Puzzle, "Puzzles/SlidingPuzzle.json", "SlidingPuzzle"},
    {12, "Sprites/GameRooms/CityShop/postermuseum.png", {3, 3}, B::Close, "", ""},
}};

}  // namespace

// Number 9 reads index 8, the touch puzzle; 0 and 13 give nothing.
std::optional<CloseUp> closeUpOf(int number) {
    if (number < 1 || number > static_cast<int>(kCloseUps.size())) return std::nullopt;
    return kCloseUps[static_cast<std::size_t>(number - 1)];
}

}  // namespace game
