/*
 * Gathers what a room needs of its scene and checks the list against the room's node tree, turning
 * each miss into a line of text. The chained adders only append to the lists; nothing is looked up
 * until sceneProblems walks them. It goes kind by kind, so its lines follow that fixed order and
 * not the order of the adder calls. A miss doesn't end the walk, so one pass names them all.
 */
#include "game/rooms/kit/scene_needs.h"

#include <algorithm>
#include <utility>

#include "engine/core/animation.h"
#include "engine/core/node.h"
#include "engine/core/timer.h"
#include "game/interaction/hotspot.h"

namespace game {

namespace {

// The method names an animation's method tracks call, in the order of their times.
std::vector<std::string> callsInOrder(const engine::Animation& animation) {
    // Tracks are read one after another, so calls from different tracks interleave properly only
    // after the sort; each name keeps its time until then.
    std::vector<std::pair<double, std::string>> calls;
    for (const engine::AnimationTrack& track : animation.tracks)
        if (track.kind == engine::AnimationTrack::Kind::Method)
            for (const engine::MethodKey& key : track.calls) calls.emplace_back(key.time, key.method);
    // Only times are compared, and a stable sort leaves calls of equal time in track order: a at
    // 0.5 and c at 2.0 on one track, b at 0.5 on the next, give a, b, c.
    std::stable_sort(calls.begin(), calls.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& [time, method] : calls) names.push_back(std::move(method));
    return names;
}

// Whether `wanted` appear within `calls` in this order (other calls may stand between them).
bool callsFollowEachOther(const std::vector<std::string>& calls, const std::vector<std::string>& wanted) {
    // Index of the wanted call still awaited. With a, b wanted, the calls a, x, b take it to 1, 1,
    // 2 and pass; b, a leave it at 1 and fail. An empty wanted list passes at once.
    std::size_t next = 0;
    for (const std::string& call : calls)
        if (next < wanted.size() && call == wanted[next]) ++next;
    return next == wanted.size();
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

void checkAnimation(const engine::Node& room, const SceneNeeds::Played& need,
                    std::vector<std::string>& problems) {
    const auto* player = room.getNodeAs<engine::AnimationPlayer>(need.player);
    // A missing player leaves this null too, so both cases share the message below.
    const engine::Animation* animation = player ? player->animation(need.animation) : nullptr;
    const std::string what = need.player + " " + need.animation;
    if (!animation) {
        problems.push_back("the scene lacks " + what);
        return;
    }
    // No return here: a looping animation can also be reported for its calls.
    if (need.mustEnd && animation->loop) problems.push_back(what + " loops, so it never ends");
    if (callsFollowEachOther(callsInOrder(*animation), need.calls)) return;
    // An empty list has already passed above, so front() has an element.
    if (need.calls.size() == 1)
        problems.push_back(what + " never calls " + need.calls.front());
    else
        problems.push_back(what + " does not call " + joined(need.calls) + " in this order");
}

}  // namespace

SceneNeeds& SceneNeeds::plays(std::string playerPath, std::string animation, std::vector<std::string> calls) {
    animations.push_back({std::move(playerPath), std::move(animation), std::move(calls), false});
    return *this;
}

SceneNeeds& SceneNeeds::waitsOn(std::string playerPath, std::string animation,
                                std::vector<std::string> calls) {
    // The true sets mustEnd, the only difference from plays().
    animations.push_back({std::move(playerPath), std::move(animation), std::move(calls), true});
    return *this;
}

SceneNeeds& SceneNeeds::player(std::string path) {
    players.push_back(std::move(path));
    return *this;
}

SceneNeeds& SceneNeeds::timer(std::string path) {
    timers.push_back(std::move(path));
    return *this;
}

SceneNeeds& SceneNeeds::marker(std::string name) {
    markers.push_back(std::move(name));
    return *this;
}

SceneNeeds& SceneNeeds::hotspot(std::string name) {
    hotspots.push_back(std::move(name));
    return *this;
}

SceneNeeds& SceneNeeds::node(std::string path) {
    nodes.push_back(std::move(path));
    return *this;
}

SceneNeeds& SceneNeeds::sound(std::string file) {
    sounds.push_back(std::move(file));
    return *this;
}

std::vector<std::string> sceneProblems(const engine::Node& room, const SceneNeeds& needs,
                                       const std::function<bool(const std::string&)>& soundExists) {
    std::vector<std::string> problems;
    for (const std::string& path : needs.players)
        if (!room.getNodeAs<engine::AnimationPlayer>(path))
            problems.push_back("the scene lacks the player " + path);
    // Each entry looks up its own player, so that player needs no separate player() entry; listed
    // in both and absent, it gives two lines.
    for (const SceneNeeds::Played& need : needs.animations) checkAnimation(room, need, problems);
    for (const std::string& path : needs.timers) {
        const auto* timer = room.getNodeAs<engine::Timer>(path);
        if (!timer)
            problems.push_back("the scene lacks the timer " + path);
        else if (!(timer->waitTime() > 0.0))
            problems.push_back("the timer " + path + " needs a positive wait");
    }
    for (const std::string& name : needs.markers)
        if (!room.getNode("positions/" + name))
            problems.push_back("the scene lacks the marker positions/" + name);
    for (const std::string& name : needs.hotspots)
        if (!room.getNodeAs<HotspotBase>(name)) problems.push_back("the scene lacks the hotspot " + name);
    for (const std::string& path : needs.nodes)
        if (!room.getNode(path)) problems.push_back("the scene lacks " + path);
    // Without a soundExists function the sounds go unchecked; calling an empty std::function would
    // throw.
    if (soundExists)
        for (const std::string& file : needs.sounds)
            if (!soundExists(file)) problems.push_back("the sound " + file + " is missing");
    return problems;
}

}  // namespace game
