#include "game/dialogue/dialogue_staging.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using game::DialogueStaging;
using game::kDialogueStaging;
using game::kNoNextAction;

namespace {

using Histogram = std::map<int, int>;

template <typename Field>
Histogram countBy(Field field) {
    Histogram counts;
    for (const DialogueStaging& row : kDialogueStaging) ++counts[row.*field];
    return counts;
}

// The last row the speech frame shows when a run is started at `row`.
int runEndFrom(int row) {
    while (kDialogueStaging[row].linesLeft > 1) ++row;
    return row;
}

// The table read from row 0 upward, cut into runs as {first row, last row}.
std::vector<std::pair<int, int>> allRuns() {
    std::vector<std::pair<int, int>> runs;
    for (int row = 0; row < game::kDialogueRowCount; ++row) {
        const int end = runEndFrom(row);
        runs.emplace_back(row, end);
        row = end;
    }
    return runs;
}

}  // namespace

TEST(DialogueStaging, EveryFieldStaysInItsRange) {
    for (int row = 0; row < game::kDialogueRowCount; ++row) {
        const DialogueStaging& s = kDialogueStaging[row];
        SCOPED_TRACE(row);
        EXPECT_GE(s.speaker, 0);
        EXPECT_LE(s.speaker, 6);
        EXPECT_TRUE(s.gesture <= 3 || (s.gesture >= 6 && s.gesture <= 8)) << s.gesture;
        EXPECT_GE(s.side, 0);
        EXPECT_LE(s.side, 2);
        EXPECT_GE(s.delay, 0);
        EXPECT_LE(s.delay, 10);
        EXPECT_GE(s.linesLeft, 1);
        EXPECT_LE(s.linesLeft, 9);
        EXPECT_TRUE(s.nextAction == kNoNextAction || (s.nextAction >= 4001 && s.nextAction <= 4025));
    }
}

