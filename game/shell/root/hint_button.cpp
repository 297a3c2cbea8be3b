/*
 * Toggles the hint panel held below the button, and closes it whenever the button itself is shown
 * or hidden. The panel is looked up on each use, so without one the calls simply do nothing.
 */
#include "game/shell/root/hint_button.h"

#include "game/interaction/hint_panel.h"

namespace game {

const engine::ClassInfo& HintButton::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<HintButton, engine::Node2D>("HowToPlayButton", [](engine::ClassInfo& c) {
            c.bind("showYourself", &HintButton::showYourself);
            c.bind("hideYourself", &HintButton::hideYourself);
            c.bind("hideHintSystem", &HintButton::hideHintSystem);
            c.bind("_on_TouchFrame_pressed", &HintButton::pressed);
        });
    return info;
}

HintPanel* HintButton::panel() const {
    return getNodeAs<HintPanel>("Hintsystem");
}

void HintButton::ready() {
    // The signal reaches its handler through the name bound in staticClassInfo, so the two strings
    // must stay equal.
    if (Node* frame = getNode("TouchFrame")) frame->connect("pressed", *this, "_on_TouchFrame_pressed");
    hide();
    hideHintSystem();
}

void HintButton::showYourself() {
    show();
    hideHintSystem();
}

void HintButton::hideYourself() {
    hide();
    hideHintSystem();
}

void HintButton::hideHintSystem() {
    if (HintPanel* hints = panel()) hints->hide();
}

void HintButton::pressed() {
    HintPanel* hints = panel();
    if (!hints) return;
    if (hints->isVisible()) {
        hints->hide();
        return;
    }
    // The panel is prepared while still hidden, so it appears with its texts chosen and the
    // solution covered.
    hints->adjustTexts();
    hints->hideSolution();
    hints->lockBoth();
    hints->show();
}

}  // namespace game
