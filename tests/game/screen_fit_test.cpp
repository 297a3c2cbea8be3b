/*
 * Checks the arithmetic that turns a window size into view size, offsets, margins and bar
 * visibility, without a scene tree. A wide window gets a view 1892 high, a narrow one a view
 * 3363.5 wide. Results are written into a state the caller keeps, so an earlier fit can show
 * through a later one.
 */
#include "game/shell/screen/screen_fit.h"

#include <gtest/gtest.h>

using game::applyScreenFit;
using game::ScreenFitState;

TEST(ScreenFit, WindowShapesGiveThePublishedNumbers) {
    struct Case {
        double w, h;
        bool cropped;
        double viewW, viewH, offsetX, offsetY, left, top, buttonsX, buttonsY;
    } cases[] = {
        {1920, 1080, false, 3363.5556, 1892, 366.2222, 0, -366.2222, 0, 0, 0},
        {2560, 1080, false, 4484.7407, 1892, -194.3704, 0, -194.3704, 0, 194.3704, 0},
        {4096, 1892, false, 4096, 1892, 0, 0, 0, 0, 0, 0},
        {1024, 768, true, 3363.5, 2522.625, 0, 315.3125, 0, 315.3125, 0, 315.3125},
        {1280, 800, true, 3363.5, 2102.1875, 0, 105.09375, 0, 105.09375, 0, 105.09375},
    };
    for (const auto& c : cases) {
        // A fresh state for each case, since the bar checks below hold only when no other rule has
        // run on it.
        ScreenFitState s;
        applyScreenFit(s, c.w, c.h);
        const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_EQ(s.cropped, c.cropped) << at;
        EXPECT_NEAR(s.viewSize.x, c.viewW, 1e-3) << at;
        EXPECT_NEAR(s.viewSize.y, c.viewH, 1e-3) << at;
        EXPECT_NEAR(s.offsetX, c.offsetX, 1e-3) << at;
        EXPECT_NEAR(s.offsetY, c.offsetY, 1e-3) << at;
        EXPECT_NEAR(s.rootLeftMargin, c.left, 1e-3) << at;
        EXPECT_NEAR(s.rootTopMargin, c.top, 1e-3) << at;
        EXPECT_NEAR(s.buttonLayerOffset.x, c.buttonsX, 1e-3) << at;
        EXPECT_NEAR(s.buttonLayerOffset.y, c.buttonsY, 1e-3) << at;
        EXPECT_EQ(s.wideBarsShown, !c.cropped) << at;
        EXPECT_EQ(s.narrowBarsShown, c.cropped) << at;
    }
}

// The ratios 1.777777 and 1.777776 lie on either side of the switch, so a slightly different limit
// would fail here.
TEST(ScreenFit, ExactThresholdTakesTheWideRule) {
    ScreenFitState s;
    applyScreenFit(s, 1777.777, 1000.0);
    EXPECT_FALSE(s.cropped);
    applyScreenFit(s, 1777.776, 1000.0);
    EXPECT_TRUE(s.cropped);
}

TEST(ScreenFit, SwitchingRulesLeavesWhatTheNewRuleDoesNotName) {
    ScreenFitState s;
    applyScreenFit(s, 1024, 768);
    applyScreenFit(s, 1920, 1080);
    EXPECT_NEAR(s.rootTopMargin, 315.3125, 1e-9) << "the wide rule does not set the top margin";
    EXPECT_NEAR(s.buttonLayerOffset.y, 315.3125, 1e-9);
    EXPECT_TRUE(s.narrowBarsShown) << "neither rule hides the other's bars";
}
