/*
 * Turns marked-up text into placed lines in two stages. parseBbcode() cuts the markup into spans
 * with a colour and a centred flag; layoutText() has splitParagraphs() regroup the spans into
 * paragraphs and words, fills lines word by word, then aligns them. Alignment comes last because
 * the box may be as wide as the widest line, known only once all lines are filled. Widths come
 * from the measurer passed in.
 */
#include "engine/canvas/text_layout.h"

#include <algorithm>
#include <optional>

#include "engine/core/utf8.h"

namespace engine {

// Each code point counts as half the font size, however many bytes it takes: four characters at
// size 20 are 40 wide.
double FixedTextMeasurer::width(std::string_view utf8, double fontSize) const {
    return static_cast<double>(codePointCount(utf8)) * fontSize * 0.5;
}

namespace {

// Accepts just '#' and six hex digits in either case; "#ff8000" gives 255, 128 and 0, each divided
// by 255.
std::optional<Color> parseHexColor(std::string_view hex) {
    if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int v[3];
    for (int i = 0; i < 3; ++i) {
        // The digit pairs start at 1, 3 and 5, after the '#'.
        const int hi = nibble(hex[1 + 2 * i]), lo = nibble(hex[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i] = hi * 16 + lo;
    }
    return Color{v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, 1.0};
}

}  // namespace

// Tags that are not recognised stay in the text as written, and tags left open simply last to the
// end. Centring is counted and colours are stacked, so both can nest.
std::vector<TextSpan> parseBbcode(std::string_view markup) {
    std::vector<TextSpan> spans;
    int centerDepth = 0;
    std::vector<Color> colors;
    std::string current;
    // Must run before a tag changes the depth or the colours, because the text gathered so far
    // belongs to the old state.
    auto flush = [&] {
        if (current.empty()) return;
        TextSpan span;
        span.text = std::move(current);
        span.centered = centerDepth > 0;
        if (!colors.empty()) {
            span.hasColor = true;
            span.color = colors.back();
        }
        spans.push_back(std::move(span));
        // The string was moved from, so it is cleared to have a known state again.
        current.clear();
    };
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '[') {
            const auto close = markup.find(']', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = markup.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "center") {
                    flush();
                    ++centerDepth;
                } else if (tag == "/center") {
                    flush();
                    // A closing tag without an opening one must not push the depth below zero, or
                    // the next opening tag would have no effect.
                    centerDepth = std::max(0, centerDepth - 1);
                } else if (tag.starts_with("color=") && parseHexColor(tag.substr(6))) {
                    flush();
                    colors.push_back(*parseHexColor(tag.substr(6)));
                } else if (tag == "/color") {
                    flush();
                    // The colour goes back to that of the enclosing tag, or to none.
                    if (!colors.empty()) colors.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown tag only the '[' is taken as text, and the scan goes on right behind it.
        // In "[x [center]" the first bracket therefore stays literal while the inner tag still
        // works.
        current += markup[i];
        ++i;
    }
    flush();
    return spans;
}

namespace {

struct Piece {
    std::string text;
    Color color;
};

// The unit of wrapping, never split across lines. It has several pieces when its colour changes
// midway; the width stays 0 until layoutText() measures it.
struct Word {
    std::vector<Piece> pieces;
    double width = 0.0;
};

struct Paragraph {
    std::vector<Word> words;
    bool centered = false;
};

void appendPiece(Word& word, std::string_view text, Color color) {
    if (!word.pieces.empty() && word.pieces.back().color == color)
        word.pieces.back().text += text;
    else
        word.pieces.push_back({std::string(text), color});
}

std::vector<Paragraph> splitParagraphs(const std::vector<TextSpan>& spans, Color base) {
    // There is one paragraph from the start, so even empty input gives one blank line.
    std::vector<Paragraph> paragraphs(1);
    Word word;
    auto endWord = [&] {
        // Empty words are dropped, so a run of spaces acts as one and spaces at either end of a
        // paragraph vanish. layoutText() relies on each word having a piece.
        if (!word.pieces.empty()) paragraphs.back().words.push_back(std::move(word));
        word = Word{};
    };
    for (const TextSpan& span : spans) {
        const Color color = span.hasColor ? span.color : base;
        // Centring applies to whole paragraphs: one centred span is enough.
        if (span.centered) paragraphs.back().centered = true;
        std::size_t start = 0;
        // The extra pass at i == size picks up the text after the last separator.
        for (std::size_t i = 0; i <= span.text.size(); ++i) {
            const bool end = i == span.text.size();
            const char c = end ? '\0' : span.text[i];
            if (!end && c != ' ' && c != '\n') continue;
            if (i > start) appendPiece(word, std::string_view(span.text).substr(start, i - start), color);
            start = i + 1;
            // The end of a span does not end the word. If "he" is red and "llo" is not, they
            // remain one word of two pieces.
            if (end) break;
            endWord();
            if (c == '\n') {
                paragraphs.emplace_back();
                if (span.centered) paragraphs.back().centered = true;
            }
        }
    }
    endWord();
    return paragraphs;
}

}  // namespace

TextLayoutResult layoutText(const std::vector<TextSpan>& spans, const TextLayoutOptions& options,
                            const TextMeasurer& measurer) {
    TextLayoutResult result;
    const double size = options.fontSize;
    const double spaceWidth = measurer.width(" ", size);
    const double lineHeight = measurer.lineHeight(size);
    std::vector<Paragraph> paragraphs = splitParagraphs(spans, options.color);
    // The flag travels with the line because its paragraph is out of reach when shifts are worked
    // out.
    std::vector<std::pair<LaidOutLine, bool>> lines;  // line, centred

    for (Paragraph& paragraph : paragraphs) {
        LaidOutLine line;
        bool empty = true;
        auto addToLine = [&](const Word& w, bool withSpace) {
            Color spaceColor = w.pieces.front().color;
            if (withSpace) {
                if (!line.runs.empty() && line.runs.back().color == spaceColor)
                    line.runs.back().text += ' ';
                else
                    line.runs.push_back({" ", spaceColor, line.width});
                line.width += spaceWidth;
            }
            for (const Piece& p : w.pieces) {
                if (!line.runs.empty() && line.runs.back().color == p.color) {
                    line.runs.back().text += p.text;
                } else {
                    // A run starts at the width reached so far, so x is relative to the line's
                    // left edge until alignment shifts it.
                    line.runs.push_back({p.text, p.color, line.width});
                }
                line.width += measurer.width(p.text, size);
            }
        };
        for (Word& w : paragraph.words) {
            for (const Piece& p : w.pieces) w.width += measurer.width(p.text, size);
            // With a wrap width of 100, a line at 60 and a space of 5, a word of 35 still fits and
            // one of 40 wraps. The first word of a line is placed however wide it is, and a wrap
            // width of 0 or less turns wrapping off.
            if (!empty && options.wrapWidth > 0.0 && line.width + spaceWidth + w.width > options.wrapWidth) {
                lines.emplace_back(std::move(line), paragraph.centered);
                // The moved-from line is replaced so that the next one starts with no runs and
                // width 0.
                line = LaidOutLine{};
                empty = true;
            }
            addToLine(w, !empty);
            empty = false;
        }
        // Runs for a paragraph without words too, which is how an empty line in the text keeps its
        // height.
        lines.emplace_back(std::move(line), paragraph.centered);
    }

    for (auto& [line, centred] : lines) result.width = std::max(result.width, line.width);
    const double box = options.boxWidth > 0.0 ? options.boxWidth : result.width;
    double y = 0.0;
    for (auto& [line, centred] : lines) {
        const TextAlign align = centred ? TextAlign::Center : options.align;
        // In a box of 200, a line of 120 moves by 40 when centred and by 80 when aligned right. A
        // line wider than the box gets a negative shift and sticks out on the left.
        double shift = 0.0;
        if (align == TextAlign::Center)
            shift = (box - line.width) / 2.0;
        else if (align == TextAlign::Right)
            shift = box - line.width;
        for (auto& run : line.runs) run.x += shift;
        line.y = y;
        y += lineHeight;
        result.lines.push_back(std::move(line));
    }
    result.height = y;
    return result;
}

}  // namespace engine
