#pragma once
// Parts of a step that end in either order (the hero's gesture and a knight's dip, a fish's meal and
// the hero's remark): `then` runs once, when the last of them is over, and learns which one that was.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class Join {
  public:
    using Then = std::function<void(std::string_view lastPart)>;

    // Starts waiting on the named parts; a join still running is dropped.
    void start(std::set<std::string, std::less<>> parts, Then then) {
        parts_ = std::move(parts);
        then_ = std::move(then);
    }
    // One part is over; a part that is not awaited (or is over already) changes nothing.
    void over(std::string_view part) {
        const auto waiting = parts_.find(part);
        if (waiting == parts_.end()) return;
        const std::string last(part);
        parts_.erase(waiting);
        if (!parts_.empty()) return;
        Then then = std::exchange(then_, nullptr);
        if (then) then(last);
    }
    bool running() const { return !parts_.empty(); }
    bool awaits(std::string_view part) const { return parts_.find(part) != parts_.end(); }

  private:
    std::set<std::string, std::less<>> parts_;
    Then then_;
};

}  // namespace game
