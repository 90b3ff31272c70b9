/*
 * Small value types for layout and drawing, copied freely and owning nothing. Rect is built from
 * Point and Size, and AffineTransform maps all three. Operators return new values, apart from +=
 * and -= on Point. Comparisons are exact, with no tolerance for float rounding, so two results
 * computed by different routes may differ.
 */
#pragma once
// Points, sizes, rectangles (origin bottom left), affine transforms, colours and
// blend functions. Angles are in degrees, positive clockwise on screen.

#include <cmath>
#include <cstdint>

namespace engine {

// A position or an offset, depending on use; both share the same arithmetic.
struct Point {
    float x = 0;
    float y = 0;
    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator-() const { return {-x, -y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: dividing by 0 gives infinities or NaN, not an error.
    Point operator/(float s) const { return {x / s, y / s}; }
    Point& operator+=(const Point& o) { x += o.x; y += o.y; return *this; }
    Point& operator-=(const Point& o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }

    bool equals(const Point& o) const { return *this == o; }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Point& o) const { return (*this - o).length(); }
    float dot(const Point& o) const { return x * o.x + y * o.y; }
    // t is not clamped: from (2, 0) to (6, 0), 0.25 gives (3, 0) and 1.5 goes past the end to (8,
    // 0).
    Point lerp(const Point& to, float t) const { return *this + (to - *this) * t; }
};

inline float distance(const Point& a, const Point& b) { return a.distance(b); }

struct Size {
    float width = 0;
    float height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }
};

// The size is expected to be non-negative. Nothing normalises it: with a negative width getMaxX is
// below getMinX, and containsPoint is then false for every point.
struct Rect {
    Point origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }

    // Both tests include the edges.
    bool containsPoint(const Point& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Tests for a gap on either axis and negates the result. Rectangles spanning 0 to 10 and
        // 10 to 20 in x do intersect if they also meet in y, because touching is not a gap.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
    bool equals(const Rect& o) const { return *this == o; }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    // The defaults are the identity, which is what identity() relies on when it returns an empty
    // initialiser.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
        AffineTransform t;
        t.a = a; t.b = b; t.c = c; t.d = d; t.tx = tx; t.ty = ty;
        return t;
    }
    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // A size has no position, so the translation is left out. The result is not a bounding size: a
    // quarter turn takes 2 by 1 to -1 by 2. Use applyToRect where positive extents are needed.
    Size applyToSize(const Size& s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
    Rect applyToRect(const Rect& r) const;
    // this after other: first `other`, then `this`.
    AffineTransform concat(const AffineTransform& other) const;
    AffineTransform inverse() const;
    // These three return a new transform and leave this one unchanged. In a chain the last call
    // acts on the point first: identity().translate(10, 0).scale(2, 2) takes (1, 0) to (2, 0),
    // then to (12, 0).
    AffineTransform translate(float x, float y) const;
    AffineTransform scale(float sx, float sy) const;
    // Takes radians, unlike the degrees used elsewhere, and a positive value turns (1, 0) towards
    // (0, 1), which is counter-clockwise with y up.
    AffineTransform rotate(float radians) const;
};

// Defaults to white, which leaves a texture's colours unchanged when used as a multiplier.
struct Rgb {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Rgb() = default;
    constexpr Rgb(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// Defaults to opaque white.
struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Rgba() = default;
    constexpr Rgba(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
};

namespace colors {
constexpr Rgb white{255, 255, 255};
constexpr Rgb black{0, 0, 0};
constexpr Rgb red{255, 0, 0};
constexpr Rgb green{0, 255, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb yellow{255, 255, 0};
constexpr Rgb gray{166, 166, 166};
}  // namespace colors

// GL's numeric blend factors.
namespace gl_blend {
// The values must stay equal to GL's own, so that a BlendFunc can be handed to GL without a
// translation table.
constexpr unsigned ZERO = 0;
constexpr unsigned ONE = 1;
constexpr unsigned SRC_COLOR = 0x0300;
constexpr unsigned ONE_MINUS_SRC_COLOR = 0x0301;
constexpr unsigned SRC_ALPHA = 0x0302;
constexpr unsigned ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr unsigned DST_ALPHA = 0x0304;
constexpr unsigned ONE_MINUS_DST_ALPHA = 0x0305;
constexpr unsigned DST_COLOR = 0x0306;
constexpr unsigned ONE_MINUS_DST_COLOR = 0x0307;
}  // namespace gl_blend

// The default suits premultiplied colours, whose channels already contain their alpha. Colours
// that are not premultiplied need SRC_ALPHA as the source factor.
struct BlendFunc {
    unsigned src = gl_blend::ONE;
    unsigned dst = gl_blend::ONE_MINUS_SRC_ALPHA;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

// Text alignment as the game passes it.
enum TextAlignment { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };
// Top is 0 here although y grows upwards, so these values do not follow the direction of the axis.
enum VerticalTextAlignment { kAlignTop = 0, kAlignVCenter = 1, kAlignBottom = 2 };

constexpr float kPi = 3.14159265358979323846f;
// Neither conversion wraps the angle: 450 degrees gives about 7.85 radians, not 1.57.
inline float degreesToRadians(float deg) { return deg * kPi / 180.0f; }
inline float radiansToDegrees(float rad) { return rad * 180.0f / kPi; }

}  // namespace engine
