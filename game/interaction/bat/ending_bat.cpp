#include "game/interaction/bat/ending_bat.h"

#include <cmath>

#include "engine/canvas/animated_sprite.h"
#include "engine/canvas/camera.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "game/shell/hero/hero.h"

namespace game {

namespace {
constexpr const char* kPictureNode = "Sprite/Parts/Body";
constexpr const char* kBackground = "BG";
constexpr const char* kVillain = "Dracula_node";
constexpr const char* kVillainPlayer = "Dracula_node/dracula_sprite/anim";
constexpr const char* kVillainReturns = "DraculaAfterTurning2Human";
}  // namespace

const engine::ClassInfo& EndingBat::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<EndingBat, CompanionBat>("EndingBat", [](engine::ClassInfo& c) {
            c.bind("flyIntro", &EndingBat::flyIntro);
            c.bind("flyIn", &EndingBat::flyIn);
            c.bind("startRightAwayCutscene", &EndingBat::startRightAwayCutscene);
            c.bind("startRightAwayCutscene2", &EndingBat::startRightAwayCutscene2);
        });
    return info;
}

void EndingBat::ready() {
    CompanionBat::ready();
    if (Node* picture = getNode(kPictureNode)) picture->set("texture", std::string(kPicture));
    _turnBack = false;
    if (Node* background = findChild(kBackground)) background->hide();
    hide();
}

// The room is freed with the view still on this bat's camera: the view goes back to the hero, never
// to a camera that is gone.
void EndingBat::exitTree() {
    CompanionBat::exitTree();
    const engine::Camera* own = parts().camera();
    if (own && own->isCurrent() && isInsideTree()) neighbours().hero().activateCamera();
}

// The bat takes the view as it appears (it hands it back only when its flight says so); it keeps the
// draw order the room gave it.
void EndingBat::beforeAppearance() {
    activateCamera();
    // The last turn back may have left the smoke where the sprite landed.
    if (engine::AnimatedSprite* puff = parts().smoke()) puff->setPosition({0.0, 0.0});
}

// The turn back happens in mid-room, where the flight left the sprite: the smoke rises there.
void EndingBat::placeTurnBack() {
    engine::AnimatedSprite* puff = parts().smoke();
    const engine::Node2D* picture = parts().sprite();
    if (puff && picture) puff->setPosition(picture->position());
}

// Out of the smoke steps the restored villain; the hero is not touched.
void EndingBat::formReturns() {
    Node* script = room();
    if (!script) {
        engine::logWarning(path() + ": the ending bat stands in no room; no one steps out of the smoke");
        return;
    }
    if (auto* player = script->getNodeAs<engine::AnimationPlayer>(kVillainPlayer);
        player && player->hasAnimation(kVillainReturns))
        player->play(kVillainReturns);
    else
        engine::logError(script->path() + ": the scene lacks " + kVillainPlayer + " " + kVillainReturns);
    if (Node* villain = script->getNode(kVillain)) villain->show();
}

engine::Node* EndingBat::room() const {
    const Node* holder = parent();
    return holder ? holder->parent() : nullptr;
}

// --- the flights that start at once ---

void EndingBat::flyIntro() {
    if (engine::Node2D* s = parts().sprite()) s->setPosition({0.0, 0.0});
    parts().setSpriteScale(-kIntroSize, kIntroSize);
    playFlight("FlightIntroIntro");
    show();
    _turnBack = false;
    setZIndex(kDrawOrderOverRoom);
}

void EndingBat::flyIn() {
    neighbours().hero().deactivateCamera();
    activateCamera();
    parts().setSpriteScale(kFlyInSize, kFlyInSize);
    playFlight("FlightIntro");
    show();
    _turnBack = true;
}

void EndingBat::startRightAwayCutscene() {
    startQuickFlight("FlightPub", /*mirrored*/ false);
}

void EndingBat::startRightAwayCutscene2() {
    startQuickFlight("FlightOutGarlicPub", /*mirrored*/ true);
}

// The quick flights keep the bat's size and only choose its facing; the villain flies them silently.
void EndingBat::startQuickFlight(const std::string& flight, bool mirrored) {
    parts().setPose("FullSide");
    if (engine::Node2D* s = parts().sprite()) {
        const engine::Vec2 size = s->scale();
        s->setScale({mirrored ? -std::abs(size.x) : std::abs(size.x), size.y});
        s->show();
    }
    show();
    playFlight(flight);
}

}  // namespace game
