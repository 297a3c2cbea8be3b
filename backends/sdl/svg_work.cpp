#include "backends/sdl/svg_work.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/resources/image_library.h"

namespace sdl {

namespace {

bool startsNumber(std::string_view text, std::size_t at) {
    const char c = text[at];
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
    if ((c == '-' || c == '+' || c == '.') && at + 1 < text.size())
        return std::isdigit(static_cast<unsigned char>(text[at + 1])) || text[at + 1] == '.';
    return false;
}

// Digits that end a name (an id "leaf2"), not a number after a path command ("M0", "h-4").
bool inName(std::string_view text, std::size_t at) {
    if (at == 0) return false;
    const char before = text[at - 1];
    if (!std::isalpha(static_cast<unsigned char>(before))) return false;
    return std::string_view("MmLlHhVvCcSsQqTtAaZz").find(before) == std::string_view::npos;
}

// The number starting at `at`, and where it ends.
double readNumber(std::string_view text, std::size_t& at) {
    const std::string piece(text.substr(at, std::min<std::size_t>(64, text.size() - at)));
    char* end = nullptr;
    const double value = std::strtod(piece.c_str(), &end);
    at += std::max<std::size_t>(1, static_cast<std::size_t>(end - piece.c_str()));
    return std::isfinite(value) ? value : HUGE_VAL;
}

// The numbers of the value after each `name` (an attribute or a style property), e.g. every
// stroke-dasharray's list; `each` is called with the list's sum and its largest entry.
template <typename Each>
void forEachValueOf(std::string_view text, std::string_view name, Each each) {
    for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at)) {
        at += name.size();
        while (at < text.size() && (text[at] == '=' || text[at] == ':' || text[at] == '"' ||
                                    text[at] == '\'' || std::isspace(static_cast<unsigned char>(text[at]))))
            ++at;
        double sum = 0, largest = 0;
        bool any = false;
        while (at < text.size() && startsNumber(text, at)) {
            const double n = std::fabs(readNumber(text, at));
            sum += n;
            largest = std::max(largest, n);
            any = true;
            while (at < text.size() && (text[at] == ',' || text[at] == ' ' || text[at] == '%' ||
                                        std::isalpha(static_cast<unsigned char>(text[at]))))
                ++at;
        }
        if (any) each(sum, largest);
    }
}

// The segments one round cap or join of a stroke `radius` pixels wide takes at the rasteriser's
// tolerance of a quarter pixel.
double capSegments(double radius) {
    if (radius <= 0.25) return 2;
    const double step = 2.0 * std::acos(radius / (radius + 0.25));
    return step > 0 ? std::min(1e12, std::ceil(std::numbers::pi / step)) : 1e12;
}

}  // namespace

double svgWorkEstimate(std::string_view text, int width, int height) {
    double numbers = 0, farthest = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '#') {  // a colour's hex digits are no number
            do ++at;
            while (at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at])));
            continue;
        }
        if (!startsNumber(text, at) || inName(text, at)) {
            ++at;
            continue;
        }
        farthest = std::max(farthest, std::fabs(readNumber(text, at)));
        ++numbers;
    }
    const auto design = engine::svgSize(text);
    const double scale = design && design->x > 0 && design->y > 0
                             ? std::max(double(width) / design->x, double(height) / design->y)
                             : 1.0;
    double shortestDashPeriod = HUGE_VAL;
    forEachValueOf(text, "stroke-dasharray", [&](double sum, double) {
        if (sum > 0) shortestDashPeriod = std::min(shortestDashPeriod, sum);
    });
    double widestStroke = 1;
    forEachValueOf(text, "stroke-width",
                   [&](double, double largest) { widestStroke = std::max(widestStroke, largest); });

    // Dashes and path scale together under transforms, so their ratio in the file's own units counts.
    const double pathLength = numbers * 2.0 * std::max(farthest, 1.0);
    const double dashes = std::isfinite(shortestDashPeriod) ? pathLength / shortestDashPeriod : 0.0;
    const double perPiece = capSegments(widestStroke * scale / 2.0) + 1.0;
    return (dashes + numbers) * perPiece;
}

std::string svgWorkProblem(std::string_view text, int width, int height) {
    const double work = svgWorkEstimate(text, width, height);
    if (work <= kMostSvgWork) return {};
    char line[160];
    std::snprintf(line, sizeof line,
                  "about %.3g points to rasterise (dashes or strokes too fine or too wide; at most %.3g)",
                  work, kMostSvgWork);
    return line;
}

}  // namespace sdl
