#include "engine/canvas/damage_tracker.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

// More rectangles than this cost more in repeated draws than the extra area of one box.
constexpr std::size_t kMostRects = 8;
// Above this share of the window a whole frame is as cheap and simpler.
constexpr double kWholeShare = 0.6;

bool sameTransform(const Transform2D& a, const Transform2D& b) {
    return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
}

// Besides the camera's offset, which scrolls.
bool sameSetting(const FrameSetting& a, const FrameSetting& b) {
    return a.view.scale == b.view.scale && a.view.offset == b.view.offset && a.outputSize == b.outputSize &&
           a.viewSize == b.viewSize && sameTransform(a.camera, b.camera);
}

double area(const Rect& r) {
    return r.size.x * r.size.y;
}

Rect unite(const Rect& a, const Rect& b) {
    const Vec2 lo{std::min(a.position.x, b.position.x), std::min(a.position.y, b.position.y)};
    const Vec2 hi{std::max(a.end().x, b.end().x), std::max(a.end().y, b.end().y)};
    return {lo, hi - lo};
}

Damage everything(Vec2 outputSize) {
    return {true, {Rect{{0, 0}, outputSize}}, {}, {}};
}

// The window pixels wholly inside the view: the part of the picture that scrolls. The rest are bars,
// or pixels the bars' edges share with the view.
Rect scrollingArea(const FrameSetting& s) {
    const Vec2 a = s.view.toWindow({0, 0}), b = s.view.toWindow(s.viewSize);
    const Vec2 lo{std::max(0.0, std::ceil(std::min(a.x, b.x))), std::max(0.0, std::ceil(std::min(a.y, b.y)))};
    const Vec2 hi{std::min(s.outputSize.x, std::floor(std::max(a.x, b.x))),
                  std::min(s.outputSize.y, std::floor(std::max(a.y, b.y)))};
    if (hi.x <= lo.x || hi.y <= lo.y) return {};
    return {lo, hi - lo};
}

// What a scroll leaves to draw anew: the strips of the area it uncovered, and every pixel outside the area.
std::vector<Rect> uncoveredBy(Vec2 scroll, const Rect& area, Vec2 outputSize) {
    std::vector<Rect> out;
    auto add = [&](double x, double y, double w, double h) {
        if (w > 0.0 && h > 0.0) out.push_back({{x, y}, {w, h}});
    };
    const Vec2 lo = area.position, hi = area.end();
    if (scroll.x > 0) add(lo.x, lo.y, scroll.x, area.size.y);
    if (scroll.x < 0) add(hi.x + scroll.x, lo.y, -scroll.x, area.size.y);
    // The rows uncovered, beside the columns already there.
    const double left = lo.x + std::max(scroll.x, 0.0), width = area.size.x - std::fabs(scroll.x);
    if (scroll.y > 0) add(left, lo.y, width, scroll.y);
    if (scroll.y < 0) add(left, hi.y + scroll.y, width, -scroll.y);
    add(0, 0, outputSize.x, lo.y);                      // above
    add(0, hi.y, outputSize.x, outputSize.y - hi.y);    // below
    add(0, lo.y, lo.x, area.size.y);                    // left
    add(hi.x, lo.y, outputSize.x - hi.x, area.size.y);  // right
    return out;
}

Rect moved(const Rect& r, Vec2 by) {
    return {r.position + by, r.size};
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.position.x <= inner.position.x && outer.position.y <= inner.position.y &&
           inner.end().x <= outer.end().x && inner.end().y <= outer.end().y;
}

// An entry unchanged since the last frame that paints `pixels` wholly opaque; `nowAt` and `wasAt` are
// its places in the two frames' orders.
struct Cover {
    std::size_t nowAt = 0, wasAt = 0;
    Rect pixels;
};

// A change drawn before an unchanged opaque picture, wholly inside it, shows in neither frame.
bool hiddenUnder(const std::vector<Cover>& covers, const Rect& box, bool now, std::size_t at,
                 Vec2 outputSize) {
    const Vec2 lo{std::max(0.0, box.position.x), std::max(0.0, box.position.y)};
    const Vec2 hi{std::min(outputSize.x, box.end().x), std::min(outputSize.y, box.end().y)};
    if (hi.x <= lo.x || hi.y <= lo.y) return false;  // off the window: the merge drops it
    const Rect shown{lo, hi - lo};
    for (const Cover& c : covers)
        if ((now ? c.nowAt : c.wasAt) > at && contains(c.pixels, shown)) return true;
    return false;
}

}  // namespace

