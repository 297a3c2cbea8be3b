/*
 * Checks that an activated checker has alpha 1 while the lock is shown and 0 once it is hidden,
 * and that one left inactive stays at 0.
 */
#include "game/shell/root/unlock_checker.h"

#include <gtest/gtest.h>

#include "walk_fixture.h"

TEST(UnlockChecker, ShowsTheLockOnlyWhenActivated) {
    for (bool activated : {false, true}) {
        walktest::World w;
        auto checker = std::make_unique<game::UnlockChecker>();
        checker->activated = activated;
        checker->setModulate({1, 1, 1, 0});
        // The tree takes ownership here, so the test goes on with the returned reference.
        auto& shown = static_cast<game::UnlockChecker&>(w.nav->addChild(std::move(checker)));
        w.lock->show();
        w.runner.run(0.1);
        EXPECT_EQ(shown.modulate().a, activated ? 1.0 : 0.0) << "activated " << activated;
        w.lock->hide();
        w.runner.run(0.1);
        EXPECT_EQ(shown.modulate().a, 0.0);
    }
}
