// Garbage in: walkable areas from broken files and random point lists must come back as
// errors or as working maps, never as a crash.

#include "engine/nav/nav_polygon_json.h"
#include "engine/nav/navigation_map.h"
#include "nav_test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using engine::Vec2;
using engine::nav::NavigationMap;
using engine::nav::NavPolygonResult;
using namespace nav_test;

const std::string kValidText =
    R"({"outlines": [[[0, 0], [900, 0], [900, 300], [400, 300], [400, 800], [0, 800]], [[100, 100], [300, 100], [200, 250]]]})";

// Anything that parses must build and answer paths that stay on its floor.
void expectUsable(const NavPolygonResult& result, std::mt19937& random) {
    if (!result.ok()) {
        EXPECT_FALSE(result.error.empty());
        return;
    }
    NavigationMap map;
    const auto status = map.setPolygon(*result.polygon);
    ASSERT_TRUE(status.ok()) << status.error;
    if (map.empty()) return;
    const engine::Rect box = map.polygon().bounds();
    std::uniform_real_distribution<double> x(box.position.x - 50, box.end().x + 50);
    std::uniform_real_distribution<double> y(box.position.y - 50, box.end().y + 50);
    for (int q = 0; q < 4; ++q) {
        const auto path = map.findPath({x(random), y(random)}, {x(random), y(random)});
        ASSERT_FALSE(path.points.empty());
        ASSERT_LE(worstDistanceOffFloor(map.polygon(), path.points), 1.0) << describe(path.points);
    }
}

TEST(NavFuzz, MangledFilesGiveErrorsOrWorkingMaps) {
    std::mt19937 random(1234);
    const std::string alphabet = "{}[],:\"0123456789.-e outlines";
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string text = kValidText;
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text.erase(at, 1 + random() % 4);
                    break;
                case 1:
                    text.insert(at, 1, alphabet[pick(random)]);
                    break;
                default:
                    text[at] = alphabet[pick(random)];
                    break;
            }
        }
        expectUsable(engine::nav::parseNavPolygonText(text), random);
        if (HasFatalFailure()) return;
    }
}

TEST(NavFuzz, RandomBytesAndOddValuesGiveErrors) {
    std::mt19937 random(99);
    for (int round = 0; round < 500; ++round) {
        std::string bytes(random() % 64, '\0');
        for (char& c : bytes) c = static_cast<char>(random() % 256);
        EXPECT_FALSE(engine::nav::parseNavPolygonText(bytes).ok());
    }
    for (const char* odd :
         {R"({"outlines": [[[1e308, 0], [-1e308, 0], [0, 1e308]]]})",
          R"({"outlines": [[[0, 0], [1e-300, 0], [0, 1e-300]]]})",
          R"({"outlines": [[[0, 0], [18446744073709551615, 0], [0, -9223372036854775808]]]})",
          R"({"outlines": [[[0, 0, 0], [1, 0], [0, 1]]]})", R"({"outlines": [[]]})",
          R"({"outlines": [[[true, 0], [1, 0], [0, 1]]]})", R"({"outlines": [[null]]})",
          "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]"}) {
        const auto result = engine::nav::parseNavPolygonText(odd);
        EXPECT_FALSE(result.ok()) << odd;
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(NavFuzz, RandomPointListsGiveErrorsOrWorkingMaps) {
    std::mt19937 random(4321);
    std::uniform_int_distribution<int> coordinate(0, 400);
    int valid = 0;
    for (int round = 0; round < 4000; ++round) {
        std::vector<engine::nav::Outline> outlines(1 + random() % 3);
        for (auto& outline : outlines) {
            const int corners = 3 + static_cast<int>(random() % 7);
            for (int k = 0; k < corners; ++k)
                outline.push_back({double(coordinate(random)), double(coordinate(random))});
        }
        const auto result = engine::nav::makeNavPolygon(outlines);
        valid += result.ok();
        expectUsable(result, random);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(valid, 100) << "the generator should also make some valid floors";
}

}  // namespace
