/*
 * Shows or hides this node and passes the change on to the sibling HowToPlayButton, looked up at
 * each call and skipped when absent. ready() hides only this node, so the hint button is not told
 * at the start.
 */
#include "game/stand_ins/home_button_stand_in.h"

#include "game/shell/root/hint_button.h"

namespace game {

const engine::ClassInfo& HomeButtonStandIn::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<HomeButtonStandIn, engine::Node2D>(
        "HomeButtonStandIn", [](engine::ClassInfo& c) {
            c.bind("showSelf", &HomeButtonStandIn::showSelf);
            c.bind("hideSelf", &HomeButtonStandIn::hideSelf);
        });
    return info;
}

void HomeButtonStandIn::showSelf() {
    show();
    if (auto* hints = getNodeAs<HintButton>("../HowToPlayButton")) hints->showYourself();
}

void HomeButtonStandIn::hideSelf() {
    hide();
    if (auto* hints = getNodeAs<HintButton>("../HowToPlayButton")) hints->hideYourself();
}

}  // namespace game
