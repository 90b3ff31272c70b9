#pragma once
// A node that draws filled polygons, dots and thick segments. Headless, the shapes
// are recorded in the order they were drawn, in the node's own space, until
// `clear`. The node's content size is left alone: what it covers is the shapes'
// bounds (the bulletin's clipping stencil is a white rectangle drawn this way).

#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

// A colour with channels from 0 to 1, as drawing calls take it.
struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr ColorF() = default;
    constexpr ColorF(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    bool operator==(const ColorF& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const ColorF& o) const { return !(*this == o); }
};

class ShapeNode : public Node {
public:
    struct Shape {
        enum Kind { kPolygon, kDot, kSegment };
        Kind kind;
        // The polygon's corners; the dot's centre; the segment's two ends.
        std::vector<Point> points;
        // The polygon's fill, the dot's and the segment's colour.
        ColorF color;
        // The polygon's border width; the dot's and the segment's radius.
        float width;
        // The polygon's border colour.
        ColorF border;
    };

    ENGINE_CREATE_FUNC(ShapeNode)

    // A polygon of `count` corners (at least 3), filled, with a border of that
    // width centred on its outline (0: none). Fewer corners warn and draw nothing.
    void drawPolygon(const Point* points, unsigned count, const ColorF& fill, float borderWidth,
                     const ColorF& border);
    void drawDot(const Point& position, float radius, const ColorF& color);
    // A segment with round ends of that radius.
    void drawSegment(const Point& from, const Point& to, float radius, const ColorF& color);
    void clear() { shapes_.clear(); }

    const std::vector<Shape>& getShapes() const { return shapes_; }
    // Around everything drawn, borders and radii included, in the node's space; a
    // zero rect when nothing is drawn.
    Rect getShapesBounds() const;

    // The shapes in order, their colours times the displayed opacity: a polygon's
    // fill, then its border as a band along each side; dots as discs; segments as a
    // band with round ends.
    void draw() override;

    void describe(DumpFields& fields) const override;

private:
    std::vector<Shape> shapes_;
};

}  // namespace engine
