#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/label.h"
#include "engine/core/timer.h"
#include "engine/input/input_router.h"
#include "engine/media/audio_player.h"
#include "engine/scene/type_registry.h"
#include "game/dialogue/dialogue_text.h"
#include "game/interaction/register_interaction_types.h"
#include "game/interaction/speech_line_rules.h"
#include "game/shell/screen/screen_fit_node.h"
#include "speech_fixture.h"

using engine::Vec2;
using game::SpeechFrame;
using speechtest::Options;
using speechtest::StubRoom;
using speechtest::World;
using Phase = SpeechFrame::Phase;

namespace {

std::string speech(int n) {
    return "Audio/Dialogue/Speech" + std::to_string(n) + ".ogg";
}
std::string inspect(int n) {
    return "Audio/Inspect/Inspect" + std::to_string(n) + ".ogg";
}
std::string english(int row) {
    return std::string(game::kDialogueTextEnglish[static_cast<std::size_t>(row)]);
}

// Plays a run to its end, letting each voice finish as soon as it has started; the voices played.
std::vector<std::string> playRun(World& w, long long first) {
    w.say(first);
    for (int line = 0; line < 20; ++line) {
        const bool started =
            w.runner.runUntil([&] { return w.audio.playing() > 0 || w.frame->phase() == Phase::Idle; }, 15.0);
        if (!started || w.frame->phase() == Phase::Idle) break;
        w.audio.finishAll();
        w.runner.advanceOneStep();
    }
    return w.audio.played;
}

}  // namespace

TEST(SpeechLineRules, LabelWidthsByLengthClass) {
    const std::pair<std::size_t, std::pair<double, double>> cases[] = {
        {1, {300, 400}},   {6, {300, 400}},   {7, {600, 800}},    {15, {600, 800}},
        {16, {900, 1200}}, {25, {900, 1200}}, {26, {1200, 1600}}, {165, {1200, 1600}},
    };
    for (const auto& [length, widths] : cases) {
        EXPECT_EQ(game::speechLabelWidth(length, false), widths.first) << length;
        EXPECT_EQ(game::speechLabelWidth(length, true), widths.second) << length;
    }
    // Lengths count code points: accented letters and the no-break space are one character each.
    EXPECT_EQ(game::codePointLength("Zażółć"), 6u);
    EXPECT_EQ(game::codePointLength("Quoi\u00a0?"), 6u);
    EXPECT_EQ(game::codePointLength("\u201cWell\u2026\u201d"), 7u);
}

TEST(SpeechLineRules, SilentLinesLastTheirReadingTime) {
    const game::SilentLineTiming timing;
    EXPECT_DOUBLE_EQ(timing.secondsFor(0), 1.5);
    EXPECT_DOUBLE_EQ(timing.secondsFor(18), 1.5);  // 0.4 + 1.08 stays under the minimum
    EXPECT_DOUBLE_EQ(timing.secondsFor(50), 3.4);
}

TEST(SpeechFrame, ARunOfThreeLinesWithItsDelaysPausesAndNextAction) {
    World w;
    w.say(32);  // speaker 1 after 6 s, then the hero with gesture 7, then speaker 1 with next action 4015
    EXPECT_TRUE(w.logged("hero.stop_idle_timer"));
    EXPECT_FALSE(w.nav->unlockable);
    EXPECT_EQ(w.frame->phase(), Phase::Waiting);
    EXPECT_TRUE(w.timerRunning("timer")) << "others read a waiting line from timer";

    w.runner.run(5.9);
    EXPECT_FALSE(w.frame->isVisible());
    EXPECT_TRUE(w.audio.played.empty()) << "the voice waits for the delay";
    w.runner.run(0.2);
    ASSERT_TRUE(w.frame->isVisible());
    EXPECT_EQ(w.audio.played, std::vector<std::string>{speech(32)});
    EXPECT_TRUE(w.logged("room.characterTalking 1"));
    EXPECT_EQ(w.label().text, english(32));
    EXPECT_EQ(w.label().defaultColor, game::kCharacterSpeechColor);
    EXPECT_EQ(w.frame->position(), speechtest::kMarkers.at("poschar1"));

    w.audio.finishAll();
    w.runner.advanceOneStep();
    EXPECT_EQ(w.frame->phase(), Phase::Pause);
    EXPECT_FALSE(w.frame->isVisible());
    EXPECT_TRUE(w.logged("room.characterStopTalking"));
    w.runner.run(0.45);
    EXPECT_EQ(w.audio.played.size(), 1u) << "the next line waits for the pause";
    w.runner.run(0.1);
    EXPECT_EQ(w.frame->row, 33);
    EXPECT_EQ(w.audio.played.back(), speech(33));
    EXPECT_TRUE(w.logged("hero.runArmsAnimation 7"));
    EXPECT_FALSE(w.logged("hero.talking"));
    w.runner.run(0.25);
    EXPECT_TRUE(w.logged("hero.talking")) << "the mouth follows timerTalk01";
    EXPECT_EQ(w.label().defaultColor, game::kHeroSpeechColor);

    w.audio.finishAll();
    w.runner.run(0.6);
    EXPECT_EQ(w.audio.played.back(), speech(34));
    EXPECT_TRUE(w.logged("hero.stopTalking"));
    w.audio.finishAll();
    w.runner.run(1.0);
    EXPECT_EQ(w.count("room.clickControl 4015"), 1);
    EXPECT_FALSE(w.logged("root.unlockScene")) << "the room decides what follows";
    EXPECT_FALSE(w.frame->isVisible());
    EXPECT_EQ(w.frame->phase(), Phase::Idle);
}

