// The hero's face, head turns, camera and depth range, on a hero built from the parts the game
// addresses by path.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/camera.h"
#include "engine/canvas/sprite.h"
#include "engine/core/animation.h"
#include "engine/core/tween.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/rooms/kit/room_frame.h"
#include "walk_fixture.h"

using engine::Vec2;
using walktest::World;

namespace {

// Builds a player under the holder whose animations differ only in name. The tests read back which
// name is current, so a new test needs the name it expects added to the list given here.
engine::AnimationPlayer& addPlayer(engine::Node& holder, const char* name,
                                   const std::vector<std::string>& names) {
    auto& player = holder.addChild<engine::AnimationPlayer>(name);
    for (const auto& n : names) player.addAnimation(engine::Animation{n, 0.5, false, {}});
    return player;
}

// The walking world with the hero's body, face, arms, camera and tween.
struct HeroWorld : World {
    // Raw pointers into the hero's subtree. They are there for the tests' convenience and must not
    // be used after the world is gone.
    engine::Sprite* body;
    engine::Sprite* face;
    engine::Node2D* arms;
    engine::Camera* camera;

    HeroWorld() {
        // World's constructor has already run here, so the hero and its LightNode exist before the
        // parts are hung below them.
        auto* light = hero->getNode("LightNode");
        body = &light->addChild<engine::Sprite>("MainSprite");
        addPlayer(*body, "anim", {"IdleSideFront", "IdleSideBack", "IdleSideBackRobe"});
        face = &light->addChild<engine::Sprite>("Face");
        addPlayer(*face, "animFace", {"IdleFront", "IdleBack", "TalkFront", "TalkBack"});
        arms = &light->addChild<engine::Node2D>("Arms");
        camera = &hero->addChild<engine::Camera>("Camera");
        // The camera's player shares the name "anim" with the body's. The two are told apart by
        // their parent, so neither may move to another node.
        addPlayer(*camera, "anim", {"ShootArrow"});
        hero->addChild<engine::Tween>("tween");
    }
    std::string faceNow() const { return hero->facePlayer()->currentAnimation(); }
};

}  // namespace

TEST(HeroFace, TalkingAndStoppingFollowTheIdleHeStandsIn) {
    struct Case {
        const char* idle;
        const char* talking;
        const char* stopped;
    } cases[] = {
        {"IdleSideFront", "TalkFront", "IdleFront"},
        {"IdleSideFrontRobe", "TalkFront", "IdleFront"},
        {"IdleSideBack", "TalkBack", "IdleBack"},
        {"IdleSideBackRobe", "", ""},  // the robe's hood hides the face: it is left alone
    };
    for (const auto& c : cases) {
        // A fresh world for each row keeps the face animation left by the previous idle from
        // passing for this row's result.
        HeroWorld w;
        // The idle is written straight into the hero's own field and no body animation is played,
        // so talking() and stopTalking() choose the face from this name.
        w.hero->currentAnimation = c.idle;
        w.hero->talking();
        EXPECT_EQ(w.faceNow(), c.talking) << c.idle;
        w.hero->stopTalking();
        EXPECT_EQ(w.faceNow(), c.stopped) << c.idle;
    }
}

TEST(HeroFace, ShowHeadShowsTheArmsOnlyForTheFrontIdles) {
    struct Case {
        int idle;
        bool armsShown;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        HeroWorld w;
        w.face->hide();
        // The arms start in the opposite state and the face hidden, so a showHead() that did
        // nothing would fail. For idle 0 the arms go from hidden to shown, for idle 1 from shown
        // to hidden.
        w.arms->setVisible(!c.armsShown);
        w.hero->next_anim(c.idle);
        w.hero->showHead();
        EXPECT_TRUE(w.face->isVisible()) << c.idle;
        EXPECT_EQ(w.arms->isVisible(), c.armsShown) << c.idle;
    }
}

