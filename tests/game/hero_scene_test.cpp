// The hero's scene file: every part the hero class looks for, every animation the game plays on
// him, each one runs to its end on a live tree, and every picture it names exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/area.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/node2d.h"
#include "engine/canvas/sprite.h"
#include "engine/core/animation.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/resources/image_library.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "game/register_types.h"
#include "game/shell/hero/hero.h"

namespace {

using engine::AnimationPlayer;
using engine::Node;

// Loads the hero's scene into a live tree and checks it against what the game expects of it. The
// fixture builds the scene, hands it to the tree and runs one frame, so each test starts from a
// hero who is ready. A table of player paths and animation names drives the checks of existence,
// looping and playback, while other tests read the tracks themselves to see which node and
// property each player writes. Time moves only when a test advances the tree, so the results do
// not depend on the speed of the machine.
constexpr const char* kScene = "Scenes/Player.json";
// The paths are relative to the hero. They are compared as std::string in the helpers below, so it
// is the text that counts and not the address of the literal.
constexpr const char* kBody = "LightNode/MainSprite/anim";
constexpr const char* kFace = "LightNode/Face/animFace";
constexpr const char* kLeftArm = "LightNode/Arms/ArmLeft/animArm";
constexpr const char* kRightArm = "LightNode/Arms/ArmRight/animArmRight";
// Ends in the same node name as the left arm's player, so only the full path tells the two apart.
constexpr const char* kRobedArm = "LightNode/Arms_Robed/ArmRight/animArm";
constexpr const char* kWig = "LightNode/Face/Wig/animWig";
constexpr const char* kCameraAnim = "Camera/anim";

struct PlayerAnimations {
    const char* player;
    std::vector<std::string> names;
};

// What the game needs, not all the scene may hold: an extra animation in the scene passes the
// tests that walk this table. The tests on shared values and on the whole figure ask the players
// for their own names instead.
const std::vector<PlayerAnimations>& expectedAnimations() {
    static const std::vector<PlayerAnimations> table = {
        {kBody,
         {"WalkLeft",
          "WalkUpLeft",
          "WalkUpRight",
          "WalkRight",
          "WalkDownRight",
          "WalkDownLeft",
          "WalkUpLeftRobe",
          "WalkUpRightRobe",
          "WalkDownLeftRobe",
          "WalkDownRightRobe",
          "IdleSideFront",
          "IdleSideBack",
          "IdleSideFrontRobe",
          "IdleSideBackRobe",
          "PickupObj",
          "PickupObjTry",
          "UseObj",
          "OpenObj",
          "TurnToBat",
          "TurnToMan",
          "TurnToManBoss",
          "IdleSideFrontRobe_NoArm",
          "IdleSideBackRobe_NoArm",
          "Bird_TakeOut",
          "Bird_Throw",
          "BreakVase",
          "WalkInPub"}},
        {kFace, {"IdleFront", "IdleBack", "TalkFront", "TalkBack", "Talk"}},
        {kLeftArm,
         {"IdleLeft", "InFrontLeft", "Talk1Left", "Talk2Left", "Talk3Left", "Talk4Left", "Talk5Left",
          "IdleLeftRobe", "InFrontLeftRobe", "Talk1LeftRobe", "Talk2LeftRobe", "Talk3LeftRobe",
          "Talk4LeftRobe", "Talk5LeftRobe"}},
        {kRightArm,
         {"Idle", "InFront", "Talk6Right", "Talk7Right", "Talk8Right", "IdleRobe", "InFrontRobe",
          "Talk6RightRobe", "Talk7RightRobe", "Talk8RightRobe"}},
        {kRobedArm, {"Pickup", "Use"}},
        {kWig, {"putOnWig", "removeWig"}},
        {kCameraAnim, {"ShootArrow"}},
    };
    return table;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}
bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Walks, idles and the talking faces run until something else is played; gestures and actions end.
bool shouldLoop(const std::string& player, const std::string& name) {
    // Comes first because the face's TalkFront would match neither prefix below, though it has to
    // loop. The arms' Talk1Left has a similar name but another player, so it falls through and
    // gives false.
    if (player == kFace) return true;
    // WalkInPub starts like a walk but ends by itself: it is kept out here, does not start with
    // Idle either, and so gives false.
    if (startsWith(name, "Walk") && name != "WalkInPub") return true;
    return startsWith(name, "Idle");
}

engine::TypeRegistry gameTypes() {
    engine::TypeRegistry types;
    engine::registerEngineTypes(types);
    game::registerGameTypes(types);
    return types;
}

// A new fixture is made for each test, so the tree, the hero and his playing animations are never
// carried over from one test to the next.
class HeroScene : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneLoadResult loaded = loader.load(kScene);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // hero that is still null.
        ASSERT_TRUE(loaded) << loaded.error;
        // The cast below is unchecked, so the class is confirmed by name before it.
        ASSERT_EQ(loaded.root->classInfo().name(), "Player");
        // The services are filled in before the hero joins the tree, so they are in place from his
        // first moment there.
        tree.services().images = &images;
        tree.services().assetRoot = VIMBLE_ASSETS;
        // Ownership passes to the tree's root; the pointer kept here only refers to the node and
        // is valid as long as the tree holds it.
        hero = static_cast<game::Hero*>(&tree.root().addChild(std::move(loaded.root)));
        tree.advance(kStep);  // the hero's first frame
    }

    AnimationPlayer* player(const char* path) const { return hero->getNodeAs<AnimationPlayer>(path); }
    // The horizontal scale gives the direction: 1 is the way he faces when walking left, -1 when
    // walking right.
    double facing() const { return hero->getNodeAs<engine::Node2D>("LightNode")->scale().x; }

    // Runs the tree for `seconds` in fixed steps.
    void run(double seconds) {
        // Rounds up to whole frames: 0.37 seconds takes 23 steps, which is about 0.383.
        for (double t = 0.0; t < seconds; t += kStep) tree.advance(kStep);
    }

    static constexpr double kStep = 1.0 / 60.0;
    // Members are built in the order written, so the registry has to stand before the loader that
    // is made from it.
    engine::TypeRegistry types = gameTypes();
    engine::SceneLoader loader{types, VIMBLE_ASSETS};
    // Stands before the tree, and so is destroyed after it, because the tree's services keep its
    // address.
    engine::ImageLibrary images{VIMBLE_ASSETS};
    engine::SceneTree tree{3};
    game::Hero* hero = nullptr;
};

