#include "engine/nav/nav_mesh.h"
#include "nav_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;
using engine::nav::NavMesh;
using engine::nav::NavPolygon;
using engine::nav::signedArea;
using namespace nav_test;

double floorArea(const NavPolygon& polygon) {
    double area = 0.0;
    for (const auto& island : polygon.islands()) {
        area += std::abs(signedArea(polygon.outlines()[island.outer]));
        for (const std::size_t hole : island.holes) area -= std::abs(signedArea(polygon.outlines()[hole]));
    }
    return area;
}

void expectMeshCoversFloor(const NavMesh& mesh) {
    double area = 0.0;
    for (std::size_t i = 0; i < mesh.polygonCount(); ++i) {
        const auto corners = mesh.polygonCorners(i);
        ASSERT_GE(corners.size(), 3u);
        ASSERT_LE(corners.size(), 6u);
        for (std::size_t k = 0; k < corners.size(); ++k) {
            ASSERT_GT(engine::nav::orientation(corners[k], corners[(k + 1) % corners.size()],
                                               corners[(k + 2) % corners.size()]),
                      0.0)
                << "mesh polygon " << i << " is not convex: " << describe(corners);
        }
        area += signedArea(corners);
    }
    const double expected = floorArea(mesh.polygon());
    EXPECT_NEAR(area, expected, expected * 1e-9);
}

TEST(NavMesh, RandomRoomsAreCoveredExactlyByConvexPolygons) {
    std::mt19937 random(7);
    for (int round = 0; round < 150; ++round) {
        const NavPolygon polygon = randomRoom(random, 12 + round % 60, round % 5);
        auto built = NavMesh::build(polygon);
        ASSERT_TRUE(built.mesh) << built.error;
        expectMeshCoversFloor(*built.mesh);
        if (HasFatalFailure()) return;
    }
}

// Detour alone passes a hole on the longer side in about one query of eight here (up to three
// times the true length); every path must be the true shortest.
TEST(NavMesh, RandomPathsAroundHolesAreTheShortestAndStayOnTheFloor) {
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        const NavPolygon polygon = randomRoom(random, 20 + round % 40, 1 + round % 4);
        auto built = NavMesh::build(polygon);
        ASSERT_TRUE(built.mesh) << built.error;
        for (int q = 0; q < 10; ++q) {
            const Vec2 start = randomFloorPoint(random, polygon), goal = randomFloorPoint(random, polygon);
            const auto path = built.mesh->findPath(start, goal);
            ASSERT_TRUE(path.reachedGoal);
            ASSERT_EQ(path.points.front(), start);
            ASSERT_EQ(path.points.back(), goal);
            ASSERT_LE(worstDistanceOffFloor(polygon, path.points), 1.0) << describe(path.points);
            const double oracle = shortestPathLength(polygon, start, goal);
            ASSERT_NEAR(pathLength(path.points), oracle, oracle * 0.001)
                << "round " << round << ": " << describe(path.points);
        }
    }
}

}  // namespace
