/*
 * Replays each draw entry into a renderer that paints nothing and records a hash of the calls (the
 * look), the box they reach and the largest opaque picture among them. DamageTracker compares
 * these between frames, so whatever alters the pixels has to change the look or the box, and the
 * box has to be large enough. One recorder serves the whole list, so each entry needs start before
 * it and result after it.
 */
#include "engine/canvas/draw_footprint.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/canvas/renderer.h"
#include "engine/canvas/text_measurer.h"
#include "engine/core/utf8.h"

namespace engine {

namespace {

// Window pixels added around every box: linear filtering and antialiased edges reach a little out.
constexpr double kMarginPixels = 2.0;

// Each kind of draw mixes its own number first, so that equal arguments to different calls do not
// give the same look. A new draw call needs an unused number.
class FootprintRecorder final : public Renderer {
  public:
    FootprintRecorder(const TextMeasurer* text, Vec2 outputSize, Renderer* target)
        : text_(text), size_(outputSize), target_(target) {}

    void start() {
        any_ = false;
        lo_ = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        // An inverted, infinite box: the first point added becomes both its corners.
        hi_ = -lo_;
        hash_ = kOffset;
        cover_ = {};
    }
    DrawFootprint result() const {
        DrawFootprint f;
        f.look = hash_;
        if (!any_ || !std::isfinite(lo_.x) || !std::isfinite(hi_.x)) return f;
        f.drawn = true;
        // Rounds outwards after the margin: a span from 10.3 to 20.6 becomes 8 to 23. The cover
        // gets no margin, since it promises opaque pixels and must not claim more than were
        // painted.
        const Vec2 a{std::floor(lo_.x - kMarginPixels), std::floor(lo_.y - kMarginPixels)};
        const Vec2 b{std::ceil(hi_.x + kMarginPixels), std::ceil(hi_.y + kMarginPixels)};
        f.bounds = {a, b - a};
        f.cover = cover_;
        return f;
    }

    Vec2 outputSize() const override { return size_; }
    void setRasterScale(double) override {}
    void beginFrame() override {}
    void endFrame() override {}

    void drawImage(const std::string& path, const Rect& source, const Transform2D& toWindow, Color modulate,
                   ImageStyle style) override {
        // The cover is asked for before the branch below can return. A tint with alpha under 1
        // lets the background through, so it is not asked about; of several covers the largest by
        // area stays.
        if (target_ && modulate.a >= 1.0 && style == ImageStyle::Normal)
            if (const auto cover = target_->opaqueCover(path, source, toWindow, modulate, style);
                cover && cover->size.x * cover->size.y > cover_.size.x * cover_.size.y)
                cover_ = *cover;
        // Where the target snaps the picture to whole pixels, only those pixels count.
        if (const auto placed =
                target_ ? target_->placedPicture(path, source, toWindow, modulate, style) : std::nullopt) {
            mix(8);
            mix(placed->look);
            add(placed->pixels.position);
            add(placed->pixels.end());
            return;
        }
        mix(1);
        mix(path);
        mix(source);
        mix(toWindow);
        mix(modulate);
        mix(static_cast<std::uint64_t>(style));
        box(source, toWindow);
    }
    void drawPixels(const PixelFrame& frame, const Transform2D& toWindow, Color modulate) override {
        mix(2);
        // The pixels themselves are not hashed. The frame's address and serial stand for them, so
        // new content in the same frame shows up only through a new serial.
        mix(reinterpret_cast<std::uintptr_t>(&frame));
        mix(frame.serial);
        mix(static_cast<std::uint64_t>(frame.width) << 32 | static_cast<std::uint32_t>(frame.height));
        mix(toWindow);
        mix(modulate);
        box({{0, 0}, {double(frame.width), double(frame.height)}}, toWindow);
    }
    void fillPolygon(std::span<const Vec2> points, Color color) override {
        mix(3);
        for (Vec2 p : points) mix(p), add(p);
        mix(color);
    }
    void drawPolyline(std::span<const Vec2> points, bool closed, double width, Color color) override {
        mix(closed ? 5 : 4);
        mix(width);
        mix(color);
        // The box grows by half the width on each side, 2 for a width of 4, and by at least half a
        // pixel for thin lines.
        const double half = std::max(0.5, width / 2.0);
        for (Vec2 p : points) mix(p), add(p - Vec2{half, half}), add(p + Vec2{half, half});
    }
    void drawText(std::string_view utf8, double fontSize, const Transform2D& toWindow, Color color) override {
        mix(6);
        mix(utf8);
        mix(fontSize);
        mix(toWindow);
        mix(color);
        // The backend renders at whole pixel sizes with hinting: its line can come out a little
        // wider or taller than the layout's measure, so the box is generous.
        double width = 0.0, height = fontSize * 1.5;
        if (text_) {
            width = text_->width(utf8, fontSize);
            height = std::max(height, text_->lineHeight(fontSize) * 1.25);
        } else {
            // Without a measurer each code point counts as one font size wide: five of them at
            // size 20 give 100.
            width = fontSize * static_cast<double>(codePointCount(utf8));
        }
        // At size 20 the pad is 5, so a measured width of 100 gives a box from -5 to 120.
        const double pad = fontSize * 0.25;
        box({{-pad, -pad}, {width * 1.15 + 2 * pad, height + 2 * pad}}, toWindow);
    }
    void fillRect(const Rect& rect, Color color) override {
        mix(7);
        mix(rect);
        mix(color);
        add(rect.position);
        add(rect.end());
    }

