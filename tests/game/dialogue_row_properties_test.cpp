/*
 * Checks the per-row dialogue tables together with the functions that look rows up in them: which
 * rows cannot be skipped, whose voice a row plays, and which effects it sets off. Whole-table
 * loops guard order and uniqueness, while literal rows pin sample results. The last two tests tie
 * special rows to the staging table, where a linesLeft of 1 ends a run.
 */
#include "game/dialogue/dialogue_row_properties.h"
#include "game/dialogue/dialogue_staging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using game::DialogueRowEffectKind;
using game::DialogueVoice;
using game::DialogueVoiceKind;
using game::kDialogueStaging;

TEST(DialogueRowProperties, UnskippableRowsAreSortedDistinctRows) {
    const auto& rows = game::kUnskippableDialogueRows;
    EXPECT_TRUE(std::ranges::is_sorted(rows));
    // Sorting alone lets equal neighbours pass; the set drops repeats, so equal sizes rule them
    // out.
    EXPECT_EQ(std::set<int>(rows.begin(), rows.end()).size(), rows.size());
    EXPECT_TRUE(game::isUnskippableDialogueRow(13));
    EXPECT_TRUE(game::isUnskippableDialogueRow(453));
    EXPECT_FALSE(game::isUnskippableDialogueRow(12));
    EXPECT_FALSE(game::isUnskippableDialogueRow(0));
}

TEST(DialogueRowProperties, EachRowHasOneVoice) {
    // Shared by both loops, so a row listed as both borrowed and inspect fails its second insert.
    std::set<int> remapped;
    for (const auto& v : game::kBorrowedDialogueVoices) {
        EXPECT_TRUE(remapped.insert(v.row).second) << v.row;
        EXPECT_GT(v.voiceRow, 10);
        EXPECT_LT(v.voiceRow, game::kDialogueRowCount);
        EXPECT_NE(v.voiceRow, v.row);
    }
    for (const auto& v : game::kInspectDialogueVoices) EXPECT_TRUE(remapped.insert(v.row).second) << v.row;

    EXPECT_EQ(game::voiceForDialogueRow(12), (DialogueVoice{DialogueVoiceKind::Dialogue, 12}));
    EXPECT_EQ(game::voiceForDialogueRow(50), (DialogueVoice{DialogueVoiceKind::Dialogue, 13}));
    EXPECT_EQ(game::voiceForDialogueRow(446), (DialogueVoice{DialogueVoiceKind::Dialogue, 426}));
    EXPECT_EQ(game::voiceForDialogueRow(54), (DialogueVoice{DialogueVoiceKind::Inspect, 11}));
    EXPECT_EQ(game::voiceForDialogueRow(413), (DialogueVoice{DialogueVoiceKind::Inspect, 7}));
}

TEST(DialogueRowProperties, EffectsAreFoundByRowInTheirOrder) {
    // Equal neighbours are allowed here, since one row may carry several effects, as 306 does
    // below.
    EXPECT_TRUE(std::ranges::is_sorted(game::kDialogueRowEffects, {}, &game::DialogueRowEffect::row));
    EXPECT_TRUE(game::effectsForDialogueRow(12).empty());

    const auto docks = game::effectsForDialogueRow(306);
    // Stops the test before the indexing below could read past a shorter result.
    ASSERT_EQ(docks.size(), 2u);
    EXPECT_EQ(docks[0].kind, DialogueRowEffectKind::HeroIdle);
    EXPECT_EQ(docks[0].name, "IdleSideFront");
    EXPECT_EQ(docks[1].kind, DialogueRowEffectKind::CallRoom);
    EXPECT_EQ(docks[1].name, "dogGrowl");

    const auto cat = game::effectsForDialogueRow(47);
    ASSERT_EQ(cat.size(), 1u);
    EXPECT_EQ(cat[0].kind, DialogueRowEffectKind::SetRootState);
    EXPECT_EQ(cat[0].name, "BG_CastleStudy_cat");
    EXPECT_EQ(cat[0].value, 1);
}

TEST(DialogueRowProperties, DrumStingRowsEndTheirRuns) {
    for (int row : game::kDrumStingRows) {
        EXPECT_TRUE(game::endsWithDrumSting(row));
        EXPECT_EQ(kDialogueStaging[row].linesLeft, 1) << row;
    }
    EXPECT_FALSE(game::endsWithDrumSting(420));
}

TEST(DialogueRowProperties, LetterStandInKeepsTheLetterRowsRun) {
    // The stand-in lends only text and voice; the letter row's own staging still leads on to row 306.
    EXPECT_GT(kDialogueStaging[game::kLetterRowBeforeMuseum].linesLeft, 1);
    EXPECT_EQ(kDialogueStaging[game::kLetterRowStandIn].linesLeft, 1);
}
