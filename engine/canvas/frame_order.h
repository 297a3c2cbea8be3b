#pragma once
// Watches the frames a game shows for a step back in its story: a picture the scene has already left
// (the next room's picture, then the line before it again; an open passage, then shut while it speaks,
// then open). Each frame is told by named marks (the room, the line on screen, the story's numbers);
// a mark that returns to a value it has left is a frame out of order.
//
// Only the player may send the story back: a tap in free play starts a new step of play (a room
// walked back to, a talk begun again), and any tap may call up a line already heard (a topic asked
// twice). Taps while a cut-scene holds the lock only skip it on, so they leave every other mark watched.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct FrameMark {
    std::string name;
    std::string value;  // empty: the frame shows nothing of that kind (no line on screen)
};
using FrameMarks = std::vector<FrameMark>;

class FrameOrder {
  public:
    // The marks that tell whether the player is in free play, and which line is on screen.
    static constexpr const char* kLockMark = "locked";
    static constexpr const char* kLineMark = "line";

    // One frame's marks; the step back it shows ("line went back from 188 to 186 at 12.3 s"), or empty.
    std::string see(double seconds, const FrameMarks& marks);
    // A tap or a press of the player's.
    void playerTapped();
    // The game was changed by hand (a test jumped to a room, set a number): nothing before counts.
    void forget() { marks_.clear(); }

    int framesSeen() const { return frames_; }
    int framesOutOfOrder() const { return outOfOrder_; }

  private:
    struct Watched {
        std::string value;
        std::set<std::string> left;  // the values it showed before, and has moved on from
    };
    std::map<std::string, Watched> marks_;
    bool freePlay_ = false;
    int frames_ = 0;
    int outOfOrder_ = 0;
};

}  // namespace engine
