// The inspect frame: which description and recording an item gets, how wide and where the line stands,
// the 1.8 s block against taps, and what the end of a line clears.
#include "game/interaction/inspect_frame.h"

#include <gtest/gtest.h>

#include "game/interaction/inventory/inventory_bar.h"
#include "game/shell/hero/hero.h"
#include "game/text/language.h"
#include "speech_fixture.h"

namespace {

using engine::ClassInfo;
using engine::Node;
using speechtest::Log;

// The inventory bar as the frame reaches it: the large picture and the caption's removal.
class StubBar : public game::InventoryBar {
    // The body is given further down, where staticClassInfo is defined.
    ENGINE_CLASS(StubBar)
  public:
    StubBar() : InventoryBar("InvBG") {}
    // Not owned. It must point at the world's log before the bar's caption is removed, because
    // removeInvText writes through it without a null check.
    Log* log = nullptr;
    void removeInvText() override { log->push_back("bar.removeInvText"); }

  protected:
    // Left empty so that the real bar's ready does not run: the stub stands in the tree with the
    // InspectSprite child alone.
    void ready() override {}
};

// The info is a function-local static, built on the first call and shared by later ones. It names
// InventoryBar as the parent class.
inline const ClassInfo& StubBar::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<StubBar, game::InventoryBar>("StubBar", {});
    return info;
}

// One scene with stubs around a real WalkController and a real InspectFrame. The stubs and the
// fake audio record what the frame does, and the tests read it back. The raw pointers own nothing:
// the tree holds the nodes. Member order matters: audio and log stand before the tree, so they
// outlive the nodes that point at them, and the runner comes last because it is built from the
// tree.
struct InspectWorld {
    speechtest::FakeAudio audio;
    Log log;
    engine::SceneTree tree{5};
    speechtest::StubRoot* root;
    game::WalkController* nav;
    speechtest::StubHero* hero;
    speechtest::StubLock* lock;
    speechtest::StubRoom* room;
    game::InspectFrame* frame;
    speechtest::StubLabel* desktopLabel;
    speechtest::StubLabel* mobileLabel;
    Node* picture;
    Node* drag;
    headless::HeadlessRunner runner{tree};

    // The audio service and the root's state are set before any node below the root exists, so
    // nothing joins the tree without them.
    explicit InspectWorld(bool mobile = false) {
        tree.services().audio = &audio;
        root = &static_cast<speechtest::StubRoot&>(
            tree.root().addChild(std::make_unique<speechtest::StubRoot>()));
        root->log = &log;
        // The same name is given to the room's parent node below; the two must be changed
        // together.
        root->state["BGimgNR"] = "Nav_Tutorial";
        root->state["_is_mobile"] = mobile;
        // The voice volume; the first test expects it back unchanged as the volume of the
        // recording.
        root->state["generalVoices"] = -3.0;
        nav = &root->addChild<game::WalkController>("nav");
        hero = &static_cast<speechtest::StubHero&>(nav->addChild(std::make_unique<speechtest::StubHero>()));
        hero->log = &log;
        hero->setPosition({1500, 1400});
        // At scale 1 the line stands the full 830 above the hero's position, which the placement
        // test counts on.
        hero->setScale({1.0, 1.0});
        lock = &static_cast<speechtest::StubLock&>(nav->addChild(std::make_unique<speechtest::StubLock>()));
        auto& roomNode = nav->addChild<engine::Node2D>("Nav_Tutorial");
        room =
            &static_cast<speechtest::StubRoom&>(roomNode.addChild(std::make_unique<speechtest::StubRoom>()));
        room->log = &log;
        drag = &nav->addChild<Node>("InvSlotDrag");
        // Both labels are hung under the frame before the frame joins nav, so it never stands in
        // the tree without them. The label pointers stay good after the move, since moving a
        // unique_ptr does not move the node.
        auto inspect = std::make_unique<game::InspectFrame>();
        mobileLabel = &static_cast<speechtest::StubLabel&>(
            inspect->addChild(std::make_unique<speechtest::StubLabel>("Label")));
        desktopLabel = &static_cast<speechtest::StubLabel&>(
            inspect->addChild(std::make_unique<speechtest::StubLabel>("Label_noMobile")));
        frame = &static_cast<game::InspectFrame&>(nav->addChild(std::move(inspect)));
        auto& buttons = root->addChild<Node>("GUI_Buttons");
        auto bar = std::make_unique<StubBar>();
        // Set while the bar is still held here, before anything can ask it to remove the caption.
        bar->log = &log;
        picture = &bar->addChild<Node>("InspectSprite");
        buttons.addChild(std::move(bar));
        // A description is asked for while the inventory is open: the lock is shown and taps may dismiss.
        lock->showStop();
        nav->unlockable = true;
    }

