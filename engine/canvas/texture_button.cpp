/*
 * Draws a button from whichever of four image paths fits its current state. Each setter stores a
 * path and marks the button dirty. Drawing and hit testing both take their rectangle from
 * effectiveSize, so the pressable box matches the drawn one in every state.
 */
#include "engine/canvas/texture_button.h"

#include "engine/canvas/painter.h"
#include "engine/canvas/sprite.h"

namespace engine {

const ClassInfo& TextureButton::staticClassInfo() {
    static const ClassInfo info =
        ClassInfo::make<TextureButton, BaseButton>("TextureButton", [](ClassInfo& c) {
            c.property("texture_normal", &TextureButton::textureNormal, &TextureButton::setTextureNormal);
            c.property("texture_pressed", &TextureButton::texturePressed, &TextureButton::setTexturePressed);
            c.property("texture_hover", &TextureButton::textureHover, &TextureButton::setTextureHover);
            c.property("texture_disabled", &TextureButton::textureDisabled,
                       &TextureButton::setTextureDisabled);
        });
    return info;
}

void TextureButton::setTextureNormal(std::string p) {
    normal_ = std::move(p);
    markDirty();
}
void TextureButton::setTexturePressed(std::string p) {
    pressed_ = std::move(p);
    markDirty();
}
void TextureButton::setTextureHover(std::string p) {
    hover_ = std::move(p);
    markDirty();
}
void TextureButton::setTextureDisabled(std::string p) {
    disabled_ = std::move(p);
    markDirty();
}

// Both sides must be positive for the set size to count: 200 by 0 falls back to the normal
// picture's size, even while another state's picture shows.
Vec2 TextureButton::effectiveSize() const {
    if (size().x > 0 && size().y > 0) return size();
    return imageSizeFor(*this, normal_);
}

bool TextureButton::hasPoint(Vec2 local) const {
    return Rect{{0, 0}, effectiveSize()}.contains(local);
}

// The order of the tests is the priority. A state without a picture falls through to the next
// test, so a hovered, pressed button with only a hover picture shows that one.
const std::string& TextureButton::currentTexture() const {
    if (isDisabled() && !disabled_.empty()) return disabled_;
    if (isDown() && !pressed_.empty()) return pressed_;
    if (isHovered() && !hover_.empty()) return hover_;
    return normal_;
}

void TextureButton::draw(Painter& painter) const {
    painter.image(currentTexture(), {{0, 0}, effectiveSize()});
}

}  // namespace engine