TEST(SpeechFrame, ATapSkipsOnlyFromDelayPlusOneSecond) {
    World w;
    w.say(31);  // the hero, after 2 s; its side effect sounds at the request, before the line shows
    EXPECT_TRUE(w.logged("root.playSFX Sounds/GameSFX/CatNo.ogg"));
    EXPECT_FALSE(w.frame->isVisible());
    w.runner.run(2.85);
    ASSERT_TRUE(w.frame->isVisible());
    w.tap();
    EXPECT_EQ(w.frame->phase(), Phase::Speaking) << "no skip before delay + 1 s";
    EXPECT_EQ(w.audio.playing(), 1u);
    w.runner.run(0.2);
    EXPECT_TRUE(w.nav->unlockable);
    w.tap();
    EXPECT_EQ(w.frame->phase(), Phase::Idle);
    EXPECT_EQ(w.audio.playing(), 0u) << "the skip stops the voice";
    EXPECT_EQ(w.count("root.unlockScene"), 1);
    EXPECT_TRUE(w.logged("hero.playIdleAnim"));
    EXPECT_TRUE(w.logged("hero.stopTalking"));
}

TEST(SpeechFrame, AnUnskippableLineEndsWithItsVoiceOnly) {
    World w;
    w.say(13);  // unskippable, next action 4012
    for (int i = 0; i < 4; ++i) {
        w.runner.run(1.0);
        w.tap();
    }
    EXPECT_EQ(w.frame->phase(), Phase::Speaking);
    EXPECT_FALSE(w.nav->unlockable);
    w.audio.finishAll();
    w.runner.advanceOneStep();
    EXPECT_EQ(w.count("room.clickControl 4012"), 1);
}

TEST(SpeechFrame, TheLastLineEndsOnceWhateverEndsIt) {
    struct Case {
        const char* name;
        void (*end)(World&);
    } cases[] = {
        {"skip, then the voice's end report", [](World& w) { w.frame->hideMe(); }},
        {"CheckremoveTextruta, the voice goes on", [](World& w) { w.frame->CheckremoveTextruta(); }},
        {"two skips",
         [](World& w) {
             w.frame->hideMe();
             w.frame->hideMe();
         }},
    };
    for (const auto& c : cases) {
        World w;
        w.say(11);  // one line, next action 4002
        w.runner.run(0.2);
        c.end(w);
        EXPECT_EQ(w.count("room.clickControl 4002"), 1) << c.name;
        w.audio.finishAll();
        w.runner.run(1.0);
        w.frame->CheckremoveTextruta();
        EXPECT_EQ(w.count("room.clickControl 4002"), 1) << c.name;
        EXPECT_EQ(w.count("hero.stopTalking"), 1) << c.name;
        EXPECT_FALSE(w.logged("root.unlockScene")) << c.name;
    }
    World w;
    w.say(11);
    w.runner.run(0.2);
    w.frame->CheckremoveTextruta();
    EXPECT_EQ(w.audio.playing(), 1u) << "CheckremoveTextruta leaves the voice alone";
}

