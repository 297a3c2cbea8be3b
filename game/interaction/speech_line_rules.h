#pragma once
// The fixed rules of a spoken line that need no tree: how long a text counts, how wide its label is,
// which recording speaks a row, how long a line lasts when its recording is missing, and the colours.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace game {

// Length of a UTF-8 text in code points (a no-break space or an accented letter counts as one).
std::size_t codePointLength(std::string_view utf8);

// The label width for a text of that length: desktop 300/600/900/1200, phones and tablets
// 400/800/1200/1600, for up to 6, 7-15, 16-25 and 26 or more characters.
double speechLabelWidth(std::size_t length, bool mobile);

// Where a label of `width` that would start at `left` starts once it is kept inside [low, high]: pulled
// back from either edge, and held at the low edge when it is wider than the whole span.
double keepSpanInside(double left, double width, double low, double high);

// How far above the hero's feet his lines stand at depth scale s: 150 + 650 s, raised where that would
// put the line on his hair (the hero's picture is 805 s tall: the rule alone reaches into his hair once he
// stands near the front of a room).
double heroLineRise(double scale);

// The recording that speaks a row: Audio/Dialogue/Speech<row>.ogg unless the row borrows another
// row's recording or an item description's (Audio/Inspect/Inspect<n>.ogg).
std::string voicePathForRow(int row);

// A recording may be missing or unreadable (a damaged install, a row without a voice); a line without one
// still has to end by itself (an unskippable line would otherwise lock the game), so it lasts as long as
// its text takes to read. The voices are made to last about as long, so that a line keeps its pace.
struct SilentLineTiming {
    double baseSeconds = 0.4;
    double secondsPerCharacter = 0.06;
    double minimumSeconds = 1.5;

    double secondsFor(std::size_t length) const;
};

inline constexpr engine::Color kHeroSpeechColor{1.0, 1.0, 1.0, 1.0};
inline constexpr engine::Color kCharacterSpeechColor{0.909804, 0.894118, 0.482353, 1.0};  // 232, 228, 123

}  // namespace game
