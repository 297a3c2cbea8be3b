// The inventory operations and item tables as the room scripts, slots and hotspots reach them: by name
// through the root.

#include <gtest/gtest.h>

#include "root_test_support.h"

namespace {

using engine::Variant;
using roottest::RootFixture;

class RootInventoryTest : public RootFixture {
  protected:
    // Gives the live list and not a copy, so a test can set up the inventory by assigning to it.
    std::vector<int>& items() { return root->inventory().inventoryArray; }
};

TEST_F(RootInventoryTest, OperationsByName) {
    root->call("addInvObj", {57});
    // 57.0 is the same item as 57, and an item already held is not added twice.
    root->call("addInvObj", {57.0});
    EXPECT_EQ(items(), std::vector<int>{57});
    EXPECT_EQ(root->call("checkInvForObject", {57}), Variant(true));
    EXPECT_EQ(root->call("checkInvForObject", {58}), Variant(false));

    items() = {84, 62};
    // The old item leaves its slot and the new one goes to the end: {84, 62} becomes {62, 89}.
    // When the old item is missing, as in the next call, the new one is not added either.
    root->call("changeOneObject", {84, 89});
    EXPECT_EQ(items(), (std::vector<int>{62, 89}));
    root->call("changeOneObject", {84, 90});
    EXPECT_EQ(items(), (std::vector<int>{62, 89}));
    root->call("removeInvObj", {62});
    // Removing an item that is no longer there changes nothing.
    root->call("removeInvObj", {62});
    EXPECT_EQ(items(), std::vector<int>{89});
}

TEST_F(RootInventoryTest, ItemsGivenAsWholeNumberTextAreThoseItemsAndOtherTextIsRefused) {
    root->call("addInvObj", {"84"});
    root->call("changeOneObject", {"84", "89"});
    EXPECT_EQ(items(), std::vector<int>{89});
    EXPECT_EQ(root->call("checkInvForObject", {"89"}), Variant(true));
    // Capturing has to end with GetCapturedStderr, which also returns the text, before another
    // capture can begin.
    testing::internal::CaptureStderr();
    for (const Variant& notAnItem :
         {Variant("eighty-four"), Variant("84.5"), Variant(""), Variant(84.5), Variant()})
        root->call("addInvObj", {notAnItem});
    // The trailing space makes this text no item number, so item 89 stays.
    root->call("removeInvObj", {"89 "});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(items(), std::vector<int>{89}) << "no item 0, nothing removed";
    EXPECT_NE(log.find("addInvObj: \"eighty-four\" is no item number"), std::string::npos) << log;
    EXPECT_NE(log.find("removeInvObj"), std::string::npos) << log;
    // Writing the list by name converts text in the same way and drops the repeated 57.
    root->set("inventoryArray", engine::VariantList{"57", 58, "57"});
    EXPECT_EQ(items(), (std::vector<int>{57, 58}));
}

TEST_F(RootInventoryTest, TheRoomListIsReadableByName) {
    const engine::VariantList rooms = root->get("roomArray").toList();
    ASSERT_EQ(rooms.size(), 18u);
    EXPECT_EQ(rooms.front(), Variant("Nav50"));
    EXPECT_EQ(rooms.back(), Variant("Nav_EndingBossFight"));
}

TEST_F(RootInventoryTest, ACombinationThroughTheRoot) {
    items() = {55, 66, 56};
    const Variant result = root->call("combineItems", {56, 55});
    ASSERT_EQ(result, Variant(54));
    // The used item leaves a placeholder, so the other slots keep their places while the result is
    // put in: {55, 66, 56} becomes {55, 66, placeholder}, then {54, 66, placeholder}. Only
    // removeEmptySlot closes the gap.
    root->call("removeInvObjCombine", {56});
    root->call("changeInvObjCombine", {55, result});
    EXPECT_EQ(items(), (std::vector<int>{54, 66, game::kEmptySlotPlaceholder}));
    root->call("removeEmptySlot");
    EXPECT_EQ(items(), (std::vector<int>{54, 66}));

    // A pair without a result gives null, which is how a caller tells it from an item number.
    EXPECT_TRUE(root->call("combineItems", {55, 99}).isNull());
    EXPECT_TRUE(root->call("combineItems", {57, 58}).isNull());
}

TEST_F(RootInventoryTest, ItemUseLookUpsThroughTheRoot) {
    struct Case {
        Variant item;
        Variant hotspot;
        Variant state;
        Variant row;  // null: a stock remark follows
    };
    // The rows depend on the state: 84 on 866 has one row for state 0, another for state 1 and
    // none for 2, while 87 on 838 gives the same row for 0 and 3 and none for 4. The state 1.0 and
    // the text forms must find the same rows as the plain integers.
    const Case cases[] = {
        {84, 866, 0, 6414}, {84, 866, 1, 4002},      {84, 866, 2, Variant()}, {87, 838, 0, 4012},
        {87, 838, 3, 4012}, {87, 838, 4, Variant()}, {84, 866, 1.0, 4002},    {"84", "866", 0, 6414},
        {54, 552, 1, 4014}, {55, 552, 0, Variant()}, {54, 999, 0, Variant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.toString() + " on " + c.hotspot.toString() + " in state " + c.state.toString());
        EXPECT_EQ(root->call("lookupItemUse", {c.item, c.hotspot, c.state}), c.row);
    }
}

// The hand-offs to the inventory button, the close-up view, the splash, the fader and nav.
class RootHandOffTest : public RootFixture {};

TEST_F(RootHandOffTest, TheInventoryButton) {
    struct Case {
        const char* call;
        Variant argument;
        bool startsVisible;
        bool visibleAfter;
    };
    // For invButton only "show" shows the button and other words hide it. For adjustInvSymbol only
    // real booleans count: 1 leaves a hidden button hidden and "yes" leaves a visible one visible.
    // Where a change is expected the button starts in the opposite state, so a call that did
    // nothing would fail.
    const Case cases[] = {
        {"invButton", "show", false, true},      {"invButton", "hide", true, false},
        {"invButton", "anything", true, false},  {"adjustInvSymbol", true, false, true},
        {"adjustInvSymbol", false, true, false}, {"adjustInvSymbol", 1, false, false},
        {"adjustInvSymbol", "yes", true, true},  {"hideInvButton", Variant(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + "(" + c.argument.toString() + ")");
        button->setVisible(c.startsVisible);
        root->call(c.call, {c.argument});
        EXPECT_EQ(button->isVisible(), c.visibleAfter);
    }
    root->call("showNewObj", {71});
    EXPECT_EQ(button->calls, std::vector<std::string>{"showNewObj 71"});
}

TEST_F(RootHandOffTest, FadesByName) {
    const std::pair<const char*, const char*> known[] = {
        {"quick", "quickFade"},
        {"quickHomeButton", "quickFadeHomeButton"},
        {"instaBlack", "instaBlack"},
        {"fadeOut", "fadeOUT"},
        {"quickMedium", "quickFadeMedium"},
        {"quickLong", "quickFadeLong"},
        {"fadeTutorial", "fadeTutorial"},
        {"removeTextLabelTutorial", "removeTextLabelTutorial"},
    };
    for (const auto& [name, operation] : known) {
        fader->clearCalls();
        root->call("fade", {name});
        EXPECT_EQ(fader->calls(), std::vector<std::string>{operation}) << name;
    }
    fader->clearCalls();
    // Names are matched exactly, including case. "fadeOUT" is the fader's operation, not the name
    // a caller gives, so it is ignored like the others.
    for (const char* unknown : {"slow", "fadeOUT", "", "Quick"}) root->call("fade", {unknown});
    EXPECT_TRUE(fader->calls().empty());
}

TEST_F(RootHandOffTest, CloseUpSplashAndWalkableArea) {
    root->call("openZoom", {7});
    EXPECT_EQ(zoom->calls, std::vector<std::string>{"activate 7"});

    root->call("removeSplash");
    EXPECT_FALSE(root->getNode("GUI_Center/SplashExtention")->isVisible());

    // A triangle 10 wide; finding that width in the navigation map shows that the polygon went
    // through the root to nav.
    const Variant polygon(engine::VariantList{engine::Vec2{0, 0}, engine::Vec2{10, 0}, engine::Vec2{0, 10}});
    root->call("setup_navserver", {polygon});
    EXPECT_DOUBLE_EQ(nav->navigationMap().polygon().bounds().size.x, 10.0);
}

}  // namespace
