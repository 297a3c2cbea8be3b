/*
 * Feeds made-up runs of frames and taps to a FrameOrder and compares the first fault it reports
 * with an expected sentence. A table holds the runs; firstFault plays one run through a fresh
 * FrameOrder, turning frames into named marks and taps into playerTapped, and stops at the first
 * complaint. Time is counted from the frames, so the seconds in an expected fault follow from the
 * frame's place in the run. A second test looks at the counters instead of the messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/frame_order.h"

using engine::FrameMarks;
using engine::FrameOrder;

namespace {

// One step of a run: a frame with the room, the lock and the line on screen (and the story's
// record where it matters), or a tap of the player's.
struct Step {
    std::string room;
    bool locked = true;
    std::string line;
    std::string story;
    bool tap = false;
};

Step frame(std::string room, bool locked = true, std::string line = {}, std::string story = {}) {
    // The values are matched to Step's fields by position, so a field added or moved in Step has
    // to be followed here and in tap().
    return {std::move(room), locked, std::move(line), std::move(story), false};
}

Step tap() {
    return {{}, true, {}, {}, true};
}

struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string fault;  // the first fault the run reports, empty when every frame is in order
};

// Each call builds its own FrameOrder, so no history leaks from one case into the next.
std::string firstFault(const std::vector<Step>& steps) {
    FrameOrder order;
    double seconds = 0.0;
    std::string last = "locked";
    for (const Step& s : steps) {
        // A tap takes no time and is not a frame: it changes what may come back later, but not the
        // seconds of the frames after it.
        if (s.tap) {
            order.playerTapped();
            continue;
        }
        // Every frame sends the four marks, blank ones too. The table relies on a blank line
        // between two showings of "188" being no step back.
        const FrameMarks marks{{"room", s.room},
                               {FrameOrder::kLockMark, s.locked ? "true" : "false"},
                               {FrameOrder::kLineMark, s.line},
                               {"story", s.story}};
        // Added before the frame is seen, so the first frame is at 0.50 s and the third at 1.50 s,
        // the time in most of the expected faults.
        seconds += 0.5;
        if (std::string fault = order.see(seconds, marks); !fault.empty()) return fault;
    }
    return {};
}

TEST(FrameOrder, AStepBackIsCaughtUnlessThePlayerMadeIt) {
    // Rooms are compared as whole strings: "Pub #1" and "Pub #3" are different values, so that run
    // never returns to an earlier one.
    const std::vector<Case> cases{
        {"a cut-scene's lines, one after the other, with the pauses between",
         {frame("Bedroom", true, "184"), frame("Bedroom", true, ""), frame("Bedroom", true, "185"),
          frame("Tutorial", true, "")},
         ""},
        {"a line hidden a moment and shown again is no step back",
         {frame("Bedroom", true, "188"), frame("Bedroom", true, ""), frame("Bedroom", true, "188")},
         ""},
        {"the next room's picture, then the line before it again",
         {frame("Bedroom", true, "188"), frame("Tutorial", true, ""), frame("Bedroom", true, "188")},
         "room went back from Tutorial to Bedroom at 1.50 s"},
        {"a tap that skips a line does not let the room come back",
         {frame("Bedroom", true, "188"), tap(), frame("Tutorial", true, ""), tap(),
          frame("Bedroom", true, "")},
         "room went back from Tutorial to Bedroom at 1.50 s"},
        {"a line heard again with no tap between",
         {frame("Dungeon", true, "205"), frame("Dungeon", true, "206"), frame("Dungeon", true, "205")},
         "line went back from 206 to 205 at 1.50 s"},
        {"a topic asked twice brings its line again",
         {frame("Bedroom", true, "150"), frame("Bedroom", true, "151"), tap(), frame("Bedroom", true, "150")},
         ""},
        {"a second talk, begun with the last line of the first still the last one shown",
         {frame("Shop", true, "93"), frame("Shop", true, "94"), frame("Shop", false, ""), tap(),
          frame("Shop", true, "93"), frame("Shop", true, "94")},
         ""},
        {"a room the scene sends the hero back to is a new entry of it",
         {frame("Pub #1", true), frame("Theater #2", true, "338"), frame("Pub #3", true)},
         ""},
        {"the passage open, then shut while the statue speaks",
         {frame("Hallway", true, "97", "1"), frame("Hallway", true, "98", "10"),
          frame("Hallway", true, "99", "1")},
         "story went back from 10 to 1 at 1.50 s"},
        {"a walk back to a room the player left, started by a tap in free play",
         {frame("Hallway", false), tap(), frame("Hallway", true), frame("Bedroom", false), tap(),
          frame("Hallway", true)},
         ""},
        {"free play with no tap does not clear what the scene left",
         {frame("Dungeon", true, "205"), frame("Dungeon", true, "206"), frame("Dungeon", false, ""),
          frame("Dungeon", true, "205")},
         "line went back from 206 to 205 at 2.00 s"},
        {"the ambush again after the free play it ended in",
         {frame("Dungeon", true, "205", "0"), frame("Dungeon", false, "", "1"),
          frame("Dungeon", true, "205", "0")},
         "story went back from 1 to 0 at 1.50 s"},
        {"a whole record gone back is named, not shown",
         {frame("Hallway", true, "", std::string(40, '1')), frame("Hallway", true, "", std::string(40, '2')),
          frame("Hallway", true, "", std::string(40, '1'))},
         "story went back to what it showed before at 1.50 s"},
    };
    for (const Case& c : cases) EXPECT_EQ(firstFault(c.steps), c.fault) << c.what;
}

TEST(FrameOrder, CountsTheFramesOutOfOrder) {
    FrameOrder order;
    // The third and fourth frames go back to a room already shown and count as two; the fifth
    // repeats the room before it and adds nothing. Counting goes on after a fault.
    for (const char* room : {"A", "B", "A", "B", "B"}) order.see(0.0, {{"room", room}});
    EXPECT_EQ(order.framesSeen(), 5);
    EXPECT_EQ(order.framesOutOfOrder(), 2);
}

}  // namespace
