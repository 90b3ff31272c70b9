/*
 * Records polygons, dots and segments as shapes in the node's space and replays them in that order
 * on each draw until they are cleared. Every shape ends up as filled polygons handed to the
 * current renderer: borders and segments become four-cornered bands, dots and round ends become
 * many-sided discs. Bounds are worked out from the same records, so they are available with
 * drawing off.
 */
#include "engine/render/ShapeNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

void ShapeNode::drawPolygon(const Point* points, unsigned count, const ColorF& fill, float borderWidth,
                            const ColorF& border) {
    if (!points || count < 3) {
        warn("ShapeNode::drawPolygon: a polygon needs 3 corners, %u given", points ? count : 0);
        return;
    }
    // The corners are copied, so the caller's array may go afterwards. A negative border counts as
    // none, which also keeps it from shrinking the bounds.
    shapes_.push_back(Shape{Shape::kPolygon, std::vector<Point>(points, points + count), fill,
                            std::max(borderWidth, 0.0f), border});
}

void ShapeNode::drawDot(const Point& position, float radius, const ColorF& color) {
    shapes_.push_back(Shape{Shape::kDot, {position}, color, radius, ColorF()});
}

void ShapeNode::drawSegment(const Point& from, const Point& to, float radius, const ColorF& color) {
    shapes_.push_back(Shape{Shape::kSegment, {from, to}, color, radius, ColorF()});
}

Rect ShapeNode::getShapesBounds() const {
    if (shapes_.empty()) return Rect();
    // Every recorded shape has at least one point, so front() is valid here. Starting from a bare
    // point is enough, as the loop visits it again with its reach.
    float minX = shapes_.front().points.front().x, maxX = minX;
    float minY = shapes_.front().points.front().y, maxY = minY;
    for (const Shape& shape : shapes_) {
        // A border is centred on the outline; a radius reaches all around.
        const float reach = shape.kind == Shape::kPolygon ? shape.width / 2 : std::abs(shape.width);
        // A square from (0, 0) to (100, 100) with a border of 4 has a reach of 2 and yields the
        // rect (-2, -2, 104, 104).
        for (const Point& p : shape.points) {
            minX = std::min(minX, p.x - reach);
            maxX = std::max(maxX, p.x + reach);
            minY = std::min(minY, p.y - reach);
            maxY = std::max(maxY, p.y + reach);
        }
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

namespace {

// Clamps first, so channels outside 0 to 1 cannot wrap around in the byte; 0.5 gives 127.5 and
// rounds to 128.
uint8_t toByte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

// The colours made in draw are not multiplied by their alpha, so the blend has to do it; a source
// factor of ONE would make translucent shapes too bright.
const BlendFunc kStraightOver{gl_blend::SRC_ALPHA, gl_blend::ONE_MINUS_SRC_ALPHA};

// A disc as a polygon fine enough for its size on screen.
void fillDisc(Renderer& renderer, const Point& centre, float radius, const Rgba& color) {
    const AffineTransform& toPixels = renderer.currentTransform();
    // The root of the determinant is the transform's mean scale, unchanged by rotation: scales of
    // 4 and 1 count as 2.
    const float pixels = radius * std::sqrt(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
    constexpr int kMostSides = 96;
    // Two sides per pixel of radius: radius 10 at scale 2 is 20 pixels and gets 40 sides. Tiny
    // discs still get 12, and the upper limit is also the size of the corner array.
    const int sides = std::clamp(static_cast<int>(pixels * 2), 12, kMostSides);
    Point corners[kMostSides];
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        corners[i] = Point(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    renderer.fillPolygon(corners, sides, color, kStraightOver);
}

// The band of `halfWidth` on either side of the segment.
void fillBand(Renderer& renderer, const Point& from, const Point& to, float halfWidth, const Rgba& color) {
    const Point along = to - from;
    const float length = along.length();
    // A segment of no length has no direction and would divide by zero below. Two equal ends
    // therefore leave only the discs that draw adds.
    if (!(length > 0) || !(halfWidth > 0)) return;
    // The direction turned a quarter and scaled to halfWidth: from (0, 0) to (10, 0) with
    // halfWidth 2 it is (0, 2), so the band spans y from -2 to 2.
    const Point side = Point(-along.y, along.x) * (halfWidth / length);
    const Point corners[4] = {from + side, to + side, to - side, from - side};
    renderer.fillPolygon(corners, 4, color, kStraightOver);
}

}  // namespace

void ShapeNode::draw() {
    Node::draw();
    Renderer* renderer = Renderer::current();
    if (!renderer) return;
    const uint8_t opacity = getDisplayedOpacity();
    auto colorOf = [opacity](const ColorF& c) {
        // Opacity scales alpha alone, in whole numbers rounded down: alpha 128 at opacity 128
        // gives 16384 / 255, so 64.
        return Rgba(toByte(c.r), toByte(c.g), toByte(c.b), static_cast<uint8_t>(toByte(c.a) * opacity / 255));
    };
    for (const Shape& shape : shapes_) {
        switch (shape.kind) {
            case Shape::kPolygon: {
                const int count = static_cast<int>(shape.points.size());
                renderer->fillPolygon(shape.points.data(), count, colorOf(shape.color), kStraightOver);
                if (shape.width > 0) {
                    for (int i = 0; i < count; ++i) {
                        // The remainder joins the last corner back to the first, closing the
                        // outline. Drawn after the fill, the border's inner half covers the fill's
                        // edge.
                        fillBand(*renderer, shape.points[i], shape.points[(i + 1) % count], shape.width / 2,
                                 colorOf(shape.border));
                    }
                }
                break;
            }
            case Shape::kDot:
                fillDisc(*renderer, shape.points[0], std::abs(shape.width), colorOf(shape.color));
                break;
            case Shape::kSegment: {
                const float radius = std::abs(shape.width);
                fillBand(*renderer, shape.points[0], shape.points[1], radius, colorOf(shape.color));
                fillDisc(*renderer, shape.points[0], radius, colorOf(shape.color));
                fillDisc(*renderer, shape.points[1], radius, colorOf(shape.color));
                break;
            }
        }
    }
}

void ShapeNode::describe(DumpFields& fields) const {
    Node::describe(fields);
    if (!shapes_.empty()) fields.addInt("shapes", static_cast<long>(shapes_.size()));
}

}  // namespace engine
