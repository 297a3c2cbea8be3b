#include "game/shell/root/screen_fader.h"

#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/home_button.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"

namespace game {

namespace {
constexpr std::string_view kHomeButtonPath = "GUI_Buttons/HomeButton";
// The interlude caption's own label: its container also holds the tutorial's opening caption, which
// must stay showable for the next new game.
constexpr std::string_view kInterludeTextPath = "GUI_Center/TextControl/TextFade";
}  // namespace

const engine::ClassInfo& ScreenFader::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<ScreenFader, engine::Node2D>("ScreenFader", [](engine::ClassInfo& c) {
            c.bind("fadeIN", &ScreenFader::fadeIN);
            c.bind("fadeOUT", &ScreenFader::fadeOUT);
            c.bind("quickFade", &ScreenFader::quickFade);
            c.bind("quickFadeMedium", &ScreenFader::quickFadeMedium);
            c.bind("quickFadeLong", &ScreenFader::quickFadeLong);
            c.bind("quickFadeHomeButton", &ScreenFader::quickFadeHomeButton);
            c.bind("instaBlack", &ScreenFader::instaBlack);
            c.bind("fadeTutorial", &ScreenFader::fadeTutorial);
            c.bind("fadeMiddle", &ScreenFader::fadeMiddle);
            c.bind("quickFadeChanges", &ScreenFader::quickFadeChanges);
            c.bind("quickFadeMediumChanges", &ScreenFader::quickFadeMediumChanges);
            c.bind("quickFadeLongChanges", &ScreenFader::quickFadeLongChanges);
            c.bind("quickFadeHomeButtonChanges", &ScreenFader::quickFadeHomeButtonChanges);
            c.bind("fadeTutorialMiddle", &ScreenFader::fadeTutorialMiddle);
            c.bind("removeTextLabelTutorial", &ScreenFader::removeTextLabelTutorial);
            c.field("nextroom", &ScreenFader::nextroom);
        });
    return info;
}

void ScreenFader::play(const std::string& animation) {
    auto* anim = getNodeAs<engine::AnimationPlayer>("anim");
    if (!anim || !anim->hasAnimation(animation)) {
        engine::logWarning("the fader has no animation '" + animation + "'");
        return;
    }
    // One fade at a time: a new one takes the place of the one that plays. The coming back from black
    // holds taps off the room until it ends (the room under it cannot be seen yet); a fade that cuts it
    // short takes that hold away with it.
    anim->stop();
    if (auto* shield = getNodeAs<engine::Node2D>("TapShield")) shield->hide();
    anim->play(animation);
}

std::string ScreenFader::playing() const {
    const auto* anim = getNodeAs<engine::AnimationPlayer>("anim");
    return anim && anim->isPlaying() ? anim->currentAnimation() : std::string();
}

void ScreenFader::fadeIN(const std::string& room) {
    nextroom = room;
    play("fadeIn");
    // The next room is prepared on the worker while the screen goes black (an exit's walk may have
    // started it already).
    if (auto* root = getNodeAs<GameRoot>(kGameRootPath)) root->prepareRoom(room);
}

void ScreenFader::fadeMiddle() {
    auto* root = getNodeAs<GameRoot>(kGameRootPath);
    if (!root) return;
    if (auto* hero = root->getNodeAs<Hero>(kMainCharPath))
        hero->enterRoomAtMidFade(nextroom);
    else
        root->loadRoom(nextroom);
}

void ScreenFader::roomQuickFadeChanges() {
    // A room without quick-fade changes lets the fade pass over it unchanged.
    if (RoomScript* room = currentRoom(*this)) room->quickFadeChanges();
}

void ScreenFader::quickFadeChanges() {
    roomQuickFadeChanges();
}

void ScreenFader::quickFadeMediumChanges() {
    roomQuickFadeChanges();
}

void ScreenFader::quickFadeLongChanges() {
    roomQuickFadeChanges();
}

void ScreenFader::quickFadeHomeButtonChanges() {
    const auto* root = getNodeAs<GameRoot>(kGameRootPath);
    if (auto* home = root ? root->getNodeAs<HomeButton>(kHomeButtonPath) : nullptr) home->homeButtonChanges();
}

engine::Node* ScreenFader::interludeLabel() const {
    const auto* root = getNodeAs<GameRoot>(kGameRootPath);
    return root ? root->getNode(kInterludeTextPath) : nullptr;
}

void ScreenFader::fadeTutorialMiddle() {
    if (engine::Node* label = interludeLabel()) label->show();
}

void ScreenFader::removeTextLabelTutorial() {
    if (engine::Node* label = interludeLabel()) label->hide();
    auto* root = getNodeAs<GameRoot>(kGameRootPath);
    if (!root) return;
    auto* hero = root->getNodeAs<Hero>(kMainCharPath);
    if (hero) hero->readyPlayerOne();
    // The room that played the interlude says where it leads.
    const std::string next = currentRoomHooks(*this).roomAfterInterlude();
    if (!next.empty()) root->loadRoom(next);
    if (hero) hero->showHeadNoFlip();
}

}  // namespace game
