/*
 * Holds the larger affine operations: bounding a transformed rectangle, composing, inverting, and
 * adding a translation, scale or rotation. The last three build a simple matrix and pass it to
 * concat, so the added step acts on a point before the existing transform does.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

// Gives the upright box around the four mapped corners. A quarter turn of a 2 by 1 rectangle at
// (0, 0) gives origin (-1, 0) and size 1 by 2.
Rect AffineTransform::applyToRect(const Rect& r) const {
    const Point corners[4] = {
        apply({r.getMinX(), r.getMinY()}),
        apply({r.getMaxX(), r.getMinY()}),
        apply({r.getMinX(), r.getMaxY()}),
        apply({r.getMaxX(), r.getMaxY()}),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    // Result maps p to this(o(p)).
    return make(a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty);
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; identity avoids dividing by zero.
    if (det == 0) return identity();
    float inv = 1.0f / det;
    return make(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

AffineTransform AffineTransform::translate(float x, float y) const {
    return concat(make(1, 0, 0, 1, x, y));
}

AffineTransform AffineTransform::scale(float sx, float sy) const {
    return concat(make(sx, 0, 0, sy, 0, 0));
}

AffineTransform AffineTransform::rotate(float radians) const {
    float s = std::sin(radians), co = std::cos(radians);
    return concat(make(co, s, -s, co, 0, 0));
}

}  // namespace engine
