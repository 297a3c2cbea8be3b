#include "game/shell/root/home_button.h"

#include <algorithm>

#include "game/interaction/inspect_frame.h"
#include "game/interaction/inventory/inventory_bar.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/interaction/speech_frame.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "game/shell/hero/hero.h"
#include "game/shell/music/main_music.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/hint_button.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/save/save_node.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/shell/state/game_state.h"

namespace game {

namespace {
constexpr std::string_view kStartScreen = "Nav50";
// Drawn smaller beside the hint button on a desktop, where the pointer is finer than a finger.
constexpr double kDesktopScale = 0.8;
// How far the hint button's centre keeps from the window's right edge in the mobile form: half its touch
// frame and a margin.
constexpr double kHintFromRightEdge = 120.0 + 60.0;
}  // namespace

const engine::ClassInfo& HomeButton::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<HomeButton, engine::Node2D>("HomeButton", [](engine::ClassInfo& c) {
            c.bind("showSelf", &HomeButton::showSelf);
            c.bind("hideSelf", &HomeButton::hideSelf);
            c.bind("homeButtonChanges", &HomeButton::homeButtonChanges);
            c.bind("_on_TouchFrame_pressed", &HomeButton::pressed);
        });
    return info;
}

void HomeButton::ready() {
    if (Node* frame = getNode("TouchFrame")) frame->connect("pressed", *this, "_on_TouchFrame_pressed");
    if (!isMobileForm(*this)) setScale({kDesktopScale, kDesktopScale});
    homePlace_ = position();
    if (const HintButton* hints = hintButton()) {
        hintPlace_ = hints->position();
        if (const auto* panel = hints->getNodeAs<engine::Node2D>("Hintsystem"))
            panelPlace_ = panel->position();
    }
    hide();
}

void HomeButton::placeBesideTheBar() {
    HintButton* hints = hintButton();
    const auto* fit = getNodeAs<ScreenFitNode>(kScreenFitPath);
    if (!isMobileForm(*this) || !hints || !fit) return;
    // The window's right edge in the button layer's units (a wide window shifts the layer).
    const double rightEdge = fit->viewSize().x - fit->fit().buttonLayerOffset.x;
    const double shift = std::max(0.0, rightEdge - kHintFromRightEdge - hintPlace_.x);
    setPosition({homePlace_.x + shift, homePlace_.y});
    hints->setPosition({hintPlace_.x + shift, hintPlace_.y});
    if (auto* panel = hints->getNodeAs<engine::Node2D>("Hintsystem"))
        panel->setPosition({panelPlace_.x - shift, panelPlace_.y});
}

HintButton* HomeButton::hintButton() const {
    return getNodeAs<HintButton>("../HowToPlayButton");
}

void HomeButton::showSelf() {
    placeBesideTheBar();
    show();
    if (HintButton* hints = hintButton()) hints->showYourself();
}

void HomeButton::hideSelf() {
    hide();
    if (HintButton* hints = hintButton()) hints->hideYourself();
}

void HomeButton::pressed() {
    if (!isVisible()) return;
    near_.root().fade("quickHomeButton");
}

void HomeButton::homeButtonChanges() {
    GameRoot& root = near_.root();
    // The game's saves stand on disk before the start screen comes: whatever the player does there
    // (quits, or leaves the app in the background) finds the last save whole.
    if (auto* save = root.getNodeAs<SaveNode>(std::string(kSavePath)); save && save->service())
        save->service()->waitForWrites();
    near_.hero().stopEverythingHomeButton();
    endWhatRunsForTheRoom();
    auto* bar = root.getNodeAs<InventoryBar>(kInventoryBarPath);
    if (bar) bar->killoff_actor();
    if (auto* bag = root.getNodeAs<InventoryButton>(kInventoryButtonPath)) bag->hideSelf();
    // The fight is left for good: the next start of it begins afresh (and saves run again).
    near_.state().bossPuzzleStart = 0;
    root.loadRoom(std::string(kStartScreen));
    if (auto* music = root.getNodeAs<MainMusic>("MainMusic")) music->stopClear();
    if (bar) bar->removeInvText();
}

void HomeButton::endWhatRunsForTheRoom() {
    GameRoot& root = near_.root();
    near_.speech().leaveRoom();
    if (auto* menu = root.getNodeAs<TopicMenu>("nav/dialogInterface"); menu && menu->isVisible())
        menu->makeHidden();
    if (auto* inspect = root.getNodeAs<InspectFrame>("nav/dialogframe_Inspect")) inspect->leaveRoom();
}

}  // namespace game
