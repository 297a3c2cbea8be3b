// The speech frame speaks the saved language from its first line, with the staging every language
// shares.
#include <gtest/gtest.h>

#include "speech_fixture.h"

#include "game/dialogue/dialogue_text.h"

namespace {

using speechtest::Options;
using speechtest::World;

TEST(SpeechFrameLanguage, TheFirstLineSpeaksTheSavedLanguage) {
    struct Case {
        int language;
        const game::DialogueTextTable& expected;
    } const cases[] = {
        {0, game::kDialogueTextEnglish},
        {1, game::kDialogueTextGerman},
        {9, game::kDialogueTextEnglish},  // a damaged save never leaves a line without words
    };
    for (const auto& c : cases) {
        World w(Options{.state = {{"languageSelected", c.language}}});
        w.say(32);  // Franco thanks the hero: speaker 1, gesture-free, a delay of six seconds
        w.runner.run(6.5);
        EXPECT_EQ(w.label().text, c.expected[32]) << "language " << c.language;
        EXPECT_EQ(w.frame->charTalking, 1);
        EXPECT_EQ(w.frame->timeBefore, 6);
        EXPECT_EQ(w.frame->howLongDialog, 3);
    }
}

}  // namespace