TEST(SpeechFrame, ARunWithoutNextActionUnlocksInTheIdlePoseOfTheRoom) {
    for (const auto& [robed, idle] :
         {std::pair{false, "hero.playIdleAnim"}, std::pair{true, "hero.playIdleAnimRobe"}}) {
        World w(Options{.hooks = [robe = robed](StubRoom& r) { r.robed = robe; }});
        const bool script = robed;
        playRun(w, 1);
        EXPECT_EQ(w.count("root.unlockScene"), 1) << script;
        EXPECT_TRUE(w.logged(idle)) << script;
        EXPECT_LT(w.indexOf(idle), w.indexOf("root.unlockScene")) << script;
    }
}

TEST(SpeechFrame, ARoomThatHoldsTheStepPastTheRunEndsItItself) {
    for (const bool holds : {false, true}) {
        World w(
            Options{.hooks = [holds](StubRoom& r) { r.holdsStep = [holds](long long) { return holds; }; }});
        playRun(w, 1);
        EXPECT_TRUE(w.logged("room.holdsStepAfterRun 1")) << holds;
        EXPECT_TRUE(w.logged("hero.playIdleAnim")) << holds;
        EXPECT_EQ(w.count("root.unlockScene"), holds ? 0 : 1) << holds;
    }
}

TEST(SpeechFrame, RunsPlayFromTheirFirstRequestedRowToTheirEnd) {
    {
        World w;  // rows 294-297 count 5, 4, 3, 1: four lines, then the room's 4006
        EXPECT_EQ(playRun(w, 294),
                  (std::vector<std::string>{speech(294), speech(295), speech(296), speech(297)}));
        EXPECT_EQ(w.count("room.clickControl 4006"), 1);
        EXPECT_FALSE(w.logged("root.unlockScene"));
    }
    {
        World w;  // a run entered at its second line
        EXPECT_EQ(playRun(w, 93), (std::vector<std::string>{speech(93), speech(94)}));
        EXPECT_EQ(w.count("root.unlockScene"), 1);
    }
    {
        World w;  // the sarcophagus opens: two lines, a spooky sound with the second, then 4012
        EXPECT_EQ(playRun(w, 350), (std::vector<std::string>{speech(350), speech(351)}));
        EXPECT_TRUE(w.logged("root.playSFX Sounds/GameSFX/spookySoundPN.ogg"));
        EXPECT_EQ(w.count("room.clickControl 4012"), 1);
    }
    {
        World w;  // Zara stays in the bowl: no next action, spoken with row 13's recording
        EXPECT_EQ(playRun(w, 50), std::vector<std::string>{speech(13)});
        EXPECT_EQ(w.count("root.unlockScene"), 1);
        EXPECT_FALSE(w.logged("room.clickControl 4013"));
    }
    {
        World w;  // the last row of the table ends its run
        EXPECT_EQ(playRun(w, 453), std::vector<std::string>{speech(157)});
        EXPECT_EQ(w.frame->row, 453);
        EXPECT_EQ(w.count("room.clickControl 4006"), 1);
    }
}

TEST(SpeechFrame, EveryRemappedRowSpeaksItsBorrowedRecording) {
    const std::pair<int, std::string> expected[] = {
        {50, speech(13)},   {61, speech(60)},   {65, speech(63)},   {66, speech(63)},   {67, speech(63)},
        {87, speech(133)},  {131, speech(196)}, {150, speech(103)}, {192, speech(193)}, {221, speech(215)},
        {230, speech(228)}, {236, speech(234)}, {241, speech(222)}, {250, speech(247)}, {264, speech(293)},
        {341, speech(347)}, {370, speech(361)}, {376, speech(374)}, {383, speech(381)}, {390, speech(278)},
        {417, speech(196)}, {429, speech(426)}, {440, speech(426)}, {445, speech(434)}, {446, speech(426)},
        {452, speech(173)}, {453, speech(157)}, {54, inspect(11)},  {57, inspect(25)},  {71, inspect(5)},
        {74, inspect(8)},   {110, inspect(22)}, {112, inspect(9)},  {114, inspect(30)}, {116, inspect(26)},
        {118, inspect(36)}, {203, inspect(13)}, {253, inspect(32)}, {254, inspect(33)}, {255, inspect(31)},
        {259, inspect(29)}, {301, inspect(19)}, {318, inspect(46)}, {319, inspect(44)}, {320, inspect(49)},
        {359, inspect(50)}, {360, inspect(12)}, {368, inspect(45)}, {369, inspect(24)}, {413, inspect(7)},
        {12, speech(12)},   {60, speech(60)},   {322, speech(322)},
    };
    World w;
    for (const auto& [row, path] : expected) {
        const std::size_t before = w.audio.played.size();
        w.say(row);
        ASSERT_TRUE(w.runner.runUntil([&] { return w.audio.played.size() > before; }, 11.0)) << row;
        EXPECT_EQ(w.audio.played.back(), path) << row;
        EXPECT_EQ(game::voicePathForRow(row), path) << row;
    }
}