    // Asks the frame itself which form it uses, so the tests read the label that the frame fills.
    speechtest::StubLabel& label() { return frame->mobileForm() ? *mobileLabel : *desktopLabel; }
    // What the hero's inspect start does for an item.
    void inspect(int item) {
        // Rows start at -1: item 54 gives row -1 and entry 0, item 56 gives row 1 and entry 2,
        // item 105 gives row 50 and entry 51. The row has to be set first, because displayDialog
        // gets only empty arguments here.
        frame->row = item - 55;
        frame->displayDialog({}, {});
    }
    void tap() { runner.tap({2000, 1500}); }
    // Compares whole entries, so an entry with an argument must be spelled out with it, as in
    // "room.clickControl 0".
    bool logged(const std::string& entry) const { return std::ranges::find(log, entry) != log.end(); }
};

TEST(InspectFrame, TheFirstAndLastItemReadTheirEntriesAndRecordings) {
    InspectWorld w;
    w.inspect(54);
    EXPECT_EQ(w.frame->displaytext, game::LanguageTables(0).inspectLine(0));
    EXPECT_EQ(w.audio.played.back(), "Audio/Inspect/Inspect0.ogg");
    EXPECT_EQ(w.label().text, w.frame->displaytext);
    EXPECT_TRUE(w.frame->isVisible());
    EXPECT_EQ(w.audio.lastVolume, -3.0);
    // Asked for while the first line is still up and no time has passed: a new description
    // replaces the old one at once, block or not.
    w.inspect(105);
    EXPECT_EQ(w.frame->displaytext, game::LanguageTables(0).inspectLine(51));
    EXPECT_EQ(w.audio.played.back(), "Audio/Inspect/Inspect51.ogg");
}