TEST_F(HeroScene, HasEveryPartTheHeroLooksFor) {
    for (const char* path :
         {"LightNode", "LightNode/MainSprite", "LightNode/Face", "LightNode/Arms", "LightNode/Arms/ArmLeft",
          "LightNode/Arms/ArmRight", "LightNode/Arms_Robed/ArmRight", "LightNode/Bird", "LightNode/Light",
          "talkpos", "batpos"})
        EXPECT_NE(hero->getNodeAs<engine::Node2D>(path), nullptr) << path;
    EXPECT_NE(hero->getNodeAs<engine::Timer>("LightNode/Arms/timerTalk"), nullptr);
    EXPECT_NE(hero->getNodeAs<engine::Sprite>("LightNode/Face"), nullptr)
        << "the head turns by its offset and flip";
    EXPECT_NE(hero->getNode("tween"), nullptr);
    for (const char* path : {"SFX", "area"}) EXPECT_NE(hero->getNodeAs<engine::Area>(path), nullptr) << path;
    const auto* camera = hero->getNodeAs<engine::Camera>("Camera");
    // Fatal because the camera is used right after; the other parts are checked without stopping,
    // so one run lists every missing path.
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->isCurrent());
    EXPECT_LT(hero->getNodeAs<engine::Node2D>("talkpos")->position().y, -700.0)
        << "speech is placed over his head";
}

TEST_F(HeroScene, ReadyStateHidesTheExtrasAndStandsInTheFrontIdle) {
    EXPECT_FALSE(hero->getNode("LightNode/Light")->isVisible());
    EXPECT_FALSE(hero->getNode("LightNode/Arms_Robed")->isVisible());
    EXPECT_FALSE(hero->getNode("LightNode/Bird")->isVisible());
    EXPECT_FALSE(hero->getNode("LightNode/Face/Wig")->isVisible());
    EXPECT_EQ(player(kBody)->currentAnimation(), "IdleSideFront");
    EXPECT_EQ(player(kFace)->currentAnimation(), "IdleFront");
    EXPECT_EQ(player(kLeftArm)->currentAnimation(), "IdleLeft");
    EXPECT_EQ(player(kRightArm)->currentAnimation(), "Idle");
    EXPECT_EQ(facing(), 1.0);
}

