/*
 * The hooks a room fills in, kept to a minimum: codes to act on, what the scene must hold, and a
 * set-up that ends by unlocking the game. What a test puts in extraNeeds counts only if it is
 * there before needs() runs.
 */
#include "mall.h"

#include "engine/canvas/camera.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"

namespace roomkit {

const engine::ClassInfo& Mall::staticClassInfo() {
    // The cue "rang" is named again in needs() for the bell's Ring, so a rename must change both.
    static const engine::ClassInfo info = engine::ClassInfo::make<Mall, game::RoomFrame>(
        "Mall", [](engine::ClassInfo& c) { bindCues(c, {"rang"}); });
    return info;
}

Mall::Mall(std::string name) : RoomFrame(std::move(name)) {
    lightMask = "Sprites/GameRooms/CastleDungeon/Mask.png";
}

void Mall::story() {
    on(kToTheHallway, [this] { leaveFor("Nav_CastleHallway"); });
    admit(kLastCode);  // the codes up to 4020 are the mall's, with nothing of their own
}

void Mall::needs(game::SceneNeeds& scene) const {
    scene.waitsOn("bell/anim", "Ring", {"rang"}).marker("startposition1");
    // Appended, so entries already in the list stay.
    scene.animations.insert(scene.animations.end(), extraNeeds.animations.begin(),
                            extraNeeds.animations.end());
    for (const std::string& timer : extraNeeds.timers) scene.timer(timer);
    for (const std::string& marker : extraNeeds.markers) scene.marker(marker);
    for (const std::string& hotspot : extraNeeds.hotspots) scene.hotspot(hotspot);
}

void Mall::setCameraLimits() {
    if (auto* camera = hero().getNodeAs<engine::Camera>("Camera")) camera->setLimitRight(4096);
}

void Mall::setUpScene() {
    hero().playIdleAnim();
    lock().setRestartStuffFlag(true);
    // While BG_CityShop_start is 0 the hero is not moved here; otherwise DEBUG_MODE outranks the
    // room he came from.
    if (state().BG_CityShop_start != 0) {
        if (state().DEBUG_MODE)
            placeHeroAt("debugposition");
        else
            placeHeroAt(root().get("BGimgNRprevious") == engine::Variant("Nav_CastleHallway")
                            ? "startposition1"
                            : "startposition2");
    }
    hero().showMe();
    unlockGame();
}

}  // namespace roomkit
