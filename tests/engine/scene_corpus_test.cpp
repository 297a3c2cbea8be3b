// Hostile scene files: numbers out of range, nesting that would run a recursive walk off the stack,
// and sibling lists long enough to show a quadratic insertion. Each is a one-line scene error or
// loads in bounded time. The files stand in the fuzz corpus, which the fuzz targets replay too.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/core/scene_tree.h"
#include "engine/nav/nav_polygon_json.h"
#include "engine/nav/navigation_map.h"
#include "engine/scene/json_nesting.h"
#include "engine/scene/scene_loader.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(VIMBLE_FUZZ_CORPUS) / "scene";

struct CorpusLoader {
    TypeRegistry types;
    SceneLoader loader{types, kCorpus};
    CorpusLoader() { registerEngineTypes(types); }
};

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(SceneCorpus, EveryHostileFileIsAOneLineErrorOrLoads) {
    struct Case {
        const char* file;
        const char* error;  // empty: the scene loads
    } cases[] = {
        {"number_out_of_range.json", "not valid JSON"},
        {"deep_list.json", "nests deeper than 200 levels"},
        {"deep_binds.json", "nests deeper than 200 levels"},
        {"deep_type.json", "nests deeper than 200 levels"},
        {"deep_children.json", "nests deeper than 200 levels"},
        {"children_past_the_node_depth.json", "children nest deeper than 64 levels"},
        {"many_siblings.json", ""},
    };
    CorpusLoader l;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const SceneLoadResult result = l.loader.load(c.file);
        if (*c.error == '\0') {
            EXPECT_TRUE(result) << result.error;
            continue;
        }
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
    // Whatever else the corpus holds (the fuzz targets add to it) loads or fails, never worse.
    for (const auto& entry : fs::directory_iterator(kCorpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        const SceneLoadResult result = l.loader.load(entry.path().filename().string());
        EXPECT_TRUE(result || !result.error.empty());
    }
}

TEST(SceneCorpus, TheSameTextsFromMemoryAreErrorsToo) {
    CorpusLoader l;
    EXPECT_NE(l.loader.loadFromString("[1e400]", "x").error.find("not valid JSON"), std::string::npos);
    const std::string deep(100000, '[');
    EXPECT_NE(l.loader.loadFromString(deep, "x").error.find("nests deeper"), std::string::npos);
}

TEST(SceneCorpus, AHundredThousandSiblingsLoadInLinearTime) {
    std::string text = "{\"type\":\"Node\",\"children\":[";
    for (int i = 0; i < 100000; ++i)
        text += (i ? ",{\"name\":\"n" : "{\"name\":\"n") + std::to_string(i) + "\",\"type\":\"Node\"}";
    text += "]}";
    CorpusLoader l;
    SceneLoadResult result;
    const double seconds = secondsOf([&] { result = l.loader.loadFromString(text, "siblings"); });
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.root->childCount(), 100000u);
    EXPECT_NE(result.root->findChild("n99999"), nullptr);
    SceneTree tree;
    const double entering = secondsOf([&] {
        tree.root().addChild(std::move(result.root));
        tree.advance(0.0);
    });
    EXPECT_LT(seconds + entering, 5.0) << "load " << seconds << " s, entering the tree " << entering << " s";
}

TEST(SceneCorpus, NestingIsCountedOutsideStringsOnly) {
    EXPECT_EQ(jsonNestingDepth("{\"a\": [[1], {\"b\": []}]}"), 4);
    EXPECT_EQ(jsonNestingDepth("[\"[[[[\\\"[[\"]"), 1);
    EXPECT_EQ(jsonNestingDepth(std::string(1000, '['), 10), 11) << "counting stops past the limit";
}

}  // namespace

namespace {

// Walkable areas from the fuzz corpus: deep nesting, numbers out of range, huge coordinates and
// degenerate outlines are each refused with a reason or build a map that answers queries.
TEST(NavPolygonCorpus, EveryHostileAreaIsRefusedOrAnswersQueries) {
    for (const auto& entry : fs::directory_iterator(fs::path(VIMBLE_FUZZ_CORPUS) / "nav_polygon")) {
        SCOPED_TRACE(entry.path().filename().string());
        const engine::nav::NavPolygonResult result = engine::nav::loadNavPolygonFile(entry.path());
        if (!result.polygon) {
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        engine::nav::NavigationMap map;
        if (!map.setPolygon(*result.polygon).ok() || map.empty()) continue;
        EXPECT_TRUE(map.nearestPoint({-1e6, 1e6}));
    }
}

}  // namespace
