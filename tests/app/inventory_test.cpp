// The inventory in the real main tree, driven by pointer events as a player would: the bar's layout,
// every combination, failures, placeholders, the drag into the room and the bag button.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/inventory_hands.h"
#include "engine/canvas/collision_shape.h"
#include "engine/canvas/control.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/sprite.h"
#include "game/interaction/inventory/bar_layout.h"
#include "game/interaction/inventory/drag_proxy.h"
#include "game/interaction/inventory/inventory_bar.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/interaction/inventory/inventory_slot.h"
#include "game/shell/root/game_root.h"
#include "game/shell/state/item_tables.h"
#include "test_hall_session.h"

namespace {

namespace fs = std::filesystem;

// The frame stands 1544 left of the last filled slot and the catcher grows by 300 for each further
// item: 3 items give 300 - 1544 and 400 + 2 * 300 = 1000. An empty bag is laid out like one item,
// and 12 items like nine. The half width grows by 3.6 an item from two items on (9.2, 12.8, then
// 20 at five), while a single item has 6.
TEST(InventoryLayout, FrameCatcherAndDragOutAreaFollowTheItemCount) {
    std::array<double, game::kInventorySlots> x{};
    // Slot places at 100, 200 and so on let the expected frame place be read straight from the
    // item count.
    for (int i = 0; i < game::kInventorySlots; ++i) x[static_cast<std::size_t>(i)] = 100.0 * (i + 1);
    struct Case {
        int items;
        double frameX, catchWidth, halfWidth;
    };
    const Case cases[] = {{0, 100 - 1544, 400, 6},     {1, 100 - 1544, 400, 6},   {2, 200 - 1544, 700, 9.2},
                          {3, 300 - 1544, 1000, 12.8}, {5, 500 - 1544, 1600, 20}, {9, 900 - 1544, 2800, 34.4},
                          {12, 900 - 1544, 2800, 34.4}};
    for (const Case& c : cases) {
        const auto layout = game::barLayoutFor(c.items, x);
        EXPECT_DOUBLE_EQ(layout.frameX, c.frameX) << c.items;
        EXPECT_DOUBLE_EQ(layout.catchWidth, c.catchWidth) << c.items;
        EXPECT_NEAR(layout.dragOutHalfWidth, c.halfWidth, 1e-9) << c.items;
    }
}

// The main tree with a pair of hands that opens, closes and combines through the session's clock.
// The hands are given the clock and the root, so they are made after the session is set up and
// dropped before it is torn down.
class InventoryTest : public apptest::TestHallSession {
  protected:
    void SetUp() override {
        TestHallSession::SetUp();
        hands = std::make_unique<app::InventoryHands>(clock(), root());
    }
    void TearDown() override {
        hands.reset();
        TestHallSession::TearDown();
    }
    game::InventoryBar& bar() { return *root().getNodeAs<game::InventoryBar>("GUI_Buttons/InvBG"); }
    game::InventoryButton& button() {
        return *root().getNodeAs<game::InventoryButton>("GUI_Buttons/InventoryButton");
    }
    game::InventoryDragProxy& proxy() {
        return *root().getNodeAs<game::InventoryDragProxy>("nav/InvSlotDrag");
    }
    // The live inventory list, not a copy: tests that clear or assign it change the game's state
    // directly, past addInvObj.
    std::vector<int>& items() { return root().inventory().inventoryArray; }
    void give(std::initializer_list<int> list) {
        for (int item : list) root().addInvObj(item);
    }
    // Slots on their way out may still be children of the bar, so they are left out of the count.
    int slotCount() {
        int n = 0;
        bar().forEachChild([&](engine::Node& child) {
            const auto* slot = dynamic_cast<const game::InventorySlot*>(&child);
            n += slot && !slot->isLeaving();
        });
        return n;
    }
    // Null when no staying slot shows the item; if two showed it, the later child would be
    // returned.
    game::InventorySlot* slotOf(int item) {
        game::InventorySlot* found = nullptr;
        bar().forEachChild([&](engine::Node& child) {
            auto* slot = dynamic_cast<game::InventorySlot*>(&child);
            if (slot && !slot->isLeaving() && slot->item() == item) found = slot;
        });
        return found;
    }

