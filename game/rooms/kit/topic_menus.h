#pragma once
// The topic menus of every room that has one: by the room script's name, the code the room passes and
// the saved story flags, which topics the menu offers. Every room built on the room frame answers the
// topic menu from here.

#include <optional>
#include <string_view>

#include "game/shell/root/topic_menu_choice.h"
#include "game/shell/state/game_state.h"

namespace game {

// Nothing when the room offers no menu for that code or no row of its table fits the story.
std::optional<TopicMenuChoice> topicMenuFor(std::string_view roomScript, long long code,
                                            const GameState& state);

}  // namespace game