TEST(SpeechFrame, TheLetterRowSpeaksTheUndeliveredLettersUntilTheMuseumIsVisited) {
    {
        World w(Options{.state = {{"BG_CityMuseum_start", 0}},
                        .hooks = [](StubRoom& r) { r.spoken = game::docksMailRow; }});
        w.say(305);
        EXPECT_EQ(w.label().text, english(322));
        EXPECT_EQ(w.frame->displaytext, english(322));
        EXPECT_EQ(w.audio.played.back(), speech(322));
        EXPECT_EQ(w.frame->howLongDialog, 2) << "the staging stays row 305's";
        w.audio.finishAll();
        w.runner.run(0.6);
        EXPECT_EQ(w.frame->row, 306);
        // Row 306's effects come at its request, 2 s before its line shows: the hero turns, the dog growls.
        EXPECT_LT(w.indexOf("hero.playIdleAnim"), w.indexOf("room.dogGrowl"));
        EXPECT_FALSE(w.logged("room.characterTalking 1"));
        w.runner.run(2.1);
        EXPECT_TRUE(w.logged("room.characterTalking 1"));
        EXPECT_EQ(w.audio.played.back(), speech(306));
    }
    {
        World w(Options{.state = {{"BG_CityMuseum_start", 1}},
                        .hooks = [](StubRoom& r) { r.spoken = game::docksMailRow; }});
        w.say(305);
        EXPECT_EQ(w.label().text, english(305));
        EXPECT_EQ(w.audio.played.back(), speech(305));
    }
}

TEST(SpeechFrame, SideEffectsComeAfterAnUndelayedLineShows) {
    World w(Options{.roomScript = "BG_CityPub"});
    w.say(225);  // speaker 3 at once, then the room closes the eyes
    ASSERT_TRUE(w.logged("room.closeEyesAnimation"));
    EXPECT_LT(w.indexOf("room.characterTalking 3"), w.indexOf("room.closeEyesAnimation"));
    EXPECT_EQ(w.frame->position(), speechtest::kMarkers.at("poschar3"));

    w.say(47);
    EXPECT_EQ(w.root->state["BG_CastleStudy_cat"].toInt(), 1);
    w.say(302);
    EXPECT_TRUE(w.logged("hero.pickupObject try none"));
    w.say(117);
    EXPECT_TRUE(w.logged("root.playSFX Sounds/GameSFX/breakBones.ogg"));
}

TEST(SpeechFrame, TheDrumStingFollowsTheEndOfTheJokesRuns) {
    for (int row : {415, 421, 422}) {
        World w;
        playRun(w, row);
        const std::string sting = "root.playSFX Sounds/GameSFX/badumtss.ogg";
        ASSERT_EQ(w.count(sting), 1) << row;
        EXPECT_LT(w.indexOf("root.unlockScene"), w.indexOf(sting)) << row;
    }
    World w;
    playRun(w, 414);
    EXPECT_FALSE(w.logged("root.playSFX Sounds/GameSFX/badumtss.ogg"));
}

