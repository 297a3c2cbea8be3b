#pragma once
// Easing curves for tweens, and interpolation between two values of the same kind.

#include "engine/core/variant.h"

namespace engine {

enum class Transition { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Bounce, Elastic };
enum class Ease { In, Out, InOut, OutIn };

// Maps progress t in [0, 1] along the curve; 0 gives 0 and 1 gives 1 for every curve.
double ease(double t, Transition transition, Ease easing);

// Numbers, vectors and colours blend; any other value switches from a to b at t = 1.
Variant interpolate(const Variant& a, const Variant& b, double t);

}  // namespace engine
