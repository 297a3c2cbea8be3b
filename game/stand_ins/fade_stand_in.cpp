/*
 * Binds the recorder's fade operations under their own names, so a call made by name reaches the
 * method that appends that same name to the list. A new operation needs its own line here to be
 * callable that way.
 */
#include "game/stand_ins/fade_stand_in.h"

namespace game {

const engine::ClassInfo& FadeStandIn::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<FadeStandIn, engine::Node2D>("FadeStandIn", [](engine::ClassInfo& c) {
            c.bind("quickFade", &FadeStandIn::quickFade);
            c.bind("quickFadeHomeButton", &FadeStandIn::quickFadeHomeButton);
            c.bind("instaBlack", &FadeStandIn::instaBlack);
            c.bind("fadeOUT", &FadeStandIn::fadeOUT);
            c.bind("quickFadeMedium", &FadeStandIn::quickFadeMedium);
            c.bind("quickFadeLong", &FadeStandIn::quickFadeLong);
            c.bind("fadeTutorial", &FadeStandIn::fadeTutorial);
            c.bind("removeTextLabelTutorial", &FadeStandIn::removeTextLabelTutorial);
        });
    return info;
}

}  // namespace game
