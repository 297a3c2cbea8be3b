/*
 * Shapes the progress of a blend and blends the values. ease() clamps the progress and builds the
 * four directions from the single "in" curve of easeIn() by mirroring and halving it.
 * interpolate() is independent of the curves: it takes the progress as given, so a curve that
 * leaves the range 0 to 1 carries the value past its ends.
 */
#include "engine/core/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The "in" form of each curve; the other forms are built from it.
double easeIn(double t, Transition transition) {
    constexpr double pi = std::numbers::pi;
    switch (transition) {
        case Transition::Linear:
            return t;
        case Transition::Sine:
            return 1.0 - std::cos(t * pi / 2.0);
        case Transition::Quad:
            return t * t;
        case Transition::Cubic:
            return t * t * t;
        case Transition::Quart:
            return t * t * t * t;
        case Transition::Quint:
            return t * t * t * t * t;
        case Transition::Expo:
            // The power alone would give 2^-10, about 0.001, at 0. The second half of OutIn starts
            // at exactly 0, so it would begin with a small jump.
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case Transition::Circ:
            // The max keeps rounding from handing sqrt a negative number.
            return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
        case Transition::Back: {
            constexpr double s = 1.70158;
            // Dips below 0 before it rises: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about
            // -0.088.
            return t * t * ((s + 1.0) * t - s);
        }
        case Transition::Bounce: {
            // For t = 0.5, u is 0.5 and falls in the second arc: v is about -0.045, out is
            // 0.765625 and the result 0.234375.
            const double u = 1.0 - t;  // bounce is defined as "out"; mirror it
            double out;
            if (u < 1.0 / 2.75)
                out = 7.5625 * u * u;
            else if (u < 2.0 / 2.75) {
                const double v = u - 1.5 / 2.75;
                out = 7.5625 * v * v + 0.75;
            } else if (u < 2.5 / 2.75) {
                const double v = u - 2.25 / 2.75;
                out = 7.5625 * v * v + 0.9375;
            } else {
                const double v = u - 2.625 / 2.75;
                out = 7.5625 * v * v + 0.984375;
            }
            return 1.0 - out;
        }
        case Transition::Elastic: {
            if (t <= 0.0 || t >= 1.0) return t;
            const double p = 0.3;
            return -std::pow(2.0, 10.0 * (t - 1.0)) * std::sin((t - 1.0 - p / 4.0) * (2.0 * pi) / p);
        }
    }
    return t;
}

}  // namespace

double ease(double t, Transition transition, Ease easing) {
    t = std::clamp(t, 0.0, 1.0);
    // Exact ends are returned here, so no curve's rounding can leave a blend just short of its
    // goal.
    if (t == 0.0 || t == 1.0) return t;
    switch (easing) {
        case Ease::In:
            return easeIn(t, transition);
        case Ease::Out:
            return 1.0 - easeIn(1.0 - t, transition);
        case Ease::InOut:
            // Each half runs the whole curve at half height. Quad at t = 0.25 gives 0.5 * 0.5 / 2
            // = 0.125, and at 0.75 the mirror 0.875.
            return t < 0.5 ? easeIn(t * 2.0, transition) / 2.0
                           : 1.0 - easeIn((1.0 - t) * 2.0, transition) / 2.0;
        case Ease::OutIn:
            return t < 0.5 ? (1.0 - easeIn(1.0 - t * 2.0, transition)) / 2.0
                           : 0.5 + easeIn(t * 2.0 - 1.0, transition) / 2.0;
    }
    return t;
}

Variant interpolate(const Variant& a, const Variant& b, double t) {
    using T = Variant::Type;
    if (a.isNumber() && b.isNumber()) {
        const double v = lerp(a.toReal(), b.toReal(), t);
        // Two integers stay an integer, with halves rounded away from zero: 0 to 5 at t = 0.5
        // gives 3. An integer with a real gives a real.
        if (a.type() == T::Int && b.type() == T::Int) {
            // Far ends of the integer range (or a step that is no number) round to no integer.
            if (!std::isfinite(v) || std::fabs(v) >= 9e18) return t < 0.5 ? a : b;
            return static_cast<long long>(std::llround(v));
        }
        return v;
    }
    if (a.type() == T::Vector2 && b.type() == T::Vector2) return lerp(a.toVec2(), b.toVec2(), t);
    if (a.type() == T::Colour && b.type() == T::Colour) return lerp(a.toColor(), b.toColor(), t);
    return t >= 1.0 ? b : a;
}

}  // namespace engine
