/*
 * Provides plain values in double precision that are copied freely and own nothing. Transform2D is
 * built on Vec2: its axes hold rotation and scale, its origin the translation, and multiplying two
 * transforms nests one inside the other. Angles are in radians. Equality compares exactly, without
 * a tolerance, so computed values that should match can differ in the last bits.
 */
#pragma once
// Small value types shared by the whole engine: 2D vectors, colours, rectangles, transforms.

#include <cmath>

namespace engine {

struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    // Multiplies component by component, as for a scale per axis; dot() gives the scalar product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(double s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr double dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Positive when o lies at a positive angle from this vector: (1, 0) cross (0, 1) is 1, and the
    // other way round -1.
    constexpr double cross(Vec2 o) const { return x * o.y - y * o.x; }
    double length() const { return std::hypot(x, y); }
    constexpr double lengthSquared() const { return x * x + y * y; }
    double distanceTo(Vec2 o) const { return (o - *this).length(); }
    Vec2 normalized() const {
        const double len = length();
        // The zero vector has no direction and stays zero instead of dividing by 0.
        return len > 0.0 ? Vec2{x / len, y / len} : Vec2{};
    }
    double angle() const { return std::atan2(y, x); }
    Vec2 rotated(double radians) const {
        const double c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
};

inline constexpr Vec2 operator*(double s, Vec2 v) {
    return v * s;
}

inline Vec2 lerp(Vec2 a, Vec2 b, double t) {
    // t is not clamped: from 10 to 20, t = 1.5 gives 25.
    return a + (b - a) * t;
}
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

struct Color {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

inline Color lerp(const Color& a, const Color& b, double t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

struct Rect {
    Vec2 position;
    Vec2 size;

    constexpr bool operator==(const Rect&) const = default;
    constexpr bool contains(Vec2 p) const {
        // The left and top edges belong to the rectangle, the far ones do not, so neighbours
        // sharing an edge never both contain a point. With position 0 and size 10, x = 0 is inside
        // and x = 10 outside. A size of zero contains nothing.
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    constexpr Vec2 end() const { return position + size; }
};

// Affine 2D transform: columns x, y and origin, as in p' = x*p.x + y*p.y + origin.
struct Transform2D {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Transform2D make(Vec2 position, double rotation, Vec2 scale) {
        const double c = std::cos(rotation), s = std::sin(rotation);
        // Scale acts first, then rotation, then translation.
        return {Vec2{c * scale.x, s * scale.x}, Vec2{-s * scale.y, c * scale.y}, position};
    }
    constexpr Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    // Leaves out the origin: a direction or an axis turns and scales but does not move.
    constexpr Vec2 applyVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Transform2D operator*(const Transform2D& inner) const {
        // The inner transform acts first, so parent * child takes a point from the child's space
        // to the parent's.
        return {applyVector(inner.xAxis), applyVector(inner.yAxis), apply(inner.origin)};
    }
    constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    Transform2D inverse() const {
        const double det = determinant();
        // A transform flattened to a line or point, as by a scale of 0, cannot be undone; the
        // identity is returned.
        if (det == 0.0) return {};
        const double inv = 1.0 / det;
        const Vec2 ix{yAxis.y * inv, -xAxis.y * inv};
        const Vec2 iy{-yAxis.x * inv, xAxis.x * inv};
        Transform2D t{ix, iy, {}};
        // The offset has to be undone in the inverted axes. With scale 2 and origin (10, 0), the
        // inverse has scale 0.5 and origin (-5, 0): the point (3, 0) goes to (16, 0) and back to 8
        // - 5 = 3.
        t.origin = -t.applyVector(origin);
        return t;
    }
    double rotation() const { return std::atan2(xAxis.y, xAxis.x); }
    Vec2 scale() const {
        const double sign = determinant() < 0 ? -1.0 : 1.0;
        return {xAxis.length() * sign, yAxis.length()};
    }
};

}  // namespace engine
