// The start screen's settings panels on the real start screen, from a first launch: every transition
// with the one family of buttons live after it, the animation it plays, whether the settings menu shows
// and whether it writes the save files; the first launch's own panel; labels that are set, never added to.

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/canvas/texture_button.h"
#include "engine/core/animation.h"
#include "engine/core/timer.h"
#include "game/rooms/parts/start_screen_settings.h"
#include "game/shell/save/save_files.h"
#include "game/text/translations.h"
#include "room_kit.h"

namespace {

using Family = game::SettingsNode::Family;

// Path of the start screen below the root. The helpers and tests put it before their own paths, so
// the paths in the table and in `press` are relative to it.
constexpr const char* kScreen = "nav/Nav50/BG50";

// Runs on the kit's defaults and never calls `enter`: the session starts on this screen by itself.
// The kit empties the data folder for each test, which is what makes each one a first launch.
class SettingsPanels : public roomkit::RoomKit {
  protected:
    // The kit's set-up has to come first, since it starts the session whose clock is then run.
    void SetUp() override {
        RoomKit::SetUp();
        // The splash ends and the menu fades in behind the first language panel.
        clock().run(5.0);
    }

    game::SettingsNode& settings() {
        auto* node = root().getNodeAs<game::SettingsNode>(std::string(kScreen) + "/SettingsNode");
        EXPECT_NE(node, nullptr);
        return *node;
    }

    // Gives the bare node, enough for visibility checks. Callers use the result without a null
    // check, so the path must exist in the scene.
    engine::Node* screenNode(const std::string& path) {
        return root().getNode(std::string(kScreen) + "/" + path);
    }

    // The families live now.
    std::vector<Family> liveFamilies() {
        // Goes through every listed family, so comparing the result with a one-element list shows
        // two things: that family is live and all the others are not.
        std::vector<Family> live;
        for (Family family : game::SettingsNode::kFamilies)
            if (settings().familyEnabled(family)) live.push_back(family);
        return live;
    }

    std::string playing(const std::string& player) {
        const auto* anim = root().getNodeAs<engine::AnimationPlayer>(std::string(kScreen) + "/" + player);
        // A missing player gives a text that matches no animation name, so the comparison fails
        // with a readable message.
        return anim ? anim->currentAnimation() : std::string("(no player)");
    }

    // Presses a button as a player does, once it is live: a tap in its middle.
    void press(const std::string& path) {
        auto* button = root().getNodeAs<engine::TextureButton>(std::string(kScreen) + "/" + path);
        ASSERT_NE(button, nullptr) << path;
        // Being shown and being enabled can come at different times, so both are awaited, for up
        // to five seconds of the test's clock. A failed assertion leaves only this helper; the
        // calling test goes on to its next statement.
        ASSERT_TRUE(clock().runUntil([&] { return button->isVisibleInTree() && !button->isDisabled(); }, 5.0))
            << path << " never became live";
        // The button's own coordinates start at its corner, so half its size is its middle: a 200
        // by 80 button is tapped at (100, 40), then carried to the canvas by its transform.
        clock().tap(engine::canvasTransformOf(*button).apply(button->effectiveSize() * 0.5));
    }