TEST_F(HeroScene, EveryNamedAnimationExistsWithALengthAndTheRightLooping) {
    for (const auto& [path, names] : expectedAnimations()) {
        const AnimationPlayer* p = player(path);
        ASSERT_NE(p, nullptr) << path;
        for (const std::string& name : names) {
            const engine::Animation* a = p->animation(name);
            ASSERT_NE(a, nullptr) << path << " lacks " << name;
            EXPECT_GT(a->length, 0.0) << name;
            EXPECT_FALSE(a->tracks.empty()) << name;
            // The flag matters both ways: a gesture that looped would never reach its end, and a
            // walk that did not loop would stop while he is still on his way.
            EXPECT_EQ(a->loop, shouldLoop(path, name)) << path << " " << name;
        }
    }
}

// A snapshot of everything an animation can move on the hero's drawn parts.
std::map<std::string, std::string> drawnState(const Node& node, const std::string& path = "") {
    // Keys are the path below the starting node plus the property, such as
    // "/LightNode/Face.texture". A property that answers null is left out.
    std::map<std::string, std::string> state;
    for (const char* prop : {"position", "rotation", "scale", "modulate", "visible", "texture", "offset"}) {
        const engine::Variant v = node.get(prop);
        if (!v.isNull()) state[path + "." + prop] = v.toString();
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        const Node& child = *node.child(i);
        for (auto& [k, v] : drawnState(child, path + "/" + child.name())) state[k] = v;
    }
    return state;
}

// Degrees go through radians on the way, so numbers match within a hair.
bool sameValue(const engine::Variant& a, const engine::Variant& b) {
    if (a.isNumber() && b.isNumber()) return std::abs(a.toReal() - b.toReal()) < 1e-6;
    return a.toString() == b.toString();
}

// The idle that the hero's end-of-gesture handlers put an arm or the body back to (plain rooms).
std::string idleAfterGesture(const std::string& player, const std::string& name) {
    // TurnToManBoss is not in the list, so it gives the empty string, which the caller takes to
    // mean that the player simply stops.
    if (player == kBody &&
        (name == "PickupObj" || name == "PickupObjTry" || name == "UseObj" || name == "TurnToMan"))
        return "IdleSideFront";
    // For the arms the gesture's name plays no part, so a caller that only wants an arm's idle may
    // pass an empty one.
    if (player == kLeftArm) return "IdleLeft";
    if (player == kRightArm) return "Idle";
    return "";
}

TEST_F(HeroScene, EveryAnimationRunsToItsEndAndMovesSomething) {
    for (const auto& [path, names] : expectedAnimations()) {
        AnimationPlayer* p = player(path);
        ASSERT_NE(p, nullptr);
        for (const std::string& name : names) {
            SCOPED_TRACE(std::string(path) + " " + name);
            const engine::Animation& a = *p->animation(name);
            hero->stop_idle_timer();  // no idle gesture may cut in
            // Each value the animation ends on takes hold (a wrong type or a refused value would not).
            p->play(name);
            // Jumps straight to the end with no frame run in between, so the values read below
            // come from the last keys and not from an idle that followed.
            p->seek(a.length, true);
            // Track paths start from the player's own root node, not from the hero.
            Node* root = p->getNode(p->rootPath());
            for (const auto& track : a.tracks) {
                if (track.kind != engine::AnimationTrack::Kind::Property) continue;
                const Node* target = root->getNode(track.path);
                ASSERT_NE(target, nullptr) << track.path;
                EXPECT_TRUE(sameValue(target->get(track.property), track.keys.back().value))
                    << track.path << "." << track.property << " is "
                    << target->get(track.property).toString();
            }
            p->stop();

            // The second pass plays the animation frame by frame, so that its end is reached as in
            // the game and the hero can react to it.
            p->play(name);
            std::set<std::map<std::string, std::string>> seen;
            // The extra 0.1 seconds leaves a few frames after the end for the hero to start his
            // idle.
            for (double t = 0.0; t < a.length + 0.1; t += kStep) {
                tree.advance(kStep);
                seen.insert(drawnState(*hero));
            }
            EXPECT_GT(seen.size(), 1u) << "nothing moved";
            // Three outcomes: a loop is still playing itself, a gesture with a known idle has
            // handed over to it, and anything else has stopped.
            if (a.loop) {
                EXPECT_TRUE(p->isPlaying());
                EXPECT_EQ(p->currentAnimation(), name);
            } else if (const std::string idle = idleAfterGesture(path, name); !idle.empty()) {
                EXPECT_EQ(p->currentAnimation(), idle) << "the hero goes back to his idle";
                EXPECT_TRUE(p->isPlaying());
            } else {
                EXPECT_FALSE(p->isPlaying());
            }
            p->stop();
        }
    }
}

