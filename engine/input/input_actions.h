#pragma once
// Named input actions bound to key chords ("F11", "Alt+Return"). The backend names each key
// press as a chord; the bound actions reach the tree as InputEvent::Kind::Action.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActions {
  public:
    // The game's standard bindings: "windowedMode" on F11 and Alt+Return.
    static InputActions defaults();

    void bind(std::string action, std::string chord);
    // Actions bound to a chord such as "Alt+Return" (modifiers in the order Ctrl, Alt, Shift).
    std::vector<std::string> actionsFor(std::string_view chord) const;
    // "Enter" is SDL's "Return"; modifiers are put in their standard order.
    static std::string normalizeChord(std::string_view chord);

  private:
    std::multimap<std::string, std::string, std::less<>> byChord_;
};

}  // namespace engine