TEST(SpeechFrame, HeroLinesStandOverHimAndCharactersAtTheirMarkers) {
    game::DialogueTextTable texts = game::kDialogueTextEnglish;
    texts[1] = "This text is thirty characters";  // a 1200-wide label on desktop
    texts[2] = "Short";                           // 300 wide
    {
        World w;
        w.frame->setDialogArray(texts);
        w.hero->setPosition({600, 1400});
        w.hero->setScale({1.2, 1.2});
        w.say(1);
        EXPECT_EQ(w.label().width(), 1200);
        EXPECT_EQ(w.frame->position(), (Vec2{60, 1400 - (805 * 1.2 + 25)}))
            << "clear of his hair, the left edge held a margin inside the window";
        w.hero->setPosition({300, 1400});
        w.say(2);
        EXPECT_EQ(w.frame->position().x, 300 - 150) << "a short line by the left edge stays over him";
        w.hero->setScale({1.0, 1.0});
        w.hero->setPosition({3900, 1400});
        w.hero->setScale({1.0, 1.0});
        w.say(1);
        EXPECT_EQ(w.frame->position(), (Vec2{4096 - 60 - 1200, 570})) << "the right edge is held in too";
        w.say(2);
        EXPECT_EQ(w.label().width(), 300);
        EXPECT_EQ(w.frame->position(), (Vec2{4096 - 60 - 300, 570}));
        w.hero->setPosition({2000, 1400});
        w.say(2);
        EXPECT_EQ(w.frame->position(), (Vec2{2000 - 150, 570})) << "a line clear of the edges stays centred";
    }
    {
        World w(Options{
            .hooks = [](StubRoom& r) { r.heroMarker = "positions/dialogFrame"; }});  // the boss fight's
        w.say(1);
        const Vec2 centredOnMarker = speechtest::kMarkers.at("dialogFrame") - Vec2{w.label().width() / 2, 0};
        EXPECT_EQ(w.frame->position(), centredOnMarker);
    }
    {
        World w;  // speakers 1, 3, 4, 5 and 6 stand at their own markers
        for (const auto& [row, marker] :
             {std::pair{25, "poschar1"}, std::pair{186, "poschar3"}, std::pair{185, "poschar4"},
              std::pair{345, "poschar5"}, std::pair{344, "poschar6"}, std::pair{92, "poschar2"}}) {
            w.say(row);
            EXPECT_EQ(w.frame->position(), speechtest::kMarkers.at(marker)) << row;
            EXPECT_EQ(w.frame->displaycolor, game::kCharacterSpeechColor) << row;
        }
    }
}

TEST(SpeechFrame, LongLinesAtMarkersNearAnEdgeStayInsideTheWindow) {
    // A 1920 x 1080 window shows a view about 3363.6 units wide; a 1200-wide line is kept 60 units inside it.
    game::DialogueTextTable texts = game::kDialogueTextEnglish;
    texts[25] = "This text is thirty characters";  // Franco's row: speaker 1 at poschar1
    texts[3] = "This text is thirty characters";   // the hero's
    struct Case {
        const char* what;
        bool fitted;
        Vec2 marker;
        bool mobile;
        double frameX;
        Vec2 window{1920, 1080};
    };
    const double view = 1920.0 * 1892.0 / 1080.0;
    const double barBeside21To9 =
        (2560.0 * 1892.0 / 1080.0 - 4096.0) / 2.0;  // the view is wider than the canvas
    for (const Case& c : {
             Case{"clear of the edges", true, {1000, 500}, false, 1000},
             Case{"near the right edge of the window", true, {3000, 500}, false, view - 60 - 1200},
             Case{"past the right edge of the canvas", false, {3800, 500}, false, 4096 - 60 - 1200},
             Case{"wider on phones", true, {3000, 500}, true, view - 60 - 1600},
             Case{"near the left edge", true, {-200, 500}, false, 60},
             Case{"by the bar of a 21:9 window", true, {-200, 500}, false, barBeside21To9 + 60, {2560, 1080}},
         }) {
        World w(Options{.mobile = c.mobile});
        if (c.fitted) {
            auto fit = std::make_unique<game::ScreenFitNode>();
            fit->setFallbackSize(c.window);
            w.tree.root().addChild(std::move(fit));
        }
        w.frame->setDialogArray(texts);
        w.room->getNodeAs<engine::Node2D>("positions/poschar1")->setPosition(c.marker);
        w.say(25);
        EXPECT_NEAR(w.frame->position().x, c.frameX, 1e-6) << c.what;
        EXPECT_EQ(w.frame->position().y, c.marker.y) << c.what;
    }
    // Over a hero by the window's right edge, on the fitted view.
    World w;
    auto fit = std::make_unique<game::ScreenFitNode>();
    fit->setFallbackSize({1920, 1080});
    w.tree.root().addChild(std::move(fit));
    w.frame->setDialogArray(texts);
    w.hero->setPosition({3300, 1400});
    w.say(3);
    EXPECT_NEAR(w.frame->position().x, view - 60 - 1200, 1e-6);
}

