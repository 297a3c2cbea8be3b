#pragma once
// What a player does at the start screen to go on with a saved game, for the headless runners: wait for
// the menu, press Continue where it stands, arrive in the saved room.

#include <string>

namespace engine {
class BaseButton;
}
namespace headless {
class HeadlessRunner;
}

namespace app {

class HeadlessSession;

// Presses and releases a button in its middle, where it stands on the screen, as a player would. A
// picture button without a size of its own is as big as its picture. False when it is hidden or off.
bool pressButtonAtCentre(headless::HeadlessRunner& clock, engine::BaseButton& button);

// Empty when the saved room (`expected`, or any room when empty) was entered; else what went wrong.
std::string continueSavedGame(HeadlessSession& session, const std::string& expected = {});

}  // namespace app
