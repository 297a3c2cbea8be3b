/*
 * Continues a saved game through the start screen itself, by waiting, tapping and watching the
 * room change on the headless clock. The session must already have started, since its root is used
 * without a check. Each wait has a limit in game time, so a stuck game ends in a message rather
 * than an endless run.
 */
#include "app/continue_game.h"

#include "app/headless_session.h"
#include "engine/canvas/base_button.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/texture_button.h"
#include "game/rooms/start_screen/start_screen.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/room_calls.h"

namespace app {

// The middle is worked out in the button's own coordinates and then carried to the screen, so a
// moved or scaled button is still hit. The short run afterwards gives the game time to act on the
// tap; true means the tap was sent, not that it had an effect.
bool pressButtonAtCentre(headless::HeadlessRunner& clock, engine::BaseButton& button) {
    if (!button.isVisibleInTree() || button.isDisabled()) return false;
    const auto* picture = dynamic_cast<const engine::TextureButton*>(&button);
    const engine::Vec2 size = picture ? picture->effectiveSize() : button.size();
    clock.tap(engine::canvasTransformOf(button).apply(size * 0.5));
    clock.run(0.05);
    return true;
}

std::string continueSavedGame(HeadlessSession& session, const std::string& expected) {
    game::GameRoot& root = *session.root();
    // Looked up again on each call, because the room can change whenever the clock runs.
    const auto startScreen = [&] { return dynamic_cast<game::StartScreen*>(game::currentRoomScript(root)); };
    const auto playButton = [&]() -> engine::BaseButton* {
        game::StartScreen* screen = startScreen();
        return screen ? screen->getNodeAs<engine::BaseButton>("Play/NewGame") : nullptr;
    };
    if (!startScreen()) return "the start screen is not shown";
    const auto usable = [&] {
        engine::BaseButton* button = playButton();
        return button && button->isVisibleInTree() && !button->isDisabled();
    };
    auto& clock = session.runner();
    if (!clock.runUntil(usable, 15.0)) return "the main menu never became usable";
    // Read before the press, while the start screen is still there to ask.
    const std::string room = startScreen()->roomToContinue();
    if (room.empty()) return "the start screen offers no room to continue";
    if (!expected.empty() && room != expected) return "the start screen would continue in " + room;
    if (!pressButtonAtCentre(clock, *playButton())) return "the play button cannot be pressed";
    if (!clock.runUntil([&] { return root.get("BGimgNR") == engine::Variant(room); }, 10.0))
        return "continuing did not enter " + room;
    return {};
}

}  // namespace app