TEST(InspectFrame, TheKeysAndTheWigsShareTheFirstOnesRecording) {
    // Entries 19 to 21 share one recording, and 23, 27, 41 and 42 another. Entries 22 and 28 lie
    // right beside them and keep their own, so a plain range from 19 or from 23 would be wrong.
    const struct {
        int entry;
        const char* path;
    } cases[] = {
        {19, "Audio/Inspect/Inspect19.ogg"}, {20, "Audio/Inspect/Inspect19.ogg"},
        {21, "Audio/Inspect/Inspect19.ogg"}, {23, "Audio/Inspect/Inspect23.ogg"},
        {27, "Audio/Inspect/Inspect23.ogg"}, {41, "Audio/Inspect/Inspect23.ogg"},
        {42, "Audio/Inspect/Inspect23.ogg"}, {22, "Audio/Inspect/Inspect22.ogg"},
        {28, "Audio/Inspect/Inspect28.ogg"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::inspectVoicePath(c.entry), c.path) << c.entry;
}

TEST(InspectFrame, TheLabelIsAsWideOnDesktopAsOnAPhone) {
    // The lengths sit on both sides of each step: up to 6 characters 400 wide, up to 15 800, up to
    // 25 1200, and 1600 beyond that, however long the text.
    for (auto [length, width] : {std::pair{6, 400.0},
                                 {7, 800.0},
                                 {15, 800.0},
                                 {16, 1200.0},
                                 {25, 1200.0},
                                 {26, 1600.0},
                                 {90, 1600.0}})
        EXPECT_EQ(game::inspectLabelWidth(static_cast<std::size_t>(length)), width) << length;
    InspectWorld desktop(false);
    desktop.inspect(56);
    // Counted in code points, not bytes, so an accented letter does not widen the label.
    const double expected = game::inspectLabelWidth(game::codePointLength(desktop.frame->displaytext));
    EXPECT_EQ(desktop.frame->labelWidth(), expected);
    EXPECT_EQ(desktop.desktopLabel->width(), expected);
    // Over the hero's head, by his depth scale; by the left edge held a margin inside the window.
    EXPECT_EQ(desktop.frame->position(), (engine::Vec2{1500 - expected / 2, 1400 - 830}));
    // Centred, a label 800 wide would start at 300 - 400 = -100 and is held at 60. The check needs
    // a description of more than 6 characters: a label 400 wide would start at 100 and not touch
    // the margin.
    desktop.hero->setPosition({300, 1400});
    desktop.inspect(56);
    EXPECT_EQ(desktop.frame->position().x, 60);
    // By the right edge the whole line is pulled back inside the window, as a spoken line is.
    desktop.hero->setPosition({4000, 1400});
    desktop.inspect(56);
    EXPECT_EQ(desktop.frame->position().x, 4096 - 60 - expected);
}

// The block runs 1.8 s from the start of the line. The first tap comes at 1.0 s and is ignored,
// the second at 2.0 s and ends the line.
TEST(InspectFrame, ATapWithinTheBlockDoesNothingAndALaterTapEndsTheLine) {
    InspectWorld w;
    w.inspect(56);
    EXPECT_TRUE(w.nav->inspectBlocker);
    EXPECT_TRUE(w.logged("hero.talking"));
    w.runner.run(1.0);
    w.tap();
    EXPECT_TRUE(w.frame->isVisible());
    EXPECT_EQ(w.audio.playing(), 1u);
    w.runner.run(1.0);
    EXPECT_FALSE(w.nav->inspectBlocker);
    w.tap();
    EXPECT_FALSE(w.frame->isVisible());
    EXPECT_EQ(w.audio.playing(), 0u);
    EXPECT_FALSE(w.picture->isVisible());
    EXPECT_TRUE(w.logged("bar.removeInvText"));
    EXPECT_TRUE(w.logged("hero.stopTalking"));
    // The tap that ends the line is used up by it and does not reach the room as a click.
    EXPECT_FALSE(w.logged("room.clickControl 0"));
    EXPECT_FALSE(w.logged("root.unlockScene"));  // the inventory stays open
}

// Line and block end separately. The recording stops at 0.5 s and the line is gone by 0.6 s, but
// the block holds until 1.8 s; the last run brings the clock to 1.9 s.
TEST(InspectFrame, AShortRecordingEndsTheLineButTheBlockLastsItsTime) {
    InspectWorld w;
    w.inspect(56);
    w.runner.run(0.5);
    w.audio.finishAll();
    w.runner.run(0.1);
    EXPECT_FALSE(w.frame->isVisible());
    EXPECT_EQ(std::ranges::count(w.log, "hero.stopTalking"), 1);
    EXPECT_TRUE(w.nav->inspectBlocker);
    w.runner.run(1.3);
    EXPECT_FALSE(w.nav->inspectBlocker);
    w.frame->hideMe();  // a later dismissal ends nothing more
    EXPECT_EQ(std::ranges::count(w.log, "hero.stopTalking"), 1);
}

TEST(InspectFrame, WhileAnItemIsDraggedTheCaptionStays) {
    InspectWorld w;
    w.inspect(56);
    // The drag node's processing flag is what tells the frame that an item is being dragged. It is
    // set after the line has begun, so the frame has to look at it when the line ends.
    w.drag->setProcess(true);
    w.audio.finishAll();
    w.runner.run(0.1);
    EXPECT_FALSE(w.frame->isVisible());
    EXPECT_FALSE(w.logged("bar.removeInvText"));
}

TEST(InspectFrame, ADescriptionWithoutARecordingEndsAfterItsReadingTime) {
    InspectWorld w;
    // Must be marked before the item is inspected; the path is that of entry 2, which item 56
    // reads.
    w.audio.missing.insert("Audio/Inspect/Inspect2.ogg");
    w.inspect(56);
    const double seconds = w.frame->silentLine.secondsFor(game::codePointLength(w.frame->displaytext));
    // Checked 0.1 s before and 0.1 s after the reading time, so a line that ends too early fails
    // as well as one that stays.
    w.runner.run(seconds - 0.1);
    EXPECT_TRUE(w.frame->isVisible());
    w.runner.run(0.2);
    EXPECT_FALSE(w.frame->isVisible());
    EXPECT_TRUE(w.logged("bar.removeInvText"));
}

TEST(InspectFrame, TheNextDescriptionAfterASwitchIsInTheNewLanguage) {
    InspectWorld w;
    w.frame->receiveTexts(game::LanguageTables(game::kGerman));
    w.inspect(56);
    EXPECT_EQ(w.frame->displaytext, game::LanguageTables(game::kGerman).inspectLine(2));
    // Makes sure the entry differs between the two languages; otherwise the check above would pass
    // without any switch.
    EXPECT_NE(w.frame->displaytext, game::LanguageTables(game::kEnglish).inspectLine(2));
}

TEST(InspectFrame, ARowThatIsNoItemSaysNothingAndLeavesNothingOnScreen) {
    // Valid rows run from -1 to 50, so -2 and 51 are the nearest misses and the other two lie far
    // outside. Each row gets a fresh world, as an earlier log entry would satisfy the check for
    // the caption.
    for (long long row : {-56LL, -2LL, 51LL, 9944LL}) {
        InspectWorld w;
        // Shown first, so that the check below proves the frame hid it.
        w.picture->show();
        w.frame->row = row;
        w.frame->displayDialog({}, {});
        EXPECT_FALSE(w.frame->isVisible()) << row;
        EXPECT_TRUE(w.audio.played.empty()) << row;
        EXPECT_FALSE(w.picture->isVisible()) << row;
        EXPECT_TRUE(w.logged("bar.removeInvText")) << row;
        EXPECT_FALSE(w.nav->inspectBlocker) << row;
    }
}

}  // namespace

namespace {

// Here the real Hero makes the call, which ties the item - 55 used by InspectWorld::inspect to the
// game's own arithmetic. There are no labels, bar or audio service in this scene, and the text
// must still be set.
TEST(InspectFrame, TheHerosInspectStartHandsTheFrameTheItem) {
    engine::SceneTree tree{2};
    auto stub = std::make_unique<gametest::StateRootStub>();
    stub->state["_is_mobile"] = false;
    auto& nav = stub->addChild<engine::Node>("nav");
    auto& hero = nav.addChild<game::Hero>("MainChar");
    auto& frame = nav.addChild<game::InspectFrame>();
    tree.root().addChild(std::move(stub));
    for (const auto& [item, entry] : {std::pair{56, 2}, {105, 51}, {54, 0}}) {
        hero.startDialogInspect(item);
        // Item 56 reads entry 2 and so must leave row 1; item 54 reads entry 0 and leaves row -1.
        EXPECT_EQ(frame.row, entry - 1) << item;
        EXPECT_EQ(frame.displaytext, game::LanguageTables(0).inspectLine(entry)) << item;
    }
}

}  // namespace