TEST(DialogueStaging, SpeakersDelaysAndLinesLeftMatchTheirCounts) {
    EXPECT_EQ(countBy(&DialogueStaging::speaker),
              (Histogram{{0, 295}, {1, 73}, {2, 50}, {3, 28}, {4, 5}, {5, 2}, {6, 1}}));
    EXPECT_EQ(
        countBy(&DialogueStaging::delay),
        (Histogram{{0, 368}, {1, 58}, {2, 17}, {3, 3}, {4, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {10, 1}}));
    EXPECT_EQ(countBy(&DialogueStaging::linesLeft),
              (Histogram{{1, 310}, {2, 94}, {3, 23}, {4, 10}, {5, 8}, {6, 5}, {7, 2}, {8, 1}, {9, 1}}));
}

TEST(DialogueStaging, GesturesStandOnlyOnHeroRows) {
    EXPECT_EQ(countBy(&DialogueStaging::gesture),
              (Histogram{{0, 372}, {1, 18}, {2, 16}, {3, 19}, {6, 8}, {7, 10}, {8, 11}}));
    for (int row = 0; row < game::kDialogueRowCount; ++row)
        if (kDialogueStaging[row].gesture != 0) {
            EXPECT_EQ(kDialogueStaging[row].speaker, 0) << row;
        }
}

TEST(DialogueStaging, SideHintsStandOnFourRowsOnly) {
    std::map<int, int> sides;
    for (int row = 0; row < game::kDialogueRowCount; ++row)
        if (kDialogueStaging[row].side != 0) sides[row] = kDialogueStaging[row].side;
    EXPECT_EQ(sides, (std::map<int, int>{{33, 1}, {35, 1}, {72, 2}, {209, 2}}));
}

TEST(DialogueStaging, NextActionCodesMatchTheirCounts) {
    Histogram codes = countBy(&DialogueStaging::nextAction);
    EXPECT_EQ(codes[kNoNextAction], 320);
    codes.erase(kNoNextAction);
    EXPECT_EQ(codes, (Histogram{{4001, 4},  {4002, 6},  {4003, 10}, {4004, 7}, {4005, 14}, {4006, 10},
                                {4007, 11}, {4008, 12}, {4009, 7},  {4010, 8}, {4011, 5},  {4012, 6},
                                {4013, 6},  {4014, 5},  {4015, 6},  {4016, 3}, {4017, 3},  {4018, 1},
                                {4019, 2},  {4020, 2},  {4021, 3},  {4022, 1}, {4023, 1},  {4025, 1}}));
}

TEST(DialogueStaging, RowsFallIntoRunsOfTheKnownLengths) {
    const auto runs = allRuns();
    Histogram byLength;
    int endingInCode = 0;
    for (const auto& [first, last] : runs) {
        ++byLength[last - first + 1];
        if (kDialogueStaging[last].nextAction != kNoNextAction) ++endingInCode;
    }
    EXPECT_EQ(runs.size(), 310u);
    EXPECT_EQ(byLength, (Histogram{{1, 215}, {2, 72}, {3, 13}, {4, 3}, {5, 2}, {6, 3}, {7, 1}, {9, 1}}));
    EXPECT_EQ(endingInCode, 134);
    EXPECT_EQ(runs.size() - endingInCode, 176u);

    std::vector<std::pair<int, int>> longest;
    for (const auto& run : runs)
        if (run.second - run.first + 1 >= 7) longest.push_back(run);
    EXPECT_EQ(longest, (std::vector<std::pair<int, int>>{{97, 103}, {265, 273}}));
}

TEST(DialogueStaging, LinesLeftCountDownInEveryRunButTheMuseumQuarrel) {
    for (const auto& [first, last] : allRuns()) {
        if (first == 294) continue;
        for (int row = first; row <= last; ++row) {
            EXPECT_EQ(kDialogueStaging[row].linesLeft, last - row + 1) << row;
        }
    }
    // 294-297 counts 5, 4, 3, 1: still four lines, and the last one hands 4006 to the museum.
    EXPECT_EQ(runEndFrom(294), 297);
    EXPECT_EQ(kDialogueStaging[294].linesLeft, 5);
    EXPECT_EQ(kDialogueStaging[295].linesLeft, 4);
    EXPECT_EQ(kDialogueStaging[296].linesLeft, 3);
    EXPECT_EQ(kDialogueStaging[297].linesLeft, 1);
    EXPECT_EQ(kDialogueStaging[297].nextAction, 4006);
}

TEST(DialogueStaging, NextActionStandsOnlyOnTheLastLineOfARun) {
    for (int row = 0; row < game::kDialogueRowCount; ++row)
        if (kDialogueStaging[row].linesLeft > 1) {
            EXPECT_EQ(kDialogueStaging[row].nextAction, kNoNextAction) << row;
        }
    // The table's last row ends its run, so no run reaches past the table.
    EXPECT_EQ(kDialogueStaging[453].linesLeft, 1);
}

TEST(DialogueStaging, RunsStartedInsideEndWhereTheRunEnds) {
    EXPECT_EQ(runEndFrom(92), 94);
    EXPECT_EQ(runEndFrom(93), 94);    // the city shop starts on the second line
    EXPECT_EQ(runEndFrom(305), 306);  // the letter row goes on to the postmaster, whatever text it shows
}

TEST(DialogueStaging, PlaceholderAndStockRefusalsAreSingleHeroLines) {
    for (int row = 0; row <= 10; ++row) {
        const DialogueStaging& s = kDialogueStaging[row];
        SCOPED_TRACE(row);
        EXPECT_EQ(s.speaker, 0);
        EXPECT_EQ(s.gesture, 0);
        EXPECT_EQ(s.side, 0);
        EXPECT_EQ(s.delay, 0);
        EXPECT_EQ(s.linesLeft, 1);
        EXPECT_EQ(s.nextAction, kNoNextAction);
    }
}

TEST(DialogueStaging, RowsThatComponentsStartThemselvesKeepTheirShape) {
    struct Case {
        int first;
        int last;
        int lastSpeaker;
        int nextAction;
    };
    const Case cases[] = {
        {200, 200, 0, kNoNextAction},  // the wrong sarcophagus
        {281, 281, 1, kNoNextAction},  // the leader interrupts the lockbox
        {292, 292, 0, 4008},           // the lockbox is opened
        // The opened sarcophagus ends in 4012, which is how the museum gives the necklace; ending in
        // free play would leave the story without it.
        {350, 351, 0, 4012},
        {425, 427, 0, kNoNextAction},  // opening line of the boss fight
        {428, 429, 1, 4005},           // first visit of the monster
        {444, 444, 0, 4006},           // before the first attack
        {445, 446, 1, 4005},           // later visit of the monster
        {447, 449, 0, 4007},           // the grail is caught
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(runEndFrom(c.first), c.last);
        EXPECT_TRUE(c.first == 0 || kDialogueStaging[c.first - 1].linesLeft == 1) << "starts a run";
        EXPECT_EQ(kDialogueStaging[c.last].speaker, c.lastSpeaker);
        EXPECT_EQ(kDialogueStaging[c.last].nextAction, c.nextAction);
    }
}

TEST(DialogueStaging, ZaraStayingInTheBowlHandsNoActionToTheTutorial) {
    // One staging table serves every language, so no language may hand 4013 (the stake) here.
    EXPECT_EQ(kDialogueStaging[50].linesLeft, 1);
    EXPECT_EQ(kDialogueStaging[50].nextAction, kNoNextAction);
}

namespace {

// The staging file of the test data: one line a row, "row speaker gesture side delay lines-left next".
std::vector<DialogueStaging> stagingFromFile() {
    std::ifstream file(VIMBLE_TEST_DATA "/dialogue/staging.txt");
    std::vector<DialogueStaging> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        int row = 0;
        std::string next;
        DialogueStaging s{};
        fields >> row >> s.speaker >> s.gesture >> s.side >> s.delay >> s.linesLeft >> next;
        EXPECT_EQ(row, static_cast<int>(rows.size())) << "the file lists every row once, in order: " << line;
        s.nextAction = next == "-" ? kNoNextAction : std::stoi(next);
        rows.push_back(s);
    }
    return rows;
}

std::string describe(const DialogueStaging& s) {
    std::ostringstream text;
    text << "speaker " << s.speaker << ", gesture " << s.gesture << ", side " << s.side << ", delay "
         << s.delay << ", lines left " << s.linesLeft << ", next action " << s.nextAction;
    return text.str();
}

}  // namespace

TEST(DialogueStaging, EveryRowHasTheStagingOfItsLine) {
    // Row by row and field by field, so that two rows swapped, or one row moved, shows at once.
    const std::vector<DialogueStaging> expected = stagingFromFile();
    ASSERT_EQ(expected.size(), kDialogueStaging.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(describe(kDialogueStaging[row]), describe(expected[row])) << "row " << row;
    }
}
