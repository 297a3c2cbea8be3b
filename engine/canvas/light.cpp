#include "engine/canvas/light.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/painter.h"
#include "engine/canvas/sprite.h"

namespace engine {

const ClassInfo& Light::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Light, Node2D>("Light", [](ClassInfo& c) {
        c.property("texture", &Light::texture, &Light::setTexture);
        c.property("energy", &Light::energy, &Light::setEnergy);
        c.property("color", &Light::color, &Light::setColor);
        c.property("texture_scale", &Light::textureScale, &Light::setTextureScale);
        c.property("offset", &Light::offset, &Light::setOffset);
    });
    return info;
}

void Light::setTexture(std::string p) {
    texture_ = std::move(p);
    markDirty();
}
void Light::setEnergy(double e) {
    // A value that is no number (or no end) counts as no light: the draw must not round it to passes.
    energy_ = std::isfinite(e) && e > 0 ? std::min(e, kMaxEnergy) : 0;
    markDirty();
}
void Light::setColor(Color c) {
    color_ = c;
    markDirty();
}
void Light::setTextureScale(double s) {
    textureScale_ = s;
    markDirty();
}
void Light::setOffset(Vec2 v) {
    offset_ = v;
    markDirty();
}

void Light::draw(Painter& painter) const {
    if (texture_.empty() || energy_ <= 0.0) return;
    const Vec2 size = imageSizeFor(*this, texture_) * textureScale_;
    const Rect dest{offset_ - size / 2.0, size};
    // Energy above 1 adds the light again: colour modulation cannot go past full strength.
    const int passes = static_cast<int>(std::ceil(energy_));
    const double perPass = energy_ / passes;
    const Color tint{color_.r * perPass, color_.g * perPass, color_.b * perPass, color_.a};
    for (int i = 0; i < passes; ++i)
        painter.image(texture_, dest, {}, false, false, ImageStyle::Additive, tint);
}

}  // namespace engine
