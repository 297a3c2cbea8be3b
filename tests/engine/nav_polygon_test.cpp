#include "engine/nav/nav_polygon.h"
#include "engine/nav/nav_polygon_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using engine::Vec2;
using engine::nav::makeNavPolygon;
using engine::nav::Outline;

const Outline kSquare{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

Outline box(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

struct InvalidCase {
    const char* name;
    std::vector<Outline> outlines;
    const char* error;
};
void PrintTo(const InvalidCase& c, std::ostream* out) {
    *out << c.name;
}

class NavPolygonInvalid : public testing::TestWithParam<InvalidCase> {};

TEST_P(NavPolygonInvalid, IsRejectedWithAClearText) {
    const auto result = makeNavPolygon(GetParam().outlines);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, NavPolygonInvalid,
    testing::Values(
        InvalidCase{"TwoPoints", {{{0, 0}, {10, 0}}}, "outline 0 has fewer than 3 points"},
        InvalidCase{"RepeatedPointsLeaveTwo",
                    {{{0, 0}, {10, 0}, {10, 0}, {0, 0}}},
                    "outline 0 has fewer than 3 points"},
        InvalidCase{"PointsOnALine", {{{0, 0}, {50, 0}, {100, 0}}}, "outline 0 has zero area"},
        InvalidCase{
            "BowTie", {{{0, 0}, {100, 100}, {100, 0}, {0, 100}}}, "outline 0 crosses itself at (50, 50)"},
        InvalidCase{"FigureEightTouching",
                    {{{0, 0}, {100, 0}, {50, 50}, {100, 100}, {0, 100}, {50, 50}}},
                    "outline 0 crosses itself at (50, 50)"},
        InvalidCase{"SpikeFoldingBack",
                    {{{0, 0}, {100, 0}, {100, 100}, {100, -50}}},
                    "outline 0 crosses itself at (100, 0)"},
        InvalidCase{"HoleStickingOut",
                    {kSquare, box(800, 400, 1200, 600)},
                    "outline 1 (a hole) reaches outside its outer outline 0 at (1000, 400)"},
        InvalidCase{"HoleTouchingTheWall",
                    {kSquare, {{1000, 500}, {900, 400}, {900, 600}}},
                    "outline 1 (a hole) reaches outside its outer outline 0 at (1000, 500)"},
        InvalidCase{"OverlappingHoles",
                    {kSquare, box(100, 100, 300, 300), box(200, 200, 400, 400)},
                    "holes 1 and 2 overlap at (300, 200)"},
        InvalidCase{"OutlineAcrossWallPondAndIslet",
                    {kSquare, box(100, 100, 900, 900), box(200, 200, 800, 800), box(700, 300, 1200, 400)},
                    "outlines 0 and 3 cross each other at (1000, 300)"},
        InvalidCase{"CornersTooClose",
                    {{{0, 0}, {100, 0}, {100.3, 0.2}, {100, 100}}},
                    "corners (100, 0) of outline 0 and (100.3, 0.2) of outline 0 are closer than 0.5 units"},
        InvalidCase{"TooLarge",
                    {box(0, 0, 20000, 100)},
                    "the walkable area spans 20000 units; at most 16000 are allowed"},
        InvalidCase{"NotANumber",
                    {{{0, 0}, {NAN, 0}, {0, 10}}},
                    "outline 0 has a point that is not a finite number"}),
    [](const testing::TestParamInfo<InvalidCase>& info) { return std::string(info.param.name); });

TEST(NavPolygon, TooManyPointsAreRefused) {
    Outline circle;
    for (int i = 0; i < 9000; ++i) circle.push_back({std::cos(i * 0.001) * 5000, std::sin(i * 0.001) * 5000});
    EXPECT_EQ(makeNavPolygon({circle}).error, "the walkable area has 9000 points; at most 8192 are allowed");
}

TEST(NavPolygon, ContainmentDecidesHolesAndIslands) {
    // A room with a pond, an islet in the pond, and a second room beside it.
    const auto result =
        makeNavPolygon({box(300, 300, 700, 700), kSquare, box(400, 400, 600, 600), box(2000, 0, 2500, 500)});
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& islands = result.polygon->islands();
    ASSERT_EQ(islands.size(), 3u);
    EXPECT_EQ(islands[0].outer, 1u);
    EXPECT_EQ(islands[0].holes, std::vector<std::size_t>{0});
    EXPECT_EQ(islands[1].outer, 2u);
    EXPECT_TRUE(islands[1].holes.empty());
    EXPECT_EQ(islands[2].outer, 3u);

    const auto& polygon = *result.polygon;
    EXPECT_EQ(polygon.islandAt({100, 100}), 0u);
    EXPECT_EQ(polygon.islandAt({350, 350}), std::nullopt);  // in the pond
    EXPECT_EQ(polygon.islandAt({500, 500}), 1u);
    EXPECT_EQ(polygon.islandAt({300, 500}), 0u);  // the pond's shore is floor
    EXPECT_EQ(polygon.nearestPoint({380, 500}), Vec2(400, 500));
    EXPECT_EQ(polygon.nearestPoint({1500, 100}), Vec2(1000, 100));
}

TEST(NavPolygon, EitherWindingAndAClosingPointAreAccepted) {
    Outline clockwise(kSquare.rbegin(), kSquare.rend());
    clockwise.push_back(clockwise.front());
    const auto result =
        makeNavPolygon({clockwise, {{400, 400}, {600, 400}, {600, 500}, {500, 500}, {400, 500}}});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.polygon->outlines()[0].size(), 4u);
    EXPECT_EQ(result.polygon->outlines()[1].size(), 4u) << "the corner on the straight edge is dropped";
}

struct JsonCase {
    const char* name;
    const char* text;
    const char* error;
};
void PrintTo(const JsonCase& c, std::ostream* out) {
    *out << c.name;
}

class NavPolygonJsonInvalid : public testing::TestWithParam<JsonCase> {};

TEST_P(NavPolygonJsonInvalid, IsRejectedWithAClearText) {
    const auto result = engine::nav::parseNavPolygonText(GetParam().text);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, NavPolygonJsonInvalid,
    testing::Values(
        JsonCase{"NotJson", "{\"outlines\": [", "the walkable area is not valid JSON"},
        JsonCase{"NotAnObject", "[[0, 0]]", "a walkable area must be a JSON object with \"outlines\""},
        JsonCase{"NoOutlines", "{\"points\": []}", "the walkable area has no \"outlines\""},
        JsonCase{"OutlinesNotAList", "{\"outlines\": 3}", "\"outlines\" must be a list of outlines"},
        JsonCase{"OutlineNotAList", "{\"outlines\": [{}]}", "outline 0 must be a list of [x, y] points"},
        JsonCase{"PointWithOneNumber", "{\"outlines\": [[[0, 0], [1], [0, 1]]]}",
                 "outline 0, point 1 must be [x, y] with two numbers"},
        JsonCase{"PointWithText", "{\"outlines\": [[[0, 0], [1, 0], [\"0\", 1]]]}",
                 "outline 0, point 2 must be [x, y] with two numbers"},
        JsonCase{"InvalidGeometry", "{\"outlines\": [[[0, 0], [1, 0]]]}",
                 "outline 0 has fewer than 3 points"}),
    [](const testing::TestParamInfo<JsonCase>& info) { return std::string(info.param.name); });

TEST(NavPolygonJson, ReadsOutlinesAndAnEmptyList) {
    const auto room = engine::nav::parseNavPolygonText(
        R"({"outlines": [[[0, 0], [1000, 0], [1000, 500.5], [0, 500.5]], [[100, 100], [200, 100], [150, 200]]]})");
    ASSERT_TRUE(room.ok()) << room.error;
    EXPECT_EQ(room.polygon->outlines()[0][2], Vec2(1000, 500.5));
    EXPECT_EQ(room.polygon->islands().at(0).holes.size(), 1u);

    const auto none = engine::nav::parseNavPolygonText(R"({"outlines": []})");
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.polygon->empty());
}

TEST(NavPolygonJson, FileErrorsNameTheFile) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "nav_polygon_files";
    std::filesystem::create_directories(dir);
    const auto good = dir / "Nav_Good.json";
    const auto bad = dir / "Nav_Bad.json";
    std::ofstream(good) << R"({"outlines": [[[0, 0], [100, 0], [100, 100]]]})";
    std::ofstream(bad) << R"({"outlines": [[[0, 0], [100, 100], [100, 0], [0, 100]]]})";

    EXPECT_TRUE(engine::nav::loadNavPolygonFile(good).ok());
    EXPECT_EQ(engine::nav::loadNavPolygonFile(bad).error,
              bad.string() + ": outline 0 crosses itself at (50, 50)");
    const auto missing = engine::nav::loadNavPolygonFile(dir / "Nav_Missing.json");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error.rfind((dir / "Nav_Missing.json").string() + ": cannot read the file", 0), 0u)
        << missing.error;
}

}  // namespace
