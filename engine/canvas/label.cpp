/*
 * Keeps text as a list of spans and turns them into positioned lines only when someone asks.
 * Changes to text, size, colour, alignment or wrapping drop the cached layout and mark the node
 * dirty; drawing and line counting then go through layout(), which rebuilds it if needed. Drawing
 * paints the runs of that layout, each over its own outline.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/painter.h"
#include "engine/core/scene_tree.h"
#include "engine/core/utf8.h"

namespace engine {

const ClassInfo& Label::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Label, Control>("Label", [](ClassInfo& c) {
        c.property("text", &Label::text, &Label::setText);
        c.property("bbcode", &Label::bbcode, &Label::setBbcode);
        c.property("font_size", &Label::fontSize, &Label::setFontSize);
        c.property("color", &Label::color, &Label::setColor);
        c.property("align", &Label::align, &Label::setAlign);
        c.property("autowrap", &Label::autowrap, &Label::setAutowrap);
        c.property("outline_size", &Label::outlineSize, &Label::setOutlineSize);
        c.property("outline_color", &Label::outlineColor, &Label::setOutlineColor);
        c.bind("set_text", &Label::setText);
        c.bind("get_text", &Label::text);
        c.bind("set_bbcode", &Label::setBbcode);
        c.bind("append_bbcode", &Label::appendBbcode);
        c.bind("append_text", &Label::appendText);
        c.bind("clear", &Label::clear);
        c.bind("get_total_character_count", &Label::textLength);
        c.bind("get_line_count", &Label::lineCount);
    });
    return info;
}

Label::Label(std::string name) : Control(std::move(name)) {
    setMouseFilter(MouseFilter::Ignore);
}

std::string Label::text() const {
    std::string out;
    for (const auto& s : spans_) out += s.text;
    return out;
}

void Label::setText(std::string plain) {
    spans_.clear();
    bbcode_.clear();
    appendText(std::move(plain));
}

void Label::appendText(std::string plain) {
    // Plain text is kept as a span of its own and never parsed.
    if (!plain.empty()) {
        TextSpan span;
        span.text = std::move(plain);
        spans_.push_back(std::move(span));
    }
    // bbcode_ stays as it was: it records markup only, while text() includes this span.
    changed();
}

void Label::setBbcode(std::string markup) {
    spans_.clear();
    bbcode_.clear();
    appendBbcode(std::move(markup));
}

void Label::appendBbcode(std::string markup) {
    // Only the new piece is parsed; spans already held are not read again.
    for (auto& span : parseBbcode(markup)) spans_.push_back(std::move(span));
    bbcode_ += markup;
    changed();
}

void Label::clear() {
    spans_.clear();
    bbcode_.clear();
    changed();
}

void Label::setFontSize(double s) {
    // A size of zero or less leaves the old one, and an equal size keeps the cached layout.
    if (s <= 0 || s == fontSize_) return;
    fontSize_ = s;
    changed();
}
// Drawing takes the colour from the laid-out runs, so a new colour needs a new layout.
void Label::setColor(Color c) {
    color_ = c;
    changed();
}
std::string Label::align() const {
    return align_ == TextAlign::Center ? "center" : align_ == TextAlign::Right ? "right" : "left";
}
void Label::setAlign(std::string a) {
    // Any unknown word means left.
    align_ = a == "center" ? TextAlign::Center : a == "right" ? TextAlign::Right : TextAlign::Left;
    changed();
}
void Label::setAutowrap(bool v) {
    autowrap_ = v;
    changed();
}

int Label::textLength() const {
    std::size_t n = 0;
    // Counts characters, not bytes: "é" as one code point adds 1, though it takes two bytes in
    // UTF-8.
    for (const auto& s : spans_) n += codePointCount(s.text);
    return static_cast<int>(n);
}

void Label::changed() {
    layoutValid_ = false;
    markDirty();
}

const TextMeasurer& Label::measurer() const {
    // Stands in while the label is outside a tree or the tree has no text service. Being static,
    // it outlives the returned reference.
    static const FixedTextMeasurer kFixed;
    if (tree() && tree()->services().text) return *tree()->services().text;
    return kFixed;
}

const TextLayoutResult& Label::layout() const {
    const TextMeasurer& text = measurer();
    // Width and measurer revision are compared here because a change in either does not pass
    // through changed().
    if (!layoutValid_ || layoutWidth_ != size().x || layoutRevision_ != text.revision()) {
        layoutWidth_ = size().x;
        layoutRevision_ = text.revision();
        TextLayoutOptions options;
        options.fontSize = fontSize_;
        // Zero turns wrapping off; boxWidth still carries the width for alignment.
        options.wrapWidth = autowrap_ ? size().x : 0.0;
        options.boxWidth = size().x;
        options.align = align_;
        options.color = color_;
        layout_ = layoutText(spans_, options, text);
        layoutValid_ = true;
    }
    return layout_;
}

void Label::draw(Painter& painter) const {
    // An outline drawn as the text shifted around it, so light text reads on any picture.
    static constexpr Vec2 kAround[] = {{-1, 0},      {1, 0},      {0, -1},     {0, 1},
                                       {-0.7, -0.7}, {0.7, -0.7}, {-0.7, 0.7}, {0.7, 0.7}};
    for (const auto& line : layout().lines)
        for (const auto& run : line.runs) {
            // Runs that are empty or only spaces have nothing to show, so they skip up to nine
            // text draws.
            if (run.text.find_first_not_of(' ') == std::string::npos) continue;
            if (outlineSize_ > 0.0) {
                // The diagonal 0.7 keeps all eight copies about equally far: at size 2 they shift
                // 1.4 each way, about 1.98 in all. The text itself must follow, or the copies
                // would cover it.
                for (const Vec2 d : kAround)
                    painter.text(run.text, fontSize_, Vec2{run.x, line.y} + d * outlineSize_, outlineColor_);
            }
            painter.text(run.text, fontSize_, {run.x, line.y}, run.color);
        }
}

}  // namespace engine