    std::unique_ptr<app::InventoryHands> hands;
};

TEST_F(InventoryTest, OpeningBuildsOneSlotPerItemAndLaysTheBarOut) {
    give({55, 66, 56});
    // The calls on the hands give a value that tests false when they worked, hence ASSERT_FALSE on
    // success throughout.
    ASSERT_FALSE(hands->open());
    EXPECT_TRUE(lock().isVisible());
    EXPECT_TRUE(button().isOpen());
    EXPECT_EQ(slotCount(), 3);
    // Three items, so the numbers are those of the three-item row in the layout test: catcher
    // 1000, half width 12.8.
    EXPECT_DOUBLE_EQ(bar().getNodeAs<engine::Control>("CatchClick")->size().x, 1000);
    // The layout gives half the width while the shape holds the whole, so 25.6 is expected.
    EXPECT_NEAR(bar().getNodeAs<engine::CollisionShape>("DragOutArea/shape")->size().x, 2 * 12.8, 1e-9);
    EXPECT_DOUBLE_EQ(bar().getNodeAs<engine::Node2D>("FrameSprite")->position().x,
                     bar().slotHome(3).x - 1544);
    // Items fill the slots in the order they were given, so the third one stands at the third
    // home.
    EXPECT_EQ(slotOf(56)->position(), bar().slotHome(3));
    ASSERT_FALSE(hands->close());
    clock().run(0.1);
    EXPECT_EQ(slotCount(), 0) << "slots live only while the bar is open";
    EXPECT_FALSE(button().isOpen());
}

TEST_F(InventoryTest, MoreThanNineItemsShowTheFirstNine) {
    // Eleven items, of which 64 is the tenth and therefore the first without a slot.
    give({54, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65});
    ASSERT_FALSE(hands->open());
    EXPECT_EQ(slotCount(), 9);
    EXPECT_EQ(slotOf(64), nullptr);
    // The index stops one past the ninth slot instead of running on with the item count.
    EXPECT_EQ(bar().slotIndex(), 10);
}

TEST_F(InventoryTest, EveryPairOfTheTableCombinesByDragging) {
    for (const game::CombineRow& row : game::combineArrayBig) {
        SCOPED_TRACE(std::to_string(row.first) + " onto " + std::to_string(row.second));
        // The previous pair left its result and item 57 in the bag, which would shift the places
        // expected below.
        items().clear();
        give({row.second, 57, row.first});
        ASSERT_FALSE(hands->combine(row.first, row.second));
        // The result takes the partner's place at the front, the dragged item's place is held by
        // 9999, and 57 between them does not move. Keeping the place means the other slots need
        // not shift while the bar is open.
        EXPECT_EQ(items(), (std::vector<int>{row.result, 57, 9999}));
        ASSERT_NE(slotOf(row.result), nullptr) << "the new slot grows in at the partner's place";
        EXPECT_EQ(slotOf(row.result)->index(), 1);
        EXPECT_EQ(sounds.plays().back().path, "Sounds/System/combineright.ogg");
        ASSERT_FALSE(hands->close());
        EXPECT_EQ(items(), (std::vector<int>{row.result, 57})) << "closing drops the placeholder";
        clock().run(1.5);
    }
}

TEST_F(InventoryTest, APairOutsideTheTableFailsAndSlidesHome) {
    give({55, 99});
    ASSERT_FALSE(hands->combine(55, 99));
    EXPECT_EQ(items(), (std::vector<int>{55, 99}));
    auto* slot = slotOf(55);
    ASSERT_NE(slot, nullptr);
    ASSERT_FALSE(sounds.plays().empty());
    EXPECT_EQ(sounds.plays().back().path, "Sounds/System/combinewrong.ogg") << "the failure sound";
    // A little longer than the half second of the slide, so the slot has arrived and its position
    // can be compared exactly.
    clock().run(0.6);
    EXPECT_EQ(slot->position(), bar().slotHome(1)) << "back home after 0.5 s";
}

TEST_F(InventoryTest, TwoCombinationsInOneOpeningLeaveNoPlaceholder) {
    give({55, 56, 103, 104});
    // The list becomes 54, 9999, 103, 104 here and 54, 9999, 105, 9999 after the next call. The
    // second combination must therefore find its items with a placeholder already standing before
    // them.
    ASSERT_FALSE(hands->combine(56, 55));
    ASSERT_FALSE(hands->combine(104, 103));
    EXPECT_EQ(std::count(items().begin(), items().end(), 9999), 2);
    ASSERT_FALSE(hands->close());
    EXPECT_EQ(items(), (std::vector<int>{54, 105}));
}

TEST_F(InventoryTest, DraggingOffTheBarClosesItAndTheItemFollowsThePointerIntoTheRoom) {
    give({56});
    ASSERT_FALSE(hands->open());
    const auto* slot = slotOf(56);
    ASSERT_NE(slot, nullptr);
    // The slot's own origin on the canvas, since pointer events are given in canvas coordinates.
    const engine::Vec2 from = engine::canvasTransformOf(*slot).apply({0, 0});
    clock().press(from);
    clock().advanceOneStep();
    const engine::Vec2 room{1600, 1200};
    // Twelve equal moves with a step after each, so the item is seen on its way out of the bar and
    // does not jump straight to the end.
    for (int i = 1; i <= 12; ++i) {
        clock().motion(from + (room - from) * (i / 12.0));
        clock().advanceOneStep();
    }
    clock().advanceOneStep();
    EXPECT_FALSE(bar().isVisible()) << "the bar closes at once";
    EXPECT_TRUE(proxy().isVisible());
    // The proxy carries the item number as text, and its picture is named after that number.
    EXPECT_EQ(proxy().textureValue(), "56");
    EXPECT_EQ(proxy().sprite().texture(), "Sprites/GUI/object/56.png");
    clock().release(room);
    clock().advanceOneStep();
    EXPECT_FALSE(proxy().isVisible()) << "released over the floor: the item is used nowhere";
    EXPECT_EQ(items(), (std::vector<int>{56}));
}

// Where the bar ends for a dragged item, in the desktop and the mobile form (where the bar is drawn
// larger): an item lifted below the bar's band is in the room, however many slots the bar shows, while
// one carried from the farthest slot straight to the bat stays in the bar and is inspected.
class InventoryInBothFormsTest : public InventoryTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        // Set before the base SetUp, which builds the session.
        mobileForm = GetParam();
        InventoryTest::SetUp();
    }
    // A point of the bar (its own units) on the canvas.
    engine::Vec2 onCanvas(engine::Vec2 barPoint) { return engine::canvasTransformOf(bar()).apply(barPoint); }
    // Presses the item's slot and moves it to `to` a frame at a time; whether the bar closed on the way.
    bool dragClosesTheBar(int item, engine::Vec2 to) {
        const engine::Vec2 from = engine::canvasTransformOf(*slotOf(item)).apply({0, 0});
        clock().press(from);
        clock().advanceOneStep();
        for (int i = 1; i <= 12; ++i) {
            clock().motion(from + (to - from) * (i / 12.0));
            clock().advanceOneStep();
        }
        clock().advanceOneStep();
        // Read before the release, because letting go over the floor hides the proxy again and the
        // drag would look as if it had never left the bar.
        const bool closed = !bar().isVisible() && proxy().isVisible();
        clock().release(to);
        clock().advanceOneStep();
        return closed;
    }
    void waitForTheScene() {
        // Both conditions are needed: the lock may be gone while nav is still processing. The wait
        // gives up after 30 seconds.
        clock().runUntil([&] { return !lock().isVisible() && !root().getNode("nav")->isProcessing(); }, 30.0);
    }
};