    // The state file once the saves asked for so far have landed.
    std::filesystem::path stateFile() {
        // Without this wait a save still under way could make the file seem absent, or bring it
        // back after a test has removed it.
        session().waitForSaves();
        return session().options().dataDir / game::kStateFileName;
    }
};

// One transition: where it starts, what is pressed, and what must hold right after. The last field
// has a default, so rows that do not end in a fade leave it out.
struct Row {
    const char* button;               // the button pressed, below the start screen
    std::vector<const char*> route;   // the presses that lead there from the first launch
    std::optional<Family> liveAfter;  // the one family live at once (none while the menu fades in)
    const char* animation;            // what SettingsNode/anim plays
    bool menuShown;                   // SettingsNode/MenuNode
    bool saves;
    bool mainMenuAfterFade = false;  // the main menu comes alive when its fade-in ends
};

// The same button serves two rows. Pressed on the first launch it leads to the main menu; pressed
// after the panel was opened from the settings menu it leads back there.
const char* const kBackFirst = "SettingsNode/SubtitlesNode/BackSubtitlesButton";
const char* const kSettings = "Play/Settings";

// Each row gets a fixture and session of its own, so its route always starts from the first launch
// and rows cannot affect each other.
class Transitions : public SettingsPanels, public ::testing::WithParamInterface<Row> {};

TEST_P(Transitions, LeaveOneFamilyLivePlayTheirAnimationAndSaveWhereTheyShould) {
    const Row& row = GetParam();
    for (const char* step : row.route) {
        press(step);
        clock().run(0.6);  // the step's animation ends
    }
    // The route may have saved already: its first press, Back, writes the state file. Removing the
    // file once those saves have landed means that one found later comes from the press under
    // test. For the how-to-play row, Back's file is deleted here and none may reappear.
    std::filesystem::remove(stateFile());
    press(row.button);

    // Read straight after the press, with no extra run of the clock, because the switch of
    // families must not wait for the animation to end.
    const std::vector<Family> live = liveFamilies();
    if (row.liveAfter) {
        EXPECT_EQ(live, std::vector<Family>{*row.liveAfter});
    } else {
        EXPECT_TRUE(live.empty()) << live.size() << " families live";
    }
    EXPECT_EQ(playing("SettingsNode/anim"), row.animation);
    EXPECT_EQ(screenNode("SettingsNode/MenuNode")->isVisible(), row.menuShown);
    // `stateFile` waits again here, so a save that the press asked for has landed before the file
    // is looked for.
    EXPECT_EQ(std::filesystem::exists(stateFile()), row.saves);

    // For the rows that end in the main menu's fade-in no family was live above. Two seconds later
    // the main menu must be the only one, with the whole settings node hidden.
    if (row.mainMenuAfterFade) {
        clock().run(2.0);
        EXPECT_EQ(liveFamilies(), std::vector<Family>{Family::MainMenu});
        EXPECT_FALSE(screenNode("SettingsNode")->isVisible());
    }
}

// The rows have no name generator, so gtest names them by index, and a row put in the middle
// renumbers those after it. As an example, the Yes row presses Back, Settings and Reset, then Yes:
// nothing is live at once, `SettingsOUT_Reset` plays, the menu is hidden, the state is saved, and
// the main menu comes alive after the fade.
INSTANTIATE_TEST_SUITE_P(EveryRow, Transitions,
                         ::testing::Values(
                             // the first launch's Back leads to the main menu, which fades in
                             Row{kBackFirst, {}, std::nullopt, "SettingsOUT_Reset", false, true, true},
                             Row{kSettings, {kBackFirst}, Family::Settings, "SettingsIN", true, false},
                             Row{"SettingsNode/MenuNode/BackButton",
                                 {kBackFirst, kSettings},
                                 Family::MainMenu,
                                 "SettingsOUT",
                                 false,
                                 true},
                             Row{"SettingsNode/MenuNode/HowToPlayButton",
                                 {kBackFirst, kSettings},
                                 Family::HowToPlay,
                                 "HowtoplayIN",
                                 false,
                                 false},
                             Row{"SettingsNode/LearnToPlay/BackHowToPlayButton",
                                 {kBackFirst, kSettings, "SettingsNode/MenuNode/HowToPlayButton"},
                                 Family::Settings,
                                 "SettingsIN",
                                 true,
                                 false},
                             Row{"SettingsNode/MenuNode/SubtitlesButton",
                                 {kBackFirst, kSettings},
                                 Family::Language,
                                 "SubtitlesIN",
                                 false,
                                 false},
                             Row{"SettingsNode/SubtitlesNode/BackSubtitlesButton",
                                 {kBackFirst, kSettings, "SettingsNode/MenuNode/SubtitlesButton"},
                                 Family::Settings,
                                 "SettingsIN",
                                 true,
                                 true},
                             Row{"SettingsNode/MenuNode/SoundsButton",
                                 {kBackFirst, kSettings},
                                 Family::Sound,
                                 "SoundsIN",
                                 false,
                                 false},
                             Row{"SettingsNode/SoundsNode/BackSoundsButton",
                                 {kBackFirst, kSettings, "SettingsNode/MenuNode/SoundsButton"},
                                 Family::Settings,
                                 "SettingsIN",
                                 true,
                                 true},
                             Row{"SettingsNode/MenuNode/ResetButton",
                                 {kBackFirst, kSettings},
                                 Family::Reset,
                                 "ResetIN",
                                 false,
                                 false},
                             Row{"SettingsNode/ResetNode/No",
                                 {kBackFirst, kSettings, "SettingsNode/MenuNode/ResetButton"},
                                 Family::Settings,
                                 "SettingsIN",
                                 true,
                                 false},
                             Row{"SettingsNode/ResetNode/Yes",
                                 {kBackFirst, kSettings, "SettingsNode/MenuNode/ResetButton"},
                                 std::nullopt,
                                 "SettingsOUT_Reset",
                                 false,
                                 true,
                                 true},
                             Row{"CreditsNode/CreditReturn",
                                 {kBackFirst, "Play/Credits"},
                                 Family::MainMenu,
                                 "SettingsOUT",
                                 false,
                                 false}));

TEST_F(SettingsPanels, TheFirstLaunchOpensTheLanguagePanelAloneAndTheLanguagePanelComesFromTheMenuLater) {
    // Set-up opened it, and the menu's fade-in (long over) left the menu closed under it.
    EXPECT_EQ(liveFamilies(), std::vector<Family>{Family::Language});
    // This is the panel's own player, not the `SettingsNode/anim` that the table checks. Its
    // animation tells the two ways of opening apart: `InitialLocation` on the first launch,
    // `InsideSettings` from the menu.
    EXPECT_EQ(playing("SettingsNode/SubtitlesNode/anim"), "InitialLocation");
    EXPECT_TRUE(screenNode("SettingsNode/SubtitlesNode")->isVisible());
    EXPECT_FALSE(screenNode("SettingsNode/MenuNode")->isVisible());
    // The arrows' lockdown ends by a timer of its own, so its wait must be positive.
    const auto* lockdown = root().getNodeAs<engine::Timer>(
        std::string(kScreen) + "/SettingsNode/SubtitlesNode/LanguageSelector/lockdownTimer");
    ASSERT_NE(lockdown, nullptr);
    EXPECT_GT(lockdown->waitTime(), 0.0);
    // From the settings menu the panel slides in from inside it.
    press(kBackFirst);
    press(kSettings);
    clock().run(0.6);
    press("SettingsNode/MenuNode/SubtitlesButton");
    EXPECT_EQ(playing("SettingsNode/SubtitlesNode/anim"), "InsideSettings");
    // Every opening ends in code too: once the slides are over each panel stands whole in its place.
    clock().run(1.0);
    const auto* panel =
        root().getNodeAs<engine::Node2D>(std::string(kScreen) + "/SettingsNode/SubtitlesNode");
    // Compared exactly: the panel must stand at its final place and full opacity, not merely near
    // them.
    EXPECT_EQ(panel->position(), (engine::Vec2{0, 0}));
    EXPECT_DOUBLE_EQ(panel->modulate().a, 1.0);
}

TEST_F(SettingsPanels, LabelsAreSetNeverAddedToWhenTheLanguagesAreBrowsedTwiceAndThePanelIsLeftTwice) {
    // Reads the label's source with its markup, so a text added a second time would show up as a
    // repeated `[center]`.
    auto text = [&](const std::string& path) {
        const auto* label = root().getNodeAs<engine::Label>(std::string(kScreen) + "/SettingsNode/" + path);
        return label ? label->bbcode() : std::string("(no label)");
    };
    // Two full rounds end on the language they began with, which is why the checks below can
    // expect English. Each step waits half a second, as the arrows are locked for a while after a
    // press.
    const auto browseAll = [&] {
        for (int i = 0; i < 2 * game::kLanguageCount; ++i) {
            press("SettingsNode/SubtitlesNode/Language_Right");
            clock().run(0.5);  // past the lockdown
        }
    };
    browseAll();
    press(kBackFirst);
    press(kSettings);
    clock().run(0.6);
    press("SettingsNode/MenuNode/SubtitlesButton");
    clock().run(0.6);
    browseAll();
    // Second time out of the panel, now back to the settings menu. The first Back above left it
    // for the main menu.
    press("SettingsNode/SubtitlesNode/BackSubtitlesButton");
    clock().run(0.6);
    const game::SettingsTexts& english = game::Translations::settingsOf(0);
    // Whole strings are compared, so any leftover from an earlier language or opening fails. The
    // language's name carries a closing tag while the other labels have none, and the expected
    // texts must keep that difference.
    EXPECT_EQ(text("SubtitlesNode/SubtitleHeadline/LanguageRubrik"),
              "[center]" + std::string(english.language[0]));
    EXPECT_EQ(text("SubtitlesNode/SubtitleHeadline/LanguageTextA"),
              "[center]" + std::string(english.language[1]));
    EXPECT_EQ(text("SubtitlesNode/LanguageSelector/Languages_0/LanguageText"), "[center]English[/center]");
    // Labels of the other panels are checked too, since a change of language has to reach them as
    // well.
    EXPECT_EQ(text("MenuNode/SoundsButton/Menu2"), "[center]" + std::string(english.menu[2]));
    EXPECT_EQ(text("ResetNode/Yes/Reset1"), "[center]" + std::string(english.reset[1]));
}

TEST_F(SettingsPanels, ABadSavedLanguageIsShownAndStepsFromTheClampedIndex) {
    // Set directly in the state, as a loaded save could leave it. Too high an index shows the last
    // language, Polski.
    state().languageSelected = 42;
    settings().activateLanguageNodes();
    const auto* name = root().getNodeAs<engine::Label>(
        std::string(kScreen) + "/SettingsNode/SubtitlesNode/LanguageSelector/Languages_0/LanguageText");
    EXPECT_EQ(name->bbcode(), "[center]Polski[/center]");
    press("SettingsNode/SubtitlesNode/Language_Right");
    // The step starts from the clamped index: the last one, 6, wraps to 0. Counting on from the
    // raw 42 would give 43, which does not wrap to 0 over seven languages.
    EXPECT_EQ(state().languageSelected, 0);
    EXPECT_EQ(name->bbcode(), "[center]English[/center]");
    clock().run(0.5);
    // The labels are not refreshed this time, so the arrow itself has to clamp: -3 becomes 0, and
    // a step left wraps to 6.
    state().languageSelected = -3;
    press("SettingsNode/SubtitlesNode/Language_Left");
    EXPECT_EQ(state().languageSelected, 6);
}

class SettingsPanelsUnderTheSplash : public roomkit::RoomKit {};

TEST_F(SettingsPanelsUnderTheSplash, LeavingTheFirstPanelThereFadesTheMenuInOnlyWhenTheSplashEnds) {
    const std::string screen = kScreen;
    auto* back =
        root().getNodeAs<engine::TextureButton>(screen + "/SettingsNode/SubtitlesNode/BackSubtitlesButton");
    auto* play = root().getNodeAs<engine::BaseButton>(screen + "/Play/NewGame");
    ASSERT_TRUE(back && play);
    // The test means nothing unless the splash still covers the screen at this point, so it stops
    // here otherwise.
    ASSERT_TRUE(root().getNode("GUI_Center/SplashExtention")->isVisible());
    // Tapped at once, without waiting for the button to become live, as time spent waiting could
    // let the splash end.
    clock().tap(engine::canvasTransformOf(*back).apply(back->effectiveSize() * 0.5));
    clock().run(2.0);
    EXPECT_TRUE(play->isDisabled()) << "the menu came alive under the splash";
    ASSERT_TRUE(clock().runUntil([&] { return !play->isDisabled(); }, 5.0));
    // Checked at the moment the menu button comes alive: the splash must be gone by then.
    EXPECT_FALSE(root().getNode("GUI_Center/SplashExtention")->isVisible());
}

}  // namespace
