#pragma once
// Text widths for layout, in design units. The SDL backend measures with the real font;
// without one a fixed advance per character keeps layout deterministic (tests, headless runs).

#include <string_view>

namespace engine {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual double width(std::string_view utf8, double fontSize) const = 0;
    virtual double lineHeight(double fontSize) const = 0;
    // Changes whenever the same text would measure differently (the font's drawn size changed), so that
    // layouts made before are made again.
    virtual unsigned revision() const { return 0; }
};

// Every code point advances half the font size; lines are 1.2 font sizes apart.
class FixedTextMeasurer final : public TextMeasurer {
  public:
    double width(std::string_view utf8, double fontSize) const override;
    double lineHeight(double fontSize) const override { return fontSize * 1.2; }
};

}  // namespace engine