TEST(SpeechFrame, DraculaStandsWhereTheStoryHasHim) {
    using Rule = std::string (*)(const engine::Node&);
    const Rule bedroom = game::CastleBedroom::grandfatherMarker;
    const Rule endScene = game::endSceneGrandfatherMarker;
    struct Case {
        Rule script;
        engine::VariantMap state;
        bool inBedShown;
        const char* marker;
    } cases[] = {
        {bedroom,
         {{"BG_CastleBedroom_dracula1", 10},
          {"BG_CastleBedroom_dracula2", 0},
          {"BG_CastleBedroom_dracula3", 10}},
         false,
         "poscharSitting"},
        {bedroom,
         {{"BG_CastleBedroom_dracula1", 0},
          {"BG_CastleBedroom_dracula2", 10},
          {"BG_CastleBedroom_dracula3", 10}},
         false,
         "poschar4"},
        {bedroom,
         {{"BG_CastleBedroom_dracula1", 10},
          {"BG_CastleBedroom_dracula2", 10},
          {"BG_CastleBedroom_dracula3", 0}},
         false,
         "poscharInBed"},
        {bedroom,
         {{"BG_CastleBedroom_dracula1", 0},
          {"BG_CastleBedroom_dracula2", 0},
          {"BG_CastleBedroom_dracula3", 10}},
         false,
         "poscharSitting"},
        {endScene, {{"BG_EndingScene_started", 1}}, true, "poscharInBed"},
        {endScene, {{"BG_EndingScene_started", 1}}, false, "poschar2"},
        {endScene, {{"BG_EndingScene_started", 0}}, true, "poschar2"},
    };
    for (const auto& c : cases) {
        World w(Options{.state = c.state, .hooks = [rule = c.script](StubRoom& r) {
                            r.marker = [rule](const engine::Node& room, int speaker) {
                                return speaker == 2 ? rule(room)
                                                    : "positions/poschar" + std::to_string(speaker);
                            };
                        }});
        w.room->addChild<engine::Node2D>("dracula3").setVisible(c.inBedShown);
        w.say(92);  // speaker 2
        EXPECT_EQ(w.frame->position(), speechtest::kMarkers.at(c.marker)) << c.marker;
    }
}

TEST(SpeechFrame, PhonesUseTheirOwnLabelAndWiderWidths) {
    World w(Options{.mobile = true});
    EXPECT_TRUE(w.frame->mobileForm());
    EXPECT_EQ(w.mobileLabel->align, "center") << "centred plain text, never markup";
    EXPECT_FALSE(w.desktopLabel->isVisible()) << "the other label is never used";
    w.say(33);
    EXPECT_EQ(w.mobileLabel->text, english(33));
    EXPECT_EQ(w.mobileLabel->width(), 1600);
    EXPECT_TRUE(w.desktopLabel->text.empty());
}

TEST(SpeechFrame, WithSubtitlesOffTheLineStillSpeaksSkipsAndEnds) {
    World w;
    w.frame->disableSubtitles();
    w.say(92);  // a run of three
    EXPECT_TRUE(w.frame->isVisible()) << "others still see the frame shown";
    EXPECT_FALSE(w.runner.showsText(english(92)));
    EXPECT_EQ(w.audio.played.back(), speech(92));
    w.runner.run(1.05);
    w.tap();
    EXPECT_EQ(w.frame->phase(), Phase::Pause);
    w.runner.run(0.55);
    EXPECT_EQ(w.frame->row, 93);
    // After a skip the next line ends by itself with its voice.
    w.audio.finishAll();
    w.runner.run(0.6);
    EXPECT_EQ(w.frame->row, 94);
    w.frame->enableSubtitles();
    EXPECT_TRUE(w.runner.showsText(english(94)));
    w.audio.finishAll();
    w.runner.advanceOneStep();
    EXPECT_EQ(w.count("root.unlockScene"), 1);
}

TEST(SpeechFrame, SubtitlesStartHiddenWhenThePlayerSwitchedThemOff) {
    World w(Options{.state = {{"subtitlesOff", true}}});
    EXPECT_FALSE(w.frame->subtitlesShown());
    EXPECT_FALSE(w.desktopLabel->isVisible());
}

