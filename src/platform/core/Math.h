#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace trunvale {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float pi = 3.14159265358979F;

constexpr float radians(float degrees) {
    return degrees * (pi / 180);
}

/// The value `fraction` of the way from `from` to `to`, never beyond either.
template <class T>
T approach(const T& from, const T& to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0F, 1.0F);
}

/// The point `t` of the way from `b` to `c` on the Catmull-Rom curve through all four.
template <class T>
T spline(const T& a, const T& b, const T& c, const T& d, float t) {
    return b + ((c - a) + ((a * 2.0F - b * 5.0F + c * 4.0F - d) + ((b - c) * 3.0F + d - a) * t) * t) * (t * 0.5F);
}

inline float magnitude(const Vec3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

/// The unit vector along `v`, or zero where `v` is too short to have a direction.
inline Vec3 direction(const Vec3& v) {
    const float length = magnitude(v);
    return length > 0.00001F ? v / length : Vec3{0};
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect centred(Vec2 size) { return {size * -0.5F, size * 0.5F}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5F; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    Rect within(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

struct Box {
    Vec3 min{0};
    Vec3 max{0};

    bool overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.z < other.max.z && other.min.z < max.z &&
               min.y < other.max.y && other.min.y < max.y;
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0};
};

/// A flat frame of reference: where its origin and its two unit axes lie in the frame that contains it.
struct Affine {
    Vec2 origin{0};
    Vec2 x{1, 0};
    Vec2 y{0, 1};

    /// `degrees` are anticlockwise.
    static Affine from(Vec2 origin, float degrees, Vec2 scale) {
        if (degrees == 0) return {origin, {scale.x, 0}, {0, scale.y}};
        const float c = std::cos(radians(degrees));
        const float s = std::sin(radians(degrees));
        return {origin, Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y};
    }
    Vec2 operator()(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Affine operator*(const Affine& inner) const {
        return {(*this)(inner.origin), x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y};
    }
    /// The point that maps to `p`. A frame squashed flat gives no number, which no rectangle contains.
    Vec2 inverse(Vec2 p) const {
        p -= origin;
        return Vec2{p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y} / (x.x * y.y - x.y * y.x);
    }
    Rect bounds(const Rect& r) const {
        const Vec2 corner = (*this)(r.min);
        return Rect{corner, corner}
            .including((*this)(r.max))
            .including((*this)({r.min.x, r.max.y}))
            .including((*this)({r.max.x, r.min.y}));
    }
};

}  // namespace trunvale
