/*
 * Draws a filled rectangle and a centred caption, tinted by the pointer state that BaseButton
 * keeps. The setters only store a value and mark the node dirty; draw() works out the rest each
 * time.
 */
#include "engine/canvas/button.h"

#include <algorithm>

#include "engine/canvas/painter.h"
#include "engine/canvas/text_measurer.h"
#include "engine/core/scene_tree.h"

namespace engine {

const ClassInfo& Button::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Button, BaseButton>("Button", [](ClassInfo& c) {
        c.property("text", &Button::text, &Button::setText);
        c.property("font_size", &Button::fontSize, &Button::setFontSize);
        c.property("color", &Button::color, &Button::setColor);
        c.property("text_color", &Button::textColor, &Button::setTextColor);
    });
    return info;
}

void Button::setText(std::string t) {
    text_ = std::move(t);
    markDirty();
}
void Button::setFontSize(double s) {
    fontSize_ = s;
    markDirty();
}
void Button::setColor(Color c) {
    color_ = c;
    markDirty();
}
void Button::setTextColor(Color c) {
    textColor_ = c;
    markDirty();
}

void Button::draw(Painter& painter) const {
    // Pressed wins over hovered. Hovering brightens by a fifth with a cap at 1, so 0.5 becomes 0.6
    // and 0.9 becomes 1. Disabling halves the fill's alpha but leaves the caption's colour alone.
    Color fill = color_;
    if (isDown())
        fill = fill * Color{0.7, 0.7, 0.7, 1.0};
    else if (isHovered())
        fill = Color{std::min(1.0, fill.r * 1.2), std::min(1.0, fill.g * 1.2), std::min(1.0, fill.b * 1.2),
                     fill.a};
    if (isDisabled()) fill.a *= 0.5;
    if (fill.a > 0.0) painter.rect({{0, 0}, size()}, fill);
    if (text_.empty()) return;
    static const FixedTextMeasurer kFixed;
    // Outside a tree, or without a text service, the fixed measurer still lets the caption be
    // placed.
    const TextMeasurer* measurer = tree() && tree()->services().text ? tree()->services().text : &kFixed;
    const double w = measurer->width(text_, fontSize_);
    const double h = measurer->lineHeight(fontSize_);
    // An 80-wide caption on a 200-wide button starts at 60; a wider caption than the button gets a
    // negative start and overhangs both sides equally.
    painter.text(text_, fontSize_, {(size().x - w) / 2.0, (size().y - h) / 2.0}, textColor_);
}

}  // namespace engine
