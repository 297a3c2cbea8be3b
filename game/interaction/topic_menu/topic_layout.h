#pragma once
// The measures of the topic menu: where its buttons stand and how wide the name tag is.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace game {

// The places of `buttons` topic buttons relative to the menu: one line at y −175, 230 apart, centred.
std::vector<engine::Vec2> topicButtonPlaces(int buttons);

// The name tag's backdrop width for a text of `length` characters: 700 up to 20, 850 up to 30, 1000 up
// to 40, 1200 beyond; nothing for an empty text (the backdrop stays as it was).
std::optional<double> nameTagWidth(std::size_t length);

}  // namespace game