  private:
    static constexpr std::uint64_t kOffset = 1469598103934665603ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;

    // Takes the value byte by byte, lowest first. The result depends on the order of the calls as
    // well as on the values.
    void mix(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (v >> (8 * i)) & 0xff;
            hash_ *= kPrime;
        }
    }
    void mix(int v) { mix(static_cast<std::uint64_t>(v)); }
    // Hashes the exact bits, so 0.0 and -0.0 differ; that costs at most a needless redraw.
    void mix(double v) { mix(std::bit_cast<std::uint64_t>(v)); }
    void mix(Vec2 v) { mix(v.x), mix(v.y); }
    void mix(const Rect& r) { mix(r.position), mix(r.size); }
    void mix(Color c) { mix(c.r), mix(c.g), mix(c.b), mix(c.a); }
    void mix(const Transform2D& t) { mix(t.xAxis), mix(t.yAxis), mix(t.origin); }
    void mix(std::string_view s) {
        // The length goes in first, so the end of the text cannot be mistaken for the bytes mixed
        // after it.
        mix(static_cast<std::uint64_t>(s.size()));
        for (unsigned char ch : s) {
            hash_ ^= ch;
            hash_ *= kPrime;
        }
    }

    void add(Vec2 p) {
        any_ = true;
        lo_ = {std::min(lo_.x, p.x), std::min(lo_.y, p.y)};
        hi_ = {std::max(hi_.x, p.x), std::max(hi_.y, p.y)};
    }
    // Adds all four corners, because under a rotation or a flip any of them can be the outermost.
    void box(const Rect& r, const Transform2D& t) {
        add(t.apply(r.position));
        add(t.apply({r.end().x, r.position.y}));
        add(t.apply(r.end()));
        add(t.apply({r.position.x, r.end().y}));
    }

    // Borrowed pointers, here and in target_; either may be null, which gives estimated text
    // widths or no covers and no snapping.
    const TextMeasurer* text_;
    Vec2 size_;
    Renderer* target_;
    bool any_ = false;
    Vec2 lo_, hi_;
    std::uint64_t hash_ = kOffset;
    Rect cover_;  // the largest opaque picture drawn
};

}  // namespace

bool intersects(const Rect& a, const Rect& b) {
    return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
           b.position.y < a.end().y;
}

std::vector<DrawFootprint> footprintsOf(const std::vector<DrawEntry>& list, const Transform2D& toWindow,
                                        const ImageLibrary* images, const TextMeasurer* text, Vec2 outputSize,
                                        Vec2 worldShift, Renderer* target) {
    std::vector<DrawFootprint> out;
    out.reserve(list.size());
    FootprintRecorder recorder(text, outputSize, target);
    for (const DrawEntry& e : list) {
        recorder.start();
        drawEntry(e, recorder, toWindow, images);
        DrawFootprint f = recorder.result();
        f.inWorld = e.inWorld;
        // The shift comes after the recording, so it is not in the look: a world entry keeps its
        // look while the camera scrolls and only its box moves, which is how DamageTracker finds
        // it again. With a shift of {-3, 0} a box at x 8 lands at 5.
        if (e.inWorld) {
            f.bounds.position += worldShift;
            f.cover.position += worldShift;
        }
        // Entries that drew nothing are kept too, so the result has one footprint for each entry,
        // in list order.
        out.push_back(f);
    }
    return out;
}

}  // namespace engine