Damage mergeDamage(std::vector<Rect> boxes, Vec2 outputSize) {
    const Rect window{{0, 0}, outputSize};
    std::vector<Rect> rects;
    for (const Rect& b : boxes) {
        if (!intersects(b, window)) continue;
        const Vec2 lo{std::max(0.0, std::floor(b.position.x)), std::max(0.0, std::floor(b.position.y))};
        const Vec2 hi{std::min(outputSize.x, std::ceil(b.end().x)),
                      std::min(outputSize.y, std::ceil(b.end().y))};
        rects.push_back({lo, hi - lo});
    }
    // Two rectangles become one when they overlap or when their union wastes little.
    for (bool merged = true; merged && rects.size() > 1;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const Rect u = unite(rects[i], rects[j]);
                if (intersects(rects[i], rects[j]) || area(u) <= (area(rects[i]) + area(rects[j])) * 1.25) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    if (rects.size() > kMostRects) {
        Rect all = rects.front();
        for (const Rect& r : rects) all = unite(all, r);
        rects = {all};
    }
    double covered = 0.0;
    for (const Rect& r : rects) covered += area(r);
    if (covered >= area(window) * kWholeShare) return everything(outputSize);
    return {false, std::move(rects), {}, {}};
}

Damage DamageTracker::update(const std::vector<DrawFootprint>& frame, const FrameSetting& setting) {
    const bool whole = !known_ || !sameSetting(setting, setting_);
    const Vec2 scroll = setting.cameraPixels - setting_.cameraPixels;
    std::vector<DrawFootprint> previous = std::move(last_);
    last_.clear();
    for (const DrawFootprint& f : frame)
        if (f.drawn) last_.push_back(f);
    setting_ = setting;
    known_ = true;
    if (whole) return everything(setting.outputSize);

    const bool scrolls = scroll != Vec2{};
    const Rect scrolling = scrollingArea(setting);
    // A scroll as large as the view keeps nothing of the picture.
    if (scrolls && (std::fabs(scroll.x) >= scrolling.size.x || std::fabs(scroll.y) >= scrolling.size.y))
        return everything(setting.outputSize);
    std::vector<Rect> boxes;

    // Match in drawing order: each entry takes the earliest unmatched old one with the same look and
    // box after the last match, so that matched entries keep their order. What stays unmatched is
    // damage. An entry that moved far forward in the order costs the entries it jumped over.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> oldByLook;
    for (std::size_t i = previous.size(); i-- > 0;) oldByLook[previous[i].look].push_back(i);
    std::vector<bool> oldMatched(previous.size(), false);
    // After a scroll the kept picture shows the old world entries moved with it; entries fixed to the
    // screen moved with it too, and are no longer where they belong.
    const auto stillShown = [&](const DrawFootprint& old, const DrawFootprint& now) {
        if (old.inWorld != now.inWorld || (scrolls && !now.inWorld)) return false;
        return moved(old.bounds, scroll) == now.bounds;
    };
    std::size_t next = 0;  // old entries before this can no longer match
    std::vector<Cover> covers;
    std::vector<std::size_t> changedNow;  // the entries of this frame not matched
    for (std::size_t k = 0; k < last_.size(); ++k) {
        const DrawFootprint& f = last_[k];
        bool matched = false;
        if (auto it = oldByLook.find(f.look); it != oldByLook.end()) {
            auto& candidates = it->second;  // latest first: the back is the earliest
            while (!candidates.empty() && candidates.back() < next) candidates.pop_back();
            if (!candidates.empty() && stillShown(previous[candidates.back()], f)) {
                next = candidates.back() + 1;
                oldMatched[candidates.back()] = true;
                if (f.cover.size.x > 0 && f.cover.size.y > 0)
                    covers.push_back({k, candidates.back(), f.cover});
                candidates.pop_back();
                matched = true;
            }
        }
        if (!matched) changedNow.push_back(k);
    }
    for (const std::size_t k : changedNow)
        if (!hiddenUnder(covers, last_[k].bounds, true, k, setting.outputSize))
            boxes.push_back(last_[k].bounds);
    for (std::size_t i = 0; i < previous.size(); ++i) {
        if (oldMatched[i]) continue;
        const Rect box = moved(previous[i].bounds, scroll);
        if (!hiddenUnder(covers, box, false, i, setting.outputSize)) boxes.push_back(box);
    }
    Damage damage = mergeDamage(std::move(boxes), setting.outputSize);
    if (!scrolls || damage.everything) return damage;
    // The uncovered strips and the bars stay apart from the boxes: thin and long, merged with them
    // they would make one box of most of the window.
    double covered = 0.0;
    for (const Rect& r : damage.rects) covered += area(r);
    for (const Rect& r : uncoveredBy(scroll, scrolling, setting.outputSize)) {
        damage.rects.push_back(r);
        covered += area(r);
    }
    if (covered >= area({{0, 0}, setting.outputSize}) * kWholeShare) return everything(setting.outputSize);
    damage.scroll = scroll;
    damage.scrollArea = scrolling;
    return damage;
}

}  // namespace engine
