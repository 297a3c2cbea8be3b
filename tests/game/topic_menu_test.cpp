// The topic menu in the main tree: where its buttons and name tag stand, what a press asks of the
// speech frame or the boss-fight room, which story flags a heard topic sets, and how it closes.

#include "menu_zoom_fixture.h"

#include "engine/canvas/label.h"
#include "engine/canvas/nine_patch.h"
#include "engine/canvas/sprite.h"
#include "game/interaction/topic_menu/topic_layout.h"

namespace {

using menutest::Calls;
using menutest::MenuZoomFixture;

using TopicMenuTest = MenuZoomFixture;

std::string picture(const game::TopicMenu& menu, int i) {
    const auto* symbol = menu.slot(i)->getNodeAs<engine::Sprite>("Symbol");
    return symbol ? symbol->texture() : "?";
}

TEST(TopicLayout, ButtonPlacesAndNameTagWidths) {
    using V = std::vector<engine::Vec2>;
    EXPECT_EQ(game::topicButtonPlaces(2), (V{{-115, -175}, {115, -175}}));
    EXPECT_EQ(game::topicButtonPlaces(3), (V{{-230, -175}, {0, -175}, {230, -175}}));
    EXPECT_EQ(game::topicButtonPlaces(4), (V{{-345, -175}, {-115, -175}, {115, -175}, {345, -175}}));
    EXPECT_EQ(game::topicButtonPlaces(5),
              (V{{-460, -175}, {-230, -175}, {0, -175}, {230, -175}, {460, -175}}));
    const std::pair<std::size_t, double> widths[] = {{1, 700},   {20, 700},  {21, 850},  {30, 850},
                                                     {31, 1000}, {38, 1000}, {40, 1000}, {41, 1200}};
    for (const auto& [length, width] : widths) EXPECT_EQ(game::nameTagWidth(length), width) << length;
    EXPECT_FALSE(game::nameTagWidth(0));
}

TEST_F(TopicMenuTest, OpensAtTheMarkerWithItsButtonsAndNameTag) {
    auto& room = enter("Nav_CityPub");
    lock->showStop();
    menu->activate(room, 4007);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(nav->unlockable);
    EXPECT_EQ(menu->globalPosition(), (engine::Vec2{1000, 800}));
    EXPECT_EQ(menu->_numberButtons, 3);
    EXPECT_EQ(menu->slot(1)->position(), (engine::Vec2{-230, -175}));
    EXPECT_EQ(menu->slot(3)->position(), (engine::Vec2{230, -175}));
    for (int i = 1; i <= 3; ++i) EXPECT_NE(menu->button(i), nullptr) << i;
    EXPECT_EQ(picture(*menu, 1), "Sprites/GUI/DialogInterface/dialog2.png");
    EXPECT_EQ(picture(*menu, 2), "Sprites/GUI/DialogInterface/Swordfish_Icon.png");
    // Slots above the count are hidden and have no picture.
    EXPECT_FALSE(menu->slot(4)->isVisible());
    EXPECT_EQ(picture(*menu, 4), "");
    // The name tag: "Talk to sister Doorkeeper", 25 characters, at the marker's name-tag point.
    EXPECT_EQ(menu->getNodeAs<engine::Label>("NamePos/Label")->text(), "Talk to sister Doorkeeper");
    EXPECT_EQ(menu->getNodeAs<engine::Node2D>("NamePos")->position(), (engine::Vec2{0, -300}));
    const auto* backdrop = menu->getNodeAs<engine::NinePatch>("NamePos/Backdrop");
    EXPECT_EQ(backdrop->size().x, 850);
    EXPECT_EQ(backdrop->position().x, -425);

    // A later menu with more buttons sets the fourth picture again before showing it.
    menu->makeHiddenNoTouch();
    endFrame();
    root->state().set("BG_CityShop_strange_door", 1);
    menu->activate(room, 4007);
    EXPECT_TRUE(menu->slot(4)->isVisible());
    EXPECT_EQ(picture(*menu, 4), "Sprites/GUI/DialogInterface/DangerFeet_Icon.png");
    EXPECT_EQ(menu->slot(4)->position(), (engine::Vec2{345, -175}));
}

TEST_F(TopicMenuTest, APressAsksForTheLineAndClosesInTheSameStep) {
    auto& room = enter("Nav_CastleBedroom");
    lock->showStop();
    menu->activate(room, 4002);
    ASSERT_EQ(menu->_numberButtons, 3);
    menu->button(3)->emitSignal("pressed");
    EXPECT_EQ(speech->row, 44);
    EXPECT_NE(speech->phase(), game::SpeechFrame::Phase::Idle);
    EXPECT_FALSE(menu->isVisible());
    // The heard gate opens the cat's topic and marks Franco as having news.
    EXPECT_EQ(root->state().get("BG_CastleBedroom_dialogueCat").toInt(), 1);
    EXPECT_EQ(root->state().get("dialogInt_FrancoTalk").toInt(), 1);
    endFrame();
    EXPECT_EQ(menu->button(3), nullptr);  // the buttons went at the end of the frame

    speech->hideMe();
    menu->activate(room, 4002);
    EXPECT_EQ(menu->_numberButtons, 4);
    menu->button(4)->emitSignal("pressed");
    EXPECT_EQ(speech->row, 46);
}

TEST_F(TopicMenuTest, TheBarbetteTopicOpensTheLetter) {
    auto& room = enter("Nav_CitySecret");
    root->state().set("BG_CitySecret_andrew", 1);
    menu->activate(room, 4002);
    EXPECT_EQ(menu->_numberButtons, 4);
    menu->button(3)->emitSignal("pressed");
    EXPECT_EQ(root->state().get("BG_CityTheater_barbette").toInt(), 1);
    EXPECT_EQ(root->state().get("dialogInt_AndrewTalk").toInt(), 1);
    endFrame();
    speech->hideMe();
    menu->activate(room, 4002);
    EXPECT_EQ(menu->_numberButtons, 5);
    EXPECT_EQ(menu->dialogNR[4], 393);
}

TEST_F(TopicMenuTest, TheBossFightSteersTheRoomNotTheSpeech) {
    auto& boss = enter("Nav_EndingBossFight");
    root->state().set("bossPuzzleStart", 1);
    menu->activate(boss, 4002);
    EXPECT_EQ(menu->_dialogPosNR, 2);
    EXPECT_EQ(picture(*menu, 1), "Sprites/GUI/DialogInterface/bat_icon.png");
    EXPECT_EQ(picture(*menu, 2), "Sprites/GUI/DialogInterface/vimble_icon.png");
    EXPECT_EQ(menu->getNodeAs<engine::Label>("NamePos/Label")->text(), "Praying Gargoyle");
    EXPECT_EQ(menu->bossNode(), &boss);
    const long long rowBefore = speech->row;
    menu->button(1)->emitSignal("pressed");
    EXPECT_EQ(boss.calls, (Calls{"Touch1 Garg2"}));
    EXPECT_EQ(speech->row, rowBefore);
    EXPECT_FALSE(menu->isVisible());
    endFrame();

    // A tap elsewhere sends the bat back up.
    menu->activate(boss, 4003);
    menu->button(2)->emitSignal("pressed");
    endFrame();
    menu->activate(boss, 4001);
    menu->makeHiddenNoTouch();
    EXPECT_EQ(boss.calls, (Calls{"Touch1 Garg2", "Touch2 Garg3", "returnToSky"}));
}

TEST_F(TopicMenuTest, AfterTheBossFightADismissalReachesNoRoom) {
    auto& boss = enter("Nav_EndingBossFight");
    menu->activate(boss, 4001);
    endFrame();
    // The fight is over: the game has moved on to another room while the menu still stood.
    enter("Nav_CityPub");
    menu->makeHiddenNoTouch();
    EXPECT_TRUE(boss.calls.empty());
    // And once the boss room is gone, nothing is called on it.
    nav->findChild("Nav_EndingBossFight")->queueFree();
    endFrame();
    EXPECT_EQ(menu->bossNode(), nullptr);
    menu->makeHiddenNoTouch();
}

TEST_F(TopicMenuTest, ARoomWithoutTopicsForTheStoryReleasesTheLock) {
    auto& room = enter("Nav_CastleBedroom");
    for (const char* pose :
         {"BG_CastleBedroom_dracula1", "BG_CastleBedroom_dracula2", "BG_CastleBedroom_dracula3"})
        root->state().set(pose, 10);
    lock->showStop();
    menu->activate(room, 4012);
    EXPECT_FALSE(menu->isVisible());
    tree.advance(game::InputLock::kDefaultReleaseDelay + 0.01);
    EXPECT_FALSE(lock->isVisible());
}

}  // namespace
