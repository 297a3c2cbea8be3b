#include "game/interaction/topic_menu/topic_layout.h"

#include <array>

namespace game {

namespace {
constexpr std::array<double, 4> kEvenX{-345, -115, 115, 345};
constexpr std::array<double, 5> kOddX{-460, -230, 0, 230, 460};
constexpr double kButtonY = -175;
}  // namespace

std::vector<engine::Vec2> topicButtonPlaces(int buttons) {
    std::vector<engine::Vec2> places;
    if (buttons < 1 || buttons > 5) return places;
    // Even counts use the middle of the four even places, odd counts the middle of the five odd ones.
    const bool even = buttons % 2 == 0;
    const std::size_t first = even ? (4 - buttons) / 2 : (5 - buttons) / 2;
    for (int i = 0; i < buttons; ++i)
        places.push_back({even ? kEvenX[first + i] : kOddX[first + i], kButtonY});
    return places;
}

std::optional<double> nameTagWidth(std::size_t length) {
    if (length == 0) return std::nullopt;
    if (length > 40) return 1200;
    if (length > 30) return 1000;
    if (length > 20) return 850;
    return 700;
}

}  // namespace game