TEST(SpeechFrame, ALineWithoutItsRecordingEndsAfterItsReadingTime) {
    const auto lengthOf = [](int row) {
        return game::codePointLength(game::kDialogueTextEnglish[static_cast<std::size_t>(row)]);
    };
    const double unskippable = game::SilentLineTiming{}.secondsFor(lengthOf(13));  // 57 characters: 3.82 s
    ASSERT_GT(unskippable, 1.5);
    struct Case {
        const char* name;
        bool device;
        bool fileMissing;
    } cases[] = {{"no sound device", false, false}, {"recording not installed", true, true}};
    for (const auto& c : cases) {
        World w(Options{.soundDevice = c.device});
        if (c.fileMissing) w.audio.missing.insert(speech(13));
        w.say(13);  // unskippable: no tap can end it
        w.runner.run(unskippable - 0.05);
        w.tap();
        EXPECT_EQ(w.frame->phase(), Phase::Speaking) << c.name;
        w.runner.run(0.1);
        EXPECT_EQ(w.count("room.clickControl 4012"), 1) << c.name;
    }
    World w(Options{.soundDevice = false});
    w.say(1);  // a short refusal lasts the minimum
    w.runner.run(1.45);
    EXPECT_EQ(w.frame->phase(), Phase::Speaking);
    w.runner.run(0.1);
    EXPECT_EQ(w.count("root.unlockScene"), 1);
    // The reading time is a setting on the frame.
    w.frame->set("silentLineMinimumSeconds", 0.5);
    w.frame->set("silentLineSecondsPerCharacter", 0.0);
    w.say(1);
    w.runner.run(0.45);
    EXPECT_EQ(w.frame->phase(), Phase::Speaking);
    w.runner.run(0.1);
    EXPECT_EQ(w.count("root.unlockScene"), 2);
}

TEST(SpeechFrame, ARowOutsideTheTableEndsTheStep) {
    for (long long row : {454LL, 1000LL, -1LL, 6050LL}) {
        World w;
        w.say(row);
        EXPECT_EQ(w.count("root.unlockScene"), 1) << row;
        EXPECT_FALSE(w.frame->isVisible()) << row;
        EXPECT_EQ(w.frame->phase(), Phase::Idle) << row;
        EXPECT_TRUE(w.audio.played.empty()) << row;
        w.runner.run(3.0);
        EXPECT_EQ(w.count("root.unlockScene"), 1) << row;
    }
}

TEST(SpeechFrame, RowZeroIsThePlaceholderAndShowsNoLine) {
    World w;
    w.say(0);
    EXPECT_EQ(w.count("root.unlockScene"), 1) << "the step ends";
    EXPECT_FALSE(w.frame->isVisible());
    EXPECT_EQ(w.frame->phase(), Phase::Idle);
    EXPECT_TRUE(w.audio.played.empty()) << "nor its voice";
    EXPECT_NE(w.label().text, english(0));
}

TEST(SpeechFrame, ANewRequestDuringALineEndsThatLineFirst) {
    struct Case {
        long long interrupted;
        const char* stopsTalking;
        const char* handedOn;  // the action its run ends in, which must still reach the room
    } cases[] = {
        {11, "hero.stopTalking", "room.clickControl 4002"},
        {25, "room.characterStopTalking", nullptr},
    };
    for (const auto& c : cases) {
        World w;
        w.say(c.interrupted);
        w.runner.run(0.5);
        ASSERT_EQ(w.frame->phase(), Phase::Speaking);
        w.log.clear();
        w.say(1);
        ASSERT_FALSE(w.log.empty()) << c.interrupted;
        EXPECT_TRUE(w.logged(c.stopsTalking)) << c.interrupted;
        EXPECT_LT(w.indexOf(c.stopsTalking), w.indexOf("hero.stop_idle_timer")) << "before the new request";
        if (c.handedOn) {
            EXPECT_EQ(w.count(c.handedOn), 1) << c.interrupted;
        }
        EXPECT_FALSE(w.logged("root.unlockScene")) << "the step goes on with the new line";
        EXPECT_EQ(w.frame->row, 1);
        EXPECT_EQ(w.label().text, english(1));
        EXPECT_EQ(w.audio.playing(), 1u) << "only the new line's voice";

        w.audio.finishAll();
        w.runner.run(1.0);
        EXPECT_EQ(w.count("root.unlockScene"), 1) << "the new line's run ends the step";
        if (c.handedOn) {
            EXPECT_EQ(w.count(c.handedOn), 1) << "once";
        }
    }
}

