#pragma once
// Text on the canvas: plain text, or the small markup subset ([center], [color=#rrggbb]);
// wraps at its width; lengths are counted in code points.
// setText never reads markup: a "[" in game data stays a "[". setBbcode and appendBbcode read it.

#include <vector>

#include "engine/canvas/control.h"
#include "engine/canvas/text_layout.h"

namespace engine {

class Label : public Control {
    ENGINE_CLASS(Label)
  public:
    explicit Label(std::string name = "Label");

    // The visible text without markup.
    std::string text() const;
    void setText(std::string plain);
    // The markup last set (or built by appends).
    const std::string& bbcode() const { return bbcode_; }
    void setBbcode(std::string markup);
    void appendBbcode(std::string markup);
    void appendText(std::string plain);
    void clear();

    double fontSize() const { return fontSize_; }
    void setFontSize(double s);
    Color color() const { return color_; }
    void setColor(Color c);
    std::string align() const;
    void setAlign(std::string a);  // "left", "center", "right"
    // Wraps at the label's width when on and the width is set.
    bool autowrap() const { return autowrap_; }
    void setAutowrap(bool v);

    // A dark edge around the letters, in canvas units (0: none).
    double outlineSize() const { return outlineSize_; }
    void setOutlineSize(double units) {
        outlineSize_ = units;
        markDirty();
    }
    Color outlineColor() const { return outlineColor_; }
    void setOutlineColor(Color c) {
        outlineColor_ = c;
        markDirty();
    }

    // Code points of the visible text.
    int textLength() const;
    const std::vector<TextSpan>& spans() const { return spans_; }
    const TextLayoutResult& layout() const;
    int lineCount() const { return static_cast<int>(layout().lines.size()); }

    void draw(Painter& painter) const override;

  private:
    void changed();
    const TextMeasurer& measurer() const;

    std::vector<TextSpan> spans_;
    std::string bbcode_;
    double fontSize_ = 32.0;
    Color color_;
    TextAlign align_ = TextAlign::Left;
    bool autowrap_ = true;
    double outlineSize_ = 0.0;
    Color outlineColor_{0.05, 0.03, 0.08, 1.0};
    mutable bool layoutValid_ = false;
    mutable unsigned layoutRevision_ = 0;
    mutable double layoutWidth_ = 0.0;
    mutable TextLayoutResult layout_;
};

}  // namespace engine
