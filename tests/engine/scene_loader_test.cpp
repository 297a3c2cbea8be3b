/*
 * Loads scenes from the test data and checks the trees they build, the texts of their errors and
 * the pictures they name. A scene takes one of two ways: load with a file name, or parse first and
 * load the parsed result afterwards; tests run both and expect the same tree or the same error.
 * Trees are compared as text, written by treeText. The last test sends randomly damaged scene text
 * through loadFromString.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "engine/core/animation.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/resources/asset_path.h"
#include "engine/scene/scene_loader.h"
#include "test_nodes.h"

using namespace engine;
using enginetest::Recorder;

namespace {

struct Loader {
    // Must stand before `loader`: members are initialised in the order they are declared, and the
    // loader is built on this registry.
    TypeRegistry types;
    SceneLoader loader;
    Loader() : loader(types, std::filesystem::path(VIMBLE_TEST_DATA) / "scenes") {
        // The registry is filled after the loader has been built on it, which is early enough
        // because types are looked up only when a scene is loaded.
        registerEngineTypes(types);
        types.add<Recorder>();
    }
};

// Every node's path, class, groups, properties that scenes set and animations, one line each.
void describe(const Node& node, const std::string& at, std::ostringstream& out) {
    out << at << " " << node.classInfo().name();
    for (const std::string& group : node.groups()) out << " #" << group;
    // Classes differ in their properties, so each one is asked for before it is read; a plain node
    // gets a shorter line.
    for (const char* property : {"position", "scale", "visible", "texture", "wait_time", "autoplay"})
        if (node.hasProperty(property)) out << " " << property << "=" << node.get(property).toString();
    if (const auto* player = dynamic_cast<const AnimationPlayer*>(&node))
        for (const char* name : {"slide", "swap"}) out << " " << name << ":" << player->hasAnimation(name);
    out << "\n";
    // The path grows on the way down: child "Hero" of "Level" is written as "Level/Hero". Children
    // are written in tree order, so a changed order makes the texts differ.
    node.forEachChild([&](const Node& child) { describe(child, at + "/" + child.name(), out); });
}

std::string treeText(const Node& root) {
    std::ostringstream out;
    describe(root, root.name(), out);
    return out.str();
}

}  // namespace

TEST(SceneLoader, BuildsTreeWithInstancesTimersAnimationsAndConnections) {
    Loader l;
    SceneLoadResult result = l.loader.load("good.json");
    ASSERT_TRUE(result) << result.error;
    SceneTree tree;
    // The tree takes the nodes over and `result.root` is empty afterwards. Entering also makes the
    // scene ready, which the autoplay check below relies on.
    Node& level = tree.root().addChild(std::move(result.root));
    EXPECT_TRUE(level.isInGroup("persistent"));
    auto* hero = level.getNodeAs<Recorder>("Hero");
    ASSERT_NE(hero, nullptr) << "the instance takes the name given where it is placed";
    EXPECT_EQ(hero->position(), (Vec2{10, 20}));
    EXPECT_NE(level.getNode("Hero/Arm"), nullptr);
    ASSERT_NE(level.getNodeAs<Timer>("clock"), nullptr);
    auto* anim = level.getNodeAs<AnimationPlayer>("anim");
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->isPlaying()) << "autoplay starts when the scene becomes ready";
    // 120 frames of 1/60 s are two seconds, after which the hero has left the place the scene gave
    // it, (10, 20), for (100, 0).
    for (int i = 0; i < 120; ++i) tree.advance(1.0 / 60.0);
    EXPECT_EQ(hero->position(), (Vec2{100, 0}));
}

TEST(SceneLoader, ErrorsNameTheFileAndTheNode) {
    // `expected` is looked for anywhere in the message, so a case may give just a part. The full
    // form is the file, the path of the node, then what is wrong with it.
    struct Case {
        const char* file;
        const char* expected;
    } cases[] = {
        {"unknown_type.json", "unknown_type.json: Level/Bad: unknown type 'Nope'"},
        {"unknown_property.json", "unknown_property.json: Level/Sprite: unknown property 'colour' on Node2D"},
        {"wrong_value_type.json", "wrong_value_type.json: Level/Hero: property 'position' wants a vector2"},
        {"bad_method_track.json",
         "bad_method_track.json: Level/anim: animation 'wave' track 0: calls unknown method 'dance' on "
         "Recorder"},
        {"bad_property_track.json",
         "bad_property_track.json: Level/anim: animation 'wave' track 0: unknown property 'wobble'"},
        {"bad_track_path.json",
         "bad_track_path.json: Level/anim: animation 'wave' track 0: no node at 'Ghost'"},
        {"bad_key_value.json",
         "bad_key_value.json: Level/anim: animation 'wave' track 0: key value for 'position' wants a "
         "vector2"},
        {"bad_handler.json",
         "bad_handler.json: Level/Door: handler '_on_timer_timeout' does not exist on Node2D"},
        {"bad_signal.json", "bad_signal.json: Level: Node2D 'Door' has no event 'opened'"},
        {"malformed.json", "malformed.json: not valid JSON"},
        {"no_such_file.json", "no_such_file.json: cannot be read"},
        {"instance_cycle.json", "instance_cycle.json: instances itself"},
        {"instance_missing.json",
         "instance_missing.json: Level/Hero: instance 'no_such_part.json': no_such_part.json: cannot be "
         "read"},
        {"instance_escape.json", "not a path inside the game's resources"},
        {"duplicate_names.json", "duplicate_names.json: Level/Twin: two children share this name"},
        {"unknown_key.json", "unknown_key.json: Level/Hero: unknown key 'prop'"},
        {"nameless_child.json", "nameless_child.json: Level: a child node needs a \"name\""},
        {"animations_on_plain_node.json", "only an AnimationPlayer holds \"animations\""},
        {"not_an_object.json", "not_an_object.json: : a node must be an object"},
    };
    Loader l;
    // parse gives back an object even for a file that cannot be read or is not JSON, so its result
    // is used without a check; the error comes out when that object is loaded.
    for (const auto& c : cases) {
        SceneLoadResult result = l.loader.load(c.file);
        EXPECT_FALSE(result) << c.file;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.file << " said: " << result.error;
        // Parsed ahead (on the loading worker), the same file fails the same way.
        EXPECT_EQ(l.loader.load(*l.loader.parse(c.file)).error, result.error) << c.file;
    }
}

TEST(SceneLoader, AParsedSceneBuildsTheTreeTheFileBuilds) {
    Loader l;
    for (const char* file : {"good.json", "scaled_pictures.json"}) {
        SceneLoadResult direct = l.loader.load(file);
        // Parsing and building are separate steps here, yet nothing the text shows may differ:
        // paths, classes, groups, properties or animations.
        SceneLoadResult prepared = l.loader.load(*l.loader.parse(file));
        ASSERT_TRUE(direct) << direct.error;
        ASSERT_TRUE(prepared) << prepared.error;
        EXPECT_EQ(treeText(*prepared.root), treeText(*direct.root)) << file;
    }
}

TEST(SceneLoader, AParsedSceneNamesEachPictureAtTheScaleItIsDrawnAt) {
    Loader l;
    const auto parsed = l.loader.parse("scaled_pictures.json");
    // Scales multiply down the tree: under a parent at 2, a scale of 0.5 gives 1.0 and one of 3
    // gives 6.0. A picture drawn at two scales is listed once for each, as glow.png is at 2.0 and
    // 2.4.
    const std::vector<ScenePicture> expected{
        // Shown as the scene stands, first.
        {"Sprites/glow.png", 2.0, true},
        {"Sprites/glow.png", 2.4, true},  // the smaller axis of 2 x (1.2, 1.6)
        {"Sprites/tail.svg", 1.0, true},  // the instance's own scale (0.5) replaces its scene's (3)
        {"Sprites/tail.svg", 6.0, true},
        // An animation's frame, at its player's scale; a hidden node's picture.
        {"Sprites/frame.png", 2.0, false},
        {"Sprites/hidden.png", 2.0, false},
    };
    // Stops the test on a different length, because the loop indexes both lists with the same
    // number.
    ASSERT_EQ(parsed->pictures.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(parsed->pictures[i].path, expected[i].path) << i;
        // The scales are products of fractions such as 2 x 1.2, so they are compared within a
        // small tolerance.
        EXPECT_NEAR(parsed->pictures[i].scale, expected[i].scale, 1e-9) << expected[i].path;
        EXPECT_EQ(parsed->pictures[i].shown, expected[i].shown) << expected[i].path;
    }
    // The parsed result also holds the document of the scene it instances, under that scene's file
    // name.
    EXPECT_TRUE(parsed->documents.contains("scaled_part.json"));
    EXPECT_TRUE(l.loader.parse("no_such_file.json")->pictures.empty());
}

TEST(SceneLoader, GarbageNeverCrashes) {
    Loader l;
    const std::string good = *readTextFile(std::filesystem::path(VIMBLE_TEST_DATA) / "scenes" / "good.json");
    // A fixed seed makes each run damage the text in the same way, so a failure can be repeated.
    std::mt19937 rng(1234);
    for (int i = 0; i < 2000; ++i) {
        std::string text = good;
        // One to eight edits, so some texts stay close to a good scene and others are badly
        // broken.
        const int edits = 1 + static_cast<int>(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            // Relies on the text not being empty, as a remainder by zero is undefined; the check
            // at the end of each edit keeps it so.
            const std::size_t at = rng() % text.size();
            switch (rng() % 3) {
                case 0:
                    // Codes 0 to 127 only: control characters can appear, but no byte above ASCII
                    // is put in.
                    text[at] = static_cast<char>(rng() % 128);
                    break;
                case 1:
                    text.erase(at, 1 + rng() % 10);
                    // Removes up to ten characters; erase stops at the end of the text when fewer
                    // are left.
                    break;
                default:
                    // The 11 characters are those JSON gives a meaning to, so an insertion tends
                    // to change the structure or a number and not just a name.
                    text.insert(at, 1, "[]{}\",:0-e."[rng() % 11]);
                    break;
            }
            if (text.empty()) text = "{";
        }
        SceneLoadResult result = l.loader.loadFromString(text, "fuzz.json");
        // Some damaged texts still load, and that is allowed. One that fails must give an error
        // that begins with the name passed in; rfind from position 0 matches only there.
        if (!result) {
            EXPECT_EQ(result.error.rfind("fuzz.json", 0), 0u) << result.error;
        }
    }
}
