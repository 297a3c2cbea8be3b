#include "engine/nav/navigation_map.h"
#include "nav_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;
using engine::nav::NavigationMap;
using engine::nav::NavPath;
using engine::nav::Outline;
using namespace nav_test;

const Outline kConvexRoom{{100, 1500}, {4000, 1500}, {3500, 900}, {600, 900}};
const Outline kLRoom{{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}};
const Outline kPillarRoomOuter{{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
const Outline kPillar{{900, 400}, {1100, 400}, {1100, 600}, {900, 600}};
// Open at the top (y grows downward): the wall between the arms reaches down to y = 800.
const Outline kURoom{{0, 0}, {300, 0}, {300, 800}, {700, 800}, {700, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
// Two rooms joined by a corridor 20 units wide.
const Outline kCorridorRooms{{0, 0},      {400, 0},    {400, 190},  {1400, 190}, {1400, 0},  {1800, 0},
                             {1800, 400}, {1400, 400}, {1400, 210}, {400, 210},  {400, 400}, {0, 400}};
const Outline kIslandA{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
const Outline kIslandB{{2000, 0}, {3000, 0}, {3000, 1000}, {2000, 1000}};

struct PathCase {
    const char* name;
    std::vector<Outline> outlines;
    Vec2 start;
    Vec2 goal;
    Vec2 expectedEnd;
    bool reached;
    double trueLength;  // 0: not worked out by hand; compared against the visibility-graph oracle
};

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.name;
}

double hypot2(double a, double b) {
    return std::sqrt(a * a + b * b);
}

class NavPathTable : public testing::TestWithParam<PathCase> {};

TEST_P(NavPathTable, PathStaysOnTheFloorAndIsShortest) {
    const PathCase& c = GetParam();
    NavigationMap map;
    ASSERT_TRUE(map.setPolygon(polygonOf(c.outlines)).ok());
    const NavPath path = map.findPath(c.start, c.goal);
    ASSERT_GE(path.points.size(), 2u) << describe(path.points);

    EXPECT_EQ(path.points.front(), map.polygon().nearestPoint(c.start));
    EXPECT_LT(path.points.back().distanceTo(c.expectedEnd), 1e-6) << describe(path.points);
    EXPECT_EQ(path.reachedGoal, c.reached);
    EXPECT_LE(worstDistanceOffFloor(map.polygon(), path.points), 1.0) << describe(path.points);

    const double length = pathLength(path.points);
    if (c.trueLength > 0.0) {
        EXPECT_NEAR(length, c.trueLength, c.trueLength * 0.001) << describe(path.points);
    }
    const double oracle = shortestPathLength(map.polygon(), path.points.front(), path.points.back());
    EXPECT_NEAR(length, oracle, oracle * 0.001) << describe(path.points);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, NavPathTable,
    testing::Values(
        PathCase{
            "ConvexRoom", {kConvexRoom}, {500, 1400}, {3000, 1000}, {3000, 1000}, true, hypot2(2500, 400)},
        PathCase{"LRoomBendsAtTheInnerCorner",
                 {kLRoom},
                 {900, 200},
                 {200, 900},
                 {200, 900},
                 true,
                 2 * hypot2(500, 200)},
        PathCase{"PillarIsWalkedAround",
                 {kPillarRoomOuter, kPillar},
                 {500, 500},
                 {1500, 500},
                 {1500, 500},
                 true,
                 2 * hypot2(400, 100) + 200},
        PathCase{"URoomGoesRoundTheWall",
                 {kURoom},
                 {150, 100},
                 {850, 100},
                 {850, 100},
                 true,
                 2 * hypot2(150, 700) + 400},
        PathCase{"ThinCorridor",
                 {kCorridorRooms},
                 {100, 50},
                 {1700, 350},
                 {1700, 350},
                 true,
                 2 * hypot2(300, 140) + hypot2(1000, 20)},
        PathCase{"ClickBetweenIslandsNearerToOwn",
                 {kIslandA, kIslandB},
                 {500, 500},
                 {1400, 500},
                 {1000, 500},
                 true,
                 500},
        PathCase{"GoalOnOtherIslandEndsAtNearestReachablePoint",
                 {kIslandA, kIslandB},
                 {500, 500},
                 {2500, 500},
                 {1000, 500},
                 false,
                 500},
        PathCase{"ClickNearerToOtherIsland",
                 {kIslandA, kIslandB},
                 {500, 300},
                 {1700, 500},
                 {1000, 500},
                 false,
                 hypot2(500, 200)},
        // Clicks off the floor end at the nearest edge point.
        PathCase{"ClickAboveTheWallLine", {kConvexRoom}, {2000, 1400}, {2000, 300}, {2000, 900}, true, 500},
        PathCase{"ClickBelowTheFloor",
                 {kConvexRoom},
                 {2000, 1000},
                 {2100, 1800},
                 {2100, 1500},
                 true,
                 hypot2(100, 500)},
        PathCase{"ClickInsideTheWallOfTheURoom",
                 {kURoom},
                 {150, 900},
                 {500, 700},
                 {500, 800},
                 true,
                 hypot2(350, 100)},
        PathCase{"ClickInsideAHole",
                 {kPillarRoomOuter, kPillar},
                 {1000, 100},
                 {1000, 420},
                 {1000, 400},
                 true,
                 300},
        PathCase{
            "StartOffTheFloorSnapsOnIt", {kConvexRoom}, {2000, 200}, {2000, 1400}, {2000, 1400}, true, 500}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(NavigationMap, EmptyMapAnswersNothing) {
    NavigationMap map;
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(map.findPath({1, 2}, {3, 4}).points.empty());
    EXPECT_FALSE(map.findPath({1, 2}, {3, 4}).reachedGoal);
    EXPECT_FALSE(map.nearestPoint({1, 2}).has_value());
    EXPECT_TRUE(map.setPolygon({}).ok());
    EXPECT_TRUE(map.empty());
}

TEST(NavigationMap, ReplacingThePolygonTakesEffectForTheNextQuery) {
    NavigationMap map;
    ASSERT_TRUE(map.setPolygon(polygonOf({kPillarRoomOuter})).ok());
    EXPECT_EQ(map.findPath({500, 500}, {1500, 500}).points.size(), 2u);
    ASSERT_TRUE(map.setPolygon(polygonOf({kPillarRoomOuter, kPillar})).ok());
    EXPECT_EQ(map.findPath({500, 500}, {1500, 500}).points.size(), 4u);
    map.clear();
    EXPECT_TRUE(map.findPath({500, 500}, {1500, 500}).points.empty());
}

TEST(NavigationMap, StartEqualToGoalIsAPathOfOnePoint) {
    NavigationMap map;
    ASSERT_TRUE(map.setPolygon(polygonOf({kLRoom})).ok());
    const NavPath path = map.findPath({200, 200}, {200, 200});
    ASSERT_EQ(path.points.size(), 1u);
    EXPECT_EQ(path.points[0], Vec2(200, 200));
    EXPECT_TRUE(path.reachedGoal);
}

TEST(NavigationMap, CornersAreExactDespiteTheMeshGrid) {
    // Corners off the mesh's grid, far from the origin and negative: the path still turns on them.
    const Outline room{{-1234.37, 40.11}, {4871.93, 40.11}, {4871.93, 1800.6}, {-1234.37, 1800.6}};
    const Outline pillar{{1000.03, 500.07}, {1200.71, 500.07}, {1200.71, 1300.29}, {1000.03, 1300.29}};
    NavigationMap map;
    ASSERT_TRUE(map.setPolygon(polygonOf({room, pillar})).ok());
    const NavPath path = map.findPath({-1000.5, 520.25}, {4000.75, 520.25});
    ASSERT_EQ(path.points.size(), 4u) << describe(path.points);
    EXPECT_EQ(path.points[1], Vec2(1000.03, 500.07));
    EXPECT_EQ(path.points[2], Vec2(1200.71, 500.07));
}

TEST(NavigationMap, HostileCoordinatesGiveNoPath) {
    NavigationMap map;
    ASSERT_TRUE(map.setPolygon(polygonOf({kLRoom})).ok());
    EXPECT_TRUE(map.findPath({NAN, 0}, {100, 100}).points.empty());
    EXPECT_TRUE(map.findPath({100, 100}, {INFINITY, 0}).points.empty());
    const NavPath far = map.findPath({100, 100}, {1e12, -1e12});
    ASSERT_FALSE(far.points.empty());
    EXPECT_EQ(far.points.back(), Vec2(1000, 0));
}

}  // namespace
