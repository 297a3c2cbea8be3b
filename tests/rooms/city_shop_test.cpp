// The market street and the docks as the game has them: both scenes hold what their scripts rely on;
// the spider keeps to its entries, whatever numbers the save gives back; the raven can be caught from
// every stage a save may hold; the swoop the scene asks for from the right perch flies left; the docks'
// fish never jumps twice at one place nor first at the nearest; the fish and the seagull take turns; and
// the docks give nothing no step of theirs names.

#include "room_kit.h"

#include "engine/core/animation.h"
#include "game/rooms/city/city_docks.h"
#include "game/rooms/city/city_shop.h"
#include "game/shell/state/game_state.h"

namespace {

constexpr const char* kShop = "nav/Nav_CityShop/BG_CityShop/";
constexpr const char* kDocks = "nav/Nav_CityDocks/BG_CityDocks/";

class CityShopAndDocks : public roomkit::RoomKit {
  protected:
    CityShopAndDocks() : RoomKit({1600, 739}, false) {}

    game::CityShop& enterShop(const std::string& from = "Nav_CityPub") {
        return static_cast<game::CityShop&>(enter("Nav_CityShop", from));
    }
    game::CityDocks& enterDocks() {
        return static_cast<game::CityDocks&>(enter("Nav_CityDocks", "Nav_CityShop"));
    }
    const engine::AnimationPlayer* player(const std::string& path) {
        return root().getNodeAs<engine::AnimationPlayer>(path);
    }
    std::string playing(const std::string& path) {
        const engine::AnimationPlayer* p = player(path);
        return p && p->isPlaying() ? p->currentAnimation() : std::string();
    }
    bool shown(const std::string& path) {
        const engine::Node* node = root().getNode(path);
        return node && node->isVisible();
    }
};

TEST_F(CityShopAndDocks, BothScenesHoldWhatTheirScriptsRelyOn) {
    game::CityShop& shop = enterShop();
    const std::vector<std::string> shopProblems = shop.sceneProblems();
    EXPECT_TRUE(shopProblems.empty()) << shopProblems.front();
    game::CityDocks& docks = enterDocks();
    const std::vector<std::string> docksProblems = docks.sceneProblems();
    EXPECT_TRUE(docksProblems.empty()) << docksProblems.front();
}

// The counters come back from a save as reals; the whole part counts.
TEST_F(CityShopAndDocks, TheSpiderComesOnEveryFourthEntryFromTheEighthDownAndUpInTurn) {
    struct Case {
        double visitsBefore, spiderBefore;
        const char* comesDown;  // the animation that shows, or "" for none
        const char* goesUp;
        int spiderAfter;
    };
    const Case cases[] = {
        {3.0, 0.0, "", "", 0},             // the fourth entry: too early
        {7.0, 0.0, "SpiderDown", "", 1},   // the eighth: down
        {11.0, 1.0, "", "SpiderUp", 2},    // the twelfth: up again
        {15.0, 2.0, "SpiderDown", "", 3},  // the sixteenth: down
        {8.0, 1.0, "", "", 1},             // the ninth: nothing
        {6.9, 0.0, "", "", 0},             // 6.9 is six entries so far: the seventh shows nothing
        {11.0, 1.0, "", "SpiderUp", 2},    // a real read back as the same whole number
    };
    for (const Case& c : cases) {
        state().set("BG_CityShop_timesVisited", engine::Variant(c.visitsBefore));
        state().set("BG_CityShop_spider", engine::Variant(c.spiderBefore));
        enterShop();
        const std::string what = "after " + std::to_string(c.visitsBefore) + " entries";
        EXPECT_EQ(state().BG_CityShop_timesVisited, static_cast<int>(c.visitsBefore) + 1) << what;
        EXPECT_EQ(playing(std::string(kShop) + "sprites/spider/anim_master"), c.comesDown) << what;
        EXPECT_EQ(playing(std::string(kShop) + "sprites/spider/anim"), c.goesUp) << what;
        EXPECT_EQ(state().BG_CityShop_spider, c.spiderAfter) << what;
    }
}

// Every stage of the raven a save may hold (its perch, the tar, the salesman, the coupon given or in hand,
// the tar laid or in hand) ends in the raven caught and the hotdog in hand, by the moves a player has.
TEST_F(CityShopAndDocks, TheRavenCanBeCaughtFromEverySavedStage) {
    for (int perch : {0, 1})
        for (int tarLaid : {0, 1})
            for (int salesman : {0, 1, 2})
                for (int couponGiven : {0, 1})
                    for (int tarInHand : {0, 1}) {
                        if (!tarLaid && !tarInHand) continue;  // the docks still hold it
                        const std::string what =
                            "perch " + std::to_string(perch) + ", tar " + std::to_string(tarLaid) +
                            ", salesman " + std::to_string(salesman) + ", coupon " +
                            std::to_string(couponGiven) + ", tar in hand " + std::to_string(tarInHand);
                        root().removeInvObj(91);
                        root().removeInvObj(92);
                        root().removeInvObj(101);
                        state().BG_CityShop_bird = perch;
                        state().BG_CityShop_tar = tarLaid;
                        state().BG_CityShop_shopkeeper1 = salesman;
                        state().BG_CityShop_giveCoupon = couponGiven;
                        if (!couponGiven && salesman == 0) root().addInvObj(91);
                        if (tarInHand) root().addInvObj(92);
                        game::CityShop& shop = enterShop();
                        ASSERT_TRUE(waitUnlocked()) << what;
                        for (int move = 0; move < 6 && state().BG_CityShop_bird != 10; ++move) {
                            if (root().checkInvForObject(92))
                                use(shop, 92, "tailorsign");
                            else if (root().checkInvForObject(91) && state().BG_CityShop_shopkeeper1 == 0)
                                use(shop, 91, "shopkeeper1");
                            else
                                tap(shop, "shopkeeper1");
                            ASSERT_TRUE(skipThrough(60.0)) << what << ", move " << move;
                        }
                        EXPECT_EQ(state().BG_CityShop_bird, 10) << what;
                        EXPECT_EQ(state().BG_CityShop_shopkeeper1, 3) << what;
                        EXPECT_TRUE(root().checkInvForObject(101)) << what;
                        EXPECT_FALSE(shown(std::string(kShop) + "sprites/birdAnim")) << what;
                    }
}

// The tar shows whenever it lies on the sign, however the visit began; the scene's call for a flight
// from the right perch flies left.
TEST_F(CityShopAndDocks, TheTarShowsWheneverItLiesAndTheLeftSwoopFliesLeft) {
    state().BG_CityShop_tar = 1;
    game::CityShop& shop = enterShop("Nav_CityDocks");
    ASSERT_TRUE(waitUnlocked());
    EXPECT_TRUE(shown(std::string(kShop) + "sprites/tar"));
    EXPECT_EQ(shop.brokenRule(), "");
    // the monkey's rule sees a tar that shows where none lies
    state().BG_CityShop_tar = 0;
    EXPECT_NE(shop.brokenRule(), "");
    shop.playSwoopLeft();
    EXPECT_EQ(playing(std::string(kShop) + "sprites/birdAnim/anim"), "SwoopLeft");
}

TEST_F(CityShopAndDocks, TheFishNeverJumpsFirstAtTheNearestPlaceNorTwiceAtOne) {
    for (int visit = 0; visit < 12; ++visit) {
        state().BG_CityDocks_timesVisited = 2 * visit;  // the next entry is odd: the fish's
        game::CityDocks& docks = enterDocks();
        ASSERT_NE(docks.previousFishPlace(), 0) << "visit " << visit;
        int last = docks.previousFishPlace();
        for (int jump = 0; jump < 20; ++jump) {
            docks.fishjump();
            ASSERT_NE(docks.previousFishPlace(), last);
            last = docks.previousFishPlace();
        }
    }
}

TEST_F(CityShopAndDocks, TheFishAndTheSeagullTakeTurnsByVisit) {
    for (int visit = 1; visit <= 4; ++visit) {
        enterDocks();
        EXPECT_EQ(state().BG_CityDocks_timesVisited, visit);
        const bool even = visit % 2 == 0;
        EXPECT_EQ(shown(std::string(kDocks) + "sprites/seagullAnim"), even) << "visit " << visit;
        EXPECT_EQ(shown(std::string(kDocks) + "sprites/fishjumpAnim"), !even) << "visit " << visit;
    }
}

// Tar and sailcloth come from the barrel and the sail only; a shoo with the bird already gone scoops
// nothing without the ladle in hand.
TEST_F(CityShopAndDocks, TheDocksGiveNothingNoStepOfTheirsNames) {
    game::CityDocks& docks = enterDocks();
    ASSERT_TRUE(waitUnlocked());
    for (long long code : {4005LL, 4008LL}) {
        lock().showStop();
        docks.clickControl(code);
        EXPECT_TRUE(waitUnlocked()) << code;
    }
    EXPECT_FALSE(root().checkInvForObject(92));
    EXPECT_FALSE(root().checkInvForObject(93));
    // the shoo's line run from a step while the bird is already off the barrel
    state().BG_CityDocks_tar = 1;
    lock().showStop();
    docks.clickControl(4014);
    EXPECT_TRUE(skipThrough(20.0));
    EXPECT_FALSE(root().checkInvForObject(92));
    EXPECT_EQ(state().BG_CityDocks_usedLadle, 0);
}

}  // namespace