// Each sway step of a part is a frame drawn: the arms' idle keeps the body's beat, whether it starts
// again after his idle gesture or the body's idle starts again after a walk.
TEST_F(HeroScene, TheArmsSwayOnTheBodysBeat) {
    AnimationPlayer* body = player(kBody);
    // The lambdas capture by reference, which holds because they are called only inside this test.
    const std::vector<std::pair<std::string, std::function<void()>>> restarts = {
        {"after the idle gesture", [&] { hero->_on_timerTalk_timeout(); }},
        {"after a walk",
         [&] {
             body->play("WalkLeft");
             run(0.37);
             hero->nextIdle = "IdleSideFront";
             hero->arrived();
         }},
        {"after a line said",
         [&] {
             body->play("WalkLeft");
             run(0.41);
             hero->playIdleAnim();
         }},
    };
    for (const auto& [when, restart] : restarts) {
        // Lets the idles run on first, so the restart falls in the middle of them and not at a
        // shared start.
        run(1.23);
        restart();
        run(2.5);
        ASSERT_EQ(body->currentAnimation(), "IdleSideFront") << when;
        for (const char* arm : {kLeftArm, kRightArm}) {
            ASSERT_TRUE(player(arm)->isPlaying()) << arm << " " << when;
            EXPECT_EQ(player(arm)->currentAnimation(), idleAfterGesture(arm, "")) << arm << " " << when;
            // Compares the playback positions themselves; the tolerance leaves room only for
            // rounding.
            EXPECT_NEAR(player(arm)->position(), body->position(), 1e-9) << arm << " " << when;
        }
    }
}

TEST_F(HeroScene, WalksSetTheFacingAndIdlesLeaveIt) {
    AnimationPlayer* body = player(kBody);
    const std::vector<std::pair<std::string, double>> walks = {
        {"WalkLeft", 1},         {"WalkRight", -1},        {"WalkUpLeft", 1},     {"WalkUpRight", -1},
        {"WalkDownLeft", 1},     {"WalkDownRight", -1},    {"WalkUpLeftRobe", 1}, {"WalkUpRightRobe", -1},
        {"WalkDownLeftRobe", 1}, {"WalkDownRightRobe", -1}};
    for (const auto& [walk, expected] : walks) {
        body->play(walk);
        run(0.1);
        EXPECT_EQ(facing(), expected) << walk;
        // The walks to the right are the telling ones: the scale is then -1, so an idle that wrote
        // 1 would be seen at once.
        for (const char* idle : {"IdleSideFront", "IdleSideBack", "IdleSideFrontRobe", "IdleSideBackRobe"}) {
            body->play(idle);
            run(0.5);
            EXPECT_EQ(facing(), expected) << idle << " after " << walk;
        }
    }
}

// One value that an animation can change. The node is held by address, so two players that reach
// it by different paths still count as writing the same thing.
struct Write {
    const Node* node;
    std::string property;
    bool operator<(const Write& o) const { return std::tie(node, property) < std::tie(o.node, o.property); }
};

// Gathers the property tracks only, and a value keyed by several tracks appears once.
std::set<Write> writesOf(AnimationPlayer& p, const engine::Animation& a) {
    std::set<Write> out;
    Node* root = p.getNode(p.rootPath());
    for (const auto& track : a.tracks)
        if (track.kind == engine::AnimationTrack::Kind::Property)
            out.insert({root->getNode(track.path), track.property});
    return out;
}

