#pragma once
// Rich text as spans, and its layout into lines wrapped at a width.

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/text_measurer.h"
#include "engine/core/math.h"

namespace engine {

struct TextSpan {
    std::string text;
    Color color;
    bool hasColor = false;  // else the label's own colour
    bool centered = false;
};

// The small markup subset: [center]...[/center] and [color=#rrggbb]...[/color].
// Anything else in brackets stays as text.
std::vector<TextSpan> parseBbcode(std::string_view markup);

enum class TextAlign { Left, Center, Right };

struct LaidOutRun {
    std::string text;
    Color color;
    double x = 0.0;  // from the label's left edge
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    double width = 0.0;
    double y = 0.0;  // top of the line
};

struct TextLayoutResult {
    std::vector<LaidOutLine> lines;
    double height = 0.0;
    double width = 0.0;  // widest line
};

struct TextLayoutOptions {
    double fontSize = 32.0;
    double wrapWidth = 0.0;  // 0: no wrapping
    double boxWidth = 0.0;   // for alignment; 0: the widest line
    TextAlign align = TextAlign::Left;
    Color color;
};

// Breaks at spaces (never at a no-break space) and at line feeds. A word wider than the
// wrap width stands alone on its line.
TextLayoutResult layoutText(const std::vector<TextSpan>& spans, const TextLayoutOptions& options,
                            const TextMeasurer& measurer);

}  // namespace engine