TEST(HeroFace, HeadTurnsSetTheFacesOffsetAndMirror) {
    HeroWorld w;
    w.face->setOffset({3, 7});
    // The calls build on each other, so their order matters. The right turn takes {3, 7} to {10,
    // 7}, keeping y, and the next turnHead() replaces both coordinates.
    w.hero->turnHeadRight();
    EXPECT_EQ(w.face->offset(), (Vec2{10, 7}));
    EXPECT_TRUE(w.face->flipH());
    w.hero->turnHead();
    EXPECT_EQ(w.face->offset(), (Vec2{1.068, -0.246}));
    EXPECT_FALSE(w.face->flipH());
    w.hero->turnHead();
    EXPECT_TRUE(w.face->flipH()) << "turnHead toggles";

    // The head follows the body's mirroring when the fader shows it again.
    w.face->hide();
    // The face is still mirrored from the last toggle while the body is not, so a false result can
    // only come from copying the body.
    w.body->setFlipH(false);
    w.hero->showHeadNoFlip();
    EXPECT_FALSE(w.face->flipH());
    EXPECT_TRUE(w.face->isVisible());
    w.body->setFlipH(true);
    w.hero->showHeadNoFlip();
    EXPECT_TRUE(w.face->flipH());
    // The body is still mirrored at this point, so this reset does not follow it as
    // showHeadNoFlip() does.
    w.hero->readyPlayerOne();
    EXPECT_FALSE(w.face->flipH()) << "a room change turns the head left";
}

TEST(HeroCamera, TakingGivingAndMovingTheCamera) {
    HeroWorld w;
    // The bat's camera is never handed to the hero. deactivateCamera() has to find it in the tree
    // by itself.
    auto& batCamera = w.nav->addChild<game::CompanionBat>("Bat")
                          .addChild<engine::Node2D>("Sprite")
                          .addChild<engine::Camera>("Camera");
    w.hero->activateCamera();
    EXPECT_TRUE(w.camera->isCurrent());
    w.hero->deactivateCamera();
    EXPECT_TRUE(batCamera.isCurrent()) << "the bat's camera takes over";
    w.hero->activateCamera();
    w.hero->deactivateCameraNoBat();
    EXPECT_FALSE(w.camera->isCurrent());

    w.camera->setPosition({100, 0});
    // The 400 is a distance, not a target: from x = 100 the camera ends at 500. Half of the 2
    // seconds gives 300, and the tolerance of 10 equals 0.05 seconds of travel.
    w.hero->moveCamera(400, 2.0);
    w.runner.run(1.0);
    EXPECT_NEAR(w.camera->position().x, 300, 10) << "linear, from where it stood";
    // This brings the total to 2.5 seconds, past the end of the move, so the final position can be
    // compared exactly.
    w.runner.run(1.5);
    EXPECT_EQ(w.camera->position(), (Vec2{500, 0}));
    // The way back ends at the origin, not at the {100, 0} where the first move began.
    w.hero->moveCameraBack(0.5);
    w.runner.run(1.0);
    EXPECT_EQ(w.camera->position(), (Vec2{0, 0}));

    w.hero->controlCamera("ShootArrow");
    EXPECT_EQ(w.camera->getNodeAs<engine::AnimationPlayer>("anim")->currentAnimation(), "ShootArrow");
}

TEST(HeroDepth, AnEmptyDepthRangeIsReportedWithItsRoomAndTheHeroKeepsOneSize) {
    World w;
    auto frame = std::make_unique<game::RoomFrame>("BG_Flat");
    // The limits are set before the frame joins the room, because the report is expected during
    // addChild(), the only call made while stderr is captured.
    frame->minY = 1400;
    frame->maxY = 1400;
    auto& roomNode = w.nav->addChild<engine::Node2D>("Nav_Flat");
    testing::internal::CaptureStderr();
    roomNode.addChild(std::move(frame));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Nav_Flat"), std::string::npos) << log;
    EXPECT_NE(log.find("depth range"), std::string::npos) << log;
    EXPECT_EQ(w.hero->localDiff, 0.0);
    // A y of 1700 lies 300 below the flat range, yet the size stays 0.6. The draw order of 60
    // matches a hundred times that scale.
    w.hero->setPosition({0, 1700});
    w.hero->calculateScale();
    EXPECT_EQ(w.hero->scale(), (Vec2{0.6, 0.6}));
    EXPECT_EQ(w.hero->zIndex(), 60);
}

TEST(HeroDepth, AScaleThatIsNoNumberLeavesSizeAndDrawOrderAsTheyWere) {
    // 1e300 is finite, so a test for NaN and infinity alone would let it through, though a draw
    // order made from it would not fit an integer.
    for (double diff :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
        World w;
        w.hero->setPosition({0, 1495});
        w.hero->calculateScale();
        // This baseline is asserted because the later checks mean something only if the hero
        // starts from 110 and 1.1.
        ASSERT_EQ(w.hero->zIndex(), 110);
        w.hero->localDiff = diff;
        // The hero is moved as well, so unchanged values cannot be explained by an unchanged
        // position.
        w.hero->setPosition({0, 1600});
        w.hero->calculateScale();
        EXPECT_EQ(w.hero->zIndex(), 110) << diff;
        EXPECT_NEAR(w.hero->scale().x, 1.1, 1e-9) << diff;
    }
}
