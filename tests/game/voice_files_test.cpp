// The committed voices: every spoken row, every item description and the intro line has its recording,
// and each is as long as its line wants.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "backends/headless/ogg_duration.h"
#include "game/dialogue/dialogue_text.h"
#include "game/interaction/inspect_frame.h"
#include "game/interaction/speech_line_rules.h"
#include "game/shell/root/game_root.h"
#include "game/text/item_texts.h"

namespace {

namespace fs = std::filesystem;

std::optional<double> voiceSeconds(const std::string& path) {
    const fs::path file = fs::path(VIMBLE_ASSETS) / path;
    if (!fs::exists(file)) return std::nullopt;
    return headless::oggFileDurationSeconds(file);
}

// A voice fits its line when it lasts 0.5-12 s and within a factor of 2.5 of the reading time that the
// speech frame gives a line without a voice: a line then lasts about as long with its voice as without.
void expectFits(const std::string& path, std::string_view text, const std::string& what) {
    const auto seconds = voiceSeconds(path);
    ASSERT_TRUE(seconds) << what << ": " << path << " is missing or cannot be read";
    const double reading = game::SilentLineTiming{}.secondsFor(game::codePointLength(text));
    EXPECT_GE(*seconds, 0.5) << what << ": " << path;
    EXPECT_LE(*seconds, 12.0) << what << ": " << path;
    EXPECT_LE(*seconds, reading * 2.5) << what << ": " << path << " for \"" << text << "\"";
    EXPECT_GE(*seconds, reading / 2.5) << what << ": " << path << " for \"" << text << "\"";
}

// The rows that hold no line of the story say so in English.
bool isPlaceholder(int row) {
    const std::string_view text = game::kDialogueTextEnglish[static_cast<std::size_t>(row)];
    return row == 0 || text == "FREE";
}

TEST(VoiceFiles, EverySpokenRowHasAVoiceThatFitsItsLine) {
    std::set<int> placeholders;
    for (int row = 0; row < game::kDialogueRowCount; ++row) {
        if (isPlaceholder(row)) {
            placeholders.insert(row);
            continue;
        }
        // A row that borrows a recording speaks the same words, so the borrowed one fits it too.
        expectFits(game::voicePathForRow(row), game::kDialogueTextEnglish[static_cast<std::size_t>(row)],
                   "row " + std::to_string(row));
    }
    EXPECT_EQ(placeholders, (std::set<int>{0, 89, 108, 119, 327, 403}));
}

TEST(VoiceFiles, EveryItemDescriptionAndTheIntroHaveTheirVoice) {
    for (std::size_t entry = 0; entry < game::kItemCount; ++entry) {
        const game::InspectText& said = game::kInspectEnglish[entry];
        const std::string_view words =
            said.dialogueRow >= 0 ? game::kDialogueTextEnglish[static_cast<std::size_t>(said.dialogueRow)]
                                  : said.words;
        expectFits(game::inspectVoicePath(static_cast<int>(entry)), words,
                   "item " + std::to_string(entry + 54));
    }
    const auto intro = voiceSeconds(std::string(game::GameRoot::kIntroSoundPath));
    ASSERT_TRUE(intro);
    EXPECT_GT(*intro, 1.0);
    // The intro's animation takes the hero to the bedroom 4.8 s after it starts the voice.
    EXPECT_LT(*intro, 4.8);
}

}  // namespace
