/*
 * Draws a picture, or a region of it, with optional mirroring and outline. Sprite's setters store
 * state and mark the node dirty; draw() takes the destination from rect() and hands everything to
 * drawPicture(), which may call the painter several times. imageSizeFor() supplies the size when
 * no region is in use, and is a free function so that other nodes can share it.
 */
#include "engine/canvas/sprite.h"

#include "engine/canvas/painter.h"
#include "engine/core/scene_tree.h"
#include "engine/resources/image_library.h"

namespace engine {

namespace {
constexpr Vec2 kPlaceholderSize{64.0, 64.0};
}

// An empty path gives a default Vec2. A node outside a tree, a tree without an image library and
// an image the library has no size for all give the placeholder size, so layout still has
// something to work with.
Vec2 imageSizeFor(const Node& node, const std::string& path) {
    if (path.empty()) return {};
    SceneTree* tree = node.tree();
    ImageLibrary* images = tree ? tree->services().images : nullptr;
    if (!images) return kPlaceholderSize;
    return images->designSize(path).value_or(kPlaceholderSize);
}

void drawPicture(Painter& painter, const std::string& path, const Rect& dest, const Rect& source, bool flipH,
                 bool flipV, double outlineWidth) {
    if (path.empty()) return;
    if (outlineWidth > 0.0) {
        // The diagonals are scaled by about 1/sqrt(2), so all eight copies lie equally far out: a
        // width of 4 moves a diagonal copy by about 2.83 on each axis.
        static const Vec2 kDirections[] = {{1, 0},
                                           {-1, 0},
                                           {0, 1},
                                           {0, -1},
                                           {0.7071, 0.7071},
                                           {-0.7071, 0.7071},
                                           {0.7071, -0.7071},
                                           {-0.7071, -0.7071}};
        for (Vec2 d : kDirections) {
            Rect shifted = dest;
            shifted.position += d * outlineWidth;
            painter.image(path, shifted, source, flipH, flipV, ImageStyle::Silhouette);
        }
    }
    // Drawn last so that it covers the middle of the silhouettes, leaving only their rims in view.
    painter.image(path, dest, source, flipH, flipV);
}

const ClassInfo& Sprite::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Sprite, Node2D>("Sprite", [](ClassInfo& c) {
        c.property("texture", &Sprite::texture, &Sprite::setTexture);
        c.property("offset", &Sprite::offset, &Sprite::setOffset);
        c.property("centered", &Sprite::isCentered, &Sprite::setCentered);
        c.property("flip_h", &Sprite::flipH, &Sprite::setFlipH);
        c.property("flip_v", &Sprite::flipV, &Sprite::setFlipV);
        c.property("region_enabled", &Sprite::regionEnabled, &Sprite::setRegionEnabled);
        c.property("region_rect", &Sprite::regionRect, &Sprite::setRegionRect);
        c.property("outline_width", &Sprite::outlineWidth, &Sprite::setOutlineWidth);
    });
    return info;
}

void Sprite::setTexture(std::string path) {
    // Setting the same path again causes no redraw.
    if (path == texture_) return;
    texture_ = std::move(path);
    markDirty();
}
void Sprite::setOffset(Vec2 v) {
    offset_ = v;
    markDirty();
}
void Sprite::setCentered(bool v) {
    centered_ = v;
    markDirty();
}
void Sprite::setFlipH(bool v) {
    flipH_ = v;
    markDirty();
}
void Sprite::setFlipV(bool v) {
    flipV_ = v;
    markDirty();
}
void Sprite::setRegionEnabled(bool v) {
    regionEnabled_ = v;
    markDirty();
}
// The region is kept even while regions are switched off; rect() and draw() ignore it until then.
void Sprite::setRegion(Rect r) {
    region_ = r;
    markDirty();
}
VariantList Sprite::regionRect() const {
    return {region_.position.x, region_.position.y, region_.size.x, region_.size.y};
}
void Sprite::setRegionRect(VariantList r) {
    // A list of any other length is ignored and the old region stays.
    if (r.size() != 4) return;
    setRegion({{r[0].toReal(), r[1].toReal()}, {r[2].toReal(), r[3].toReal()}});
}
void Sprite::setOutlineWidth(double w) {
    // A negative width becomes 0, which drawPicture() takes as no outline.
    outlineWidth_ = w < 0 ? 0 : w;
    markDirty();
}

Vec2 Sprite::imageSize() const {
    return imageSizeFor(*this, texture_);
}

Rect Sprite::rect() const {
    // A region is drawn at its own size, not stretched to that of the full image.
    const Vec2 size = regionEnabled_ ? region_.size : imageSize();
    Vec2 topLeft = offset_;
    // Centring puts the middle of the picture on the offset: a 64 x 32 picture with offset (10, 0)
    // starts at (-22, -16).
    if (centered_) topLeft -= size / 2.0;
    return {topLeft, size};
}

void Sprite::draw(Painter& painter) const {
    // The empty Rect tells Painter::image() to use the whole image.
    drawPicture(painter, texture_, rect(), regionEnabled_ ? region_ : Rect{}, flipH_, flipV_, outlineWidth_);
}

}  // namespace engine