TEST_F(HeroScene, NoTwoPlayersMoveTheSameValue) {
    // The players run side by side (body, face, two arms, wig); a value that two of them key
    // would flicker between them every frame.
    std::map<Write, std::string> owner;
    for (const auto& [path, names] : expectedAnimations()) {
        AnimationPlayer& p = *player(path);
        for (const std::string& name : p.animationNames())
            for (const Write& w : writesOf(p, *p.animation(name))) {
                // emplace keeps the first entry, so the first player to write a value becomes its
                // owner. Later animations of that same player pass by the path comparison; a
                // different player fails, and the message names both.
                auto [it, fresh] = owner.emplace(w, path);
                EXPECT_TRUE(fresh || it->second == path) << w.node->path() << "." << w.property
                                                         << " is moved by " << it->second << " and " << path;
            }
    }
}

TEST_F(HeroScene, EveryBodyAnimationSetsTheWholeFigure) {
    // Any body animation may follow any other, so each one states which parts show and which head.
    AnimationPlayer& body = *player(kBody);
    // Each entry must be keyed in every body animation. One that left out the robe's visibility,
    // for example, would show whatever the animation before it had left.
    std::set<Write> needed;
    for (const char* part :
         {"LightNode/MainSprite/Cape", "LightNode/MainSprite/Legs", "LightNode/MainSprite/Torso",
          "LightNode/MainSprite/Robe", "LightNode/Face/Features", "LightNode/Overlay/Collar",
          "LightNode/Overlay/SideArm", "LightNode/ActArms/LeftArm", "LightNode/ActArms/RightArm"})
        needed.insert({hero->getNode(part), "visible"});
    needed.insert({hero->getNode("LightNode/Face"), "texture"});
    needed.insert({hero->getNode("LightNode/Arms"), "modulate"});
    needed.insert({hero->getNode("LightNode/Arms/ArmRight"), "modulate"});
    for (const std::string& name : body.animationNames()) {
        const std::set<Write> writes = writesOf(body, *body.animation(name));
        for (const Write& w : needed)
            EXPECT_TRUE(writes.count(w)) << name << " leaves " << w.node->path() << "." << w.property;
    }
}

TEST_F(HeroScene, RobedAnimationsWearTheRobe) {
    AnimationPlayer& body = *player(kBody);
    const auto* robe = hero->getNode("LightNode/MainSprite/Robe");
    const auto* legs = hero->getNode("LightNode/MainSprite/Legs");
    for (const std::string& name : body.animationNames()) {
        body.play(name);
        run(0.05);
        // Looks for the word anywhere in the name, since IdleSideFrontRobe_NoArm does not end with
        // it.
        EXPECT_EQ(robe->isVisible(), contains(name, "Robe")) << name;
        // The legs must be the opposite of the robe: hidden under it and shown without it.
        EXPECT_NE(legs->isVisible(), contains(name, "Robe")) << name;
    }
}

// Gathers pictures from three places: sprites, lights, and the texture keys of animations, which
// name pictures that may not be showing when the scene starts.
void collectTextures(const Node& node, std::set<std::string>& out) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) out.insert(sprite->texture());
    const engine::Variant lightTexture =
        node.classInfo().name() == "Light" ? node.get("texture") : engine::Variant();
    if (!lightTexture.isNull()) out.insert(lightTexture.toString());
    if (const auto* p = dynamic_cast<const AnimationPlayer*>(&node))
        for (const std::string& name : p->animationNames())
            for (const auto& track : p->animation(name)->tracks)
                if (track.property == "texture")
                    for (const auto& key : track.keys) out.insert(key.value.toString());
    for (std::size_t i = 0; i < node.childCount(); ++i) collectTextures(*node.child(i), out);
}

TEST_F(HeroScene, EveryPictureItNamesExists) {
    std::set<std::string> textures;
    collectTextures(*hero, textures);
    // Guards the loop below, which would check nothing and pass if the search had found no
    // pictures.
    EXPECT_GT(textures.size(), 30u);
    for (const std::string& path : textures) {
        EXPECT_TRUE(startsWith(path, "Sprites/Player/")) << path;
        EXPECT_TRUE(images.exists(path)) << path << " has no SVG or PNG under assets";
    }
}

}  // namespace