TEST_P(InventoryInBothFormsTest, AnItemBelowTheBarIsInTheRoomAndOneOnTheBatIsInspected) {
    // No drag here may combine anything, which the item count at the end of each round confirms.
    const std::vector<int> carried{57, 58, 59, 60, 61, 62, 63, 64, 65};
    // The smallest and largest bars and two between, since the drag-out area widens with the
    // count.
    for (const int count : {1, 2, 5, 9}) {
        SCOPED_TRACE(std::to_string(count) + " items");
        items().assign(carried.begin(), carried.begin() + count);
        // Opened first because the slots exist only while the bar is open, and the catcher and
        // slot shape are measured next.
        ASSERT_FALSE(hands->open());
        const auto* catcher = bar().getNodeAs<engine::Control>("CatchClick");
        const auto* slotShape = slotOf(carried[0])->area().getNodeAs<engine::CollisionShape>("shape");
        // Clear of the band that catches taps on the bar by a whole slot's height.
        const double belowTheBar = catcher->position().y + catcher->size().y + slotShape->size().y;
        // The nearest and the farthest slot; with one item both are slot 1 and the drag is simply
        // repeated.
        for (const int index : {1, count}) {
            const int item = carried[static_cast<std::size_t>(index - 1)];
            SCOPED_TRACE("from slot " + std::to_string(index));
            // On the first pass the bar is still open from above, on the second the drag has
            // closed it; the call has to succeed in both cases.
            ASSERT_FALSE(hands->open());
            // The target lies straight below the slot in the bar's own units, and onCanvas brings
            // in the larger scale of the mobile form.
            EXPECT_TRUE(dragClosesTheBar(item, onCanvas({bar().slotHome(index).x, belowTheBar})));
            waitForTheScene();
            EXPECT_FALSE(bar().isVisible());
        }
        ASSERT_FALSE(hands->open());
        // The farthest slot has the longest way to the bat, so it is the likeliest to leave the
        // drag-out area by mistake.
        const auto* bat = bar().getNodeAs<engine::Node2D>("InspectArea");
        EXPECT_FALSE(
            dragClosesTheBar(carried[static_cast<std::size_t>(count - 1)], onCanvas(bat->position())))
            << "the way from the last slot to the bat stays in the bar";
        const engine::Node* describing = root().getNode("nav/dialogframe_Inspect");
        EXPECT_TRUE(describing->isVisible()) << "the bat describes the item";
        // The description has to finish before the tap that follows, which is meant to close the
        // bar and nothing else.
        clock().runUntil([&] { return !describing->isVisible(); }, 30.0);
        // After a description the bag stays deaf; a tap into the room closes the bar.
        clock().tap(engine::canvasTransformOf(*root().getNodeAs<engine::Node2D>("nav")).apply({2000, 1700}));
        waitForTheScene();
        EXPECT_FALSE(bar().isVisible());
        EXPECT_EQ(items().size(), static_cast<std::size_t>(count)) << "nothing combined on the way";
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndMobile, InventoryInBothFormsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Mobile" : "Desktop"; });

TEST_F(InventoryTest, APressWhileTheLockIsShownOpensNothing) {
    give({56});
    // Shows the lock by hand, with an item in the bag, so that the lock is what keeps the bar
    // shut.
    lock().showStop();
    const engine::Vec2 bag =
        engine::canvasTransformOf(*root().getNodeAs<engine::Node2D>("GUI_Buttons/InventoryButton/TouchFrame"))
            .apply({0, 0});
    clock().tap(bag);
    clock().run(0.2);
    EXPECT_FALSE(bar().isVisible());
    EXPECT_FALSE(button().isOpen());
}

TEST_F(InventoryTest, ANewItemPutsTheButtonIntoItsOpenStateUntilItsAnimationEnds) {
    // Only shows the item: the inventory is still empty, and 57 is added further down.
    root().showNewObj(57);
    EXPECT_TRUE(button().isOpen());
    clock().run(1.5);
    EXPECT_FALSE(button().isOpen()) << "the new-item animation ends in close()";
    give({57});
    // Once the animation has closed the button, the bag opens normally again.
    EXPECT_FALSE(hands->open());
}

}  // namespace