TEST(SpeechFrame, ALanguageChangeBetweenRunsChangesOnlyTheTexts) {
    game::DialogueTextTable german = game::kDialogueTextEnglish;
    german[1] = "Das geht nicht.";
    World w;
    playRun(w, 1);
    EXPECT_EQ(w.label().text, english(1));
    w.frame->setDialogArray(german);
    playRun(w, 1);
    EXPECT_EQ(w.label().text, "Das geht nicht.");
    EXPECT_EQ(w.audio.played, (std::vector<std::string>{speech(1), speech(1)}));
    EXPECT_EQ(w.count("root.unlockScene"), 2);
}

TEST(SpeechFrame, ARoomSpriteStandsInForTheHero) {
    World w;
    w.frame->SpriteVimbleIsVisible = true;
    w.say(33);  // the hero with gesture 7
    w.runner.run(0.5);
    EXPECT_TRUE(w.logged("room.characterTalking 0"));
    EXPECT_FALSE(w.logged("hero.talking"));
    EXPECT_FALSE(w.logged("hero.runArmsAnimation 7"));
    w.audio.finishAll();
    w.runner.advanceOneStep();
    EXPECT_LT(w.indexOf("room.characterStopTalking"), w.indexOf("hero.stopTalking"));
}

TEST(SpeechFrame, ATapOnTheSubtitleCountsAsATapOnTheRoom) {
    World w;
    w.say(11);
    w.runner.run(0.5);
    auto press = engine::InputEvent::press({1600, 700});
    auto release = engine::InputEvent::release({1600, 700});
    w.frame->labelPointerEvent(press);
    w.frame->labelPointerEvent(release);
    EXPECT_EQ(w.frame->phase(), Phase::Speaking) << "no skip in the first second";
    w.runner.run(0.6);
    w.frame->labelPointerEvent(press);
    w.frame->labelPointerEvent(release);
    EXPECT_EQ(w.count("room.clickControl 4002"), 1);
}

TEST(SpeechFrame, ATapOnTheSubtitleGoesThroughTheInputRoutingToTheRoom) {
    World w(Options{.realLabels = true});
    const engine::InputRouter router(w.tree);
    auto* label = w.frame->textLabel();
    ASSERT_NE(label, nullptr);
    label->set("size", Vec2{0, 120});  // the scene gives the subtitle its height; the frame its width
    w.say(11);                         // over the hero at (1500, 1400)
    w.runner.run(1.1);
    const auto* text = label->getNodeAs<engine::Label>(".");
    ASSERT_NE(text, nullptr);
    // The middle of the subtitle as it stands on the canvas.
    ASSERT_GT(text->size().x, 0.0);
    const Vec2 onText = engine::canvasTransformOf(*text).apply(text->size() / 2.0);
    w.runner.tap(onText);
    EXPECT_EQ(w.count("room.clickControl 4002"), 1) << "the tap skipped the line";
    EXPECT_EQ(w.frame->phase(), Phase::Idle);
}

TEST(SpeechFrame, TheVoiceTakesTheVoiceVolume) {
    World w(Options{.state = {{"generalVoices", -12.0}}});
    w.say(11);
    EXPECT_EQ(w.frame->voicePlayer()->volumeDb(), -12.0);
    EXPECT_EQ(w.audio.lastVolume, -12.0);
}

TEST(SpeechFrame, SceneFilesCanNameTheFrame) {
    engine::TypeRegistry registry;
    game::registerInteractionTypes(registry);
    const engine::ClassInfo* info = registry.find("SpeechFrame");
    ASSERT_NE(info, nullptr);
    auto node = info->create();
    EXPECT_EQ(node->name(), "dialogframe");
    EXPECT_TRUE(node->set("row", 42));
    EXPECT_EQ(node->get("row").toInt(), 42);
    EXPECT_TRUE(node->get("nextStory").isNull());
    EXPECT_EQ(node->get("UnskippableDialogue").toList().size(), 46u);
    EXPECT_EQ(node->get("badumtssArray").toList().size(), 3u);
}
