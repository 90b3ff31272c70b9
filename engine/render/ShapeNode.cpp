#include "engine/render/ShapeNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

void ShapeNode::drawPolygon(const Point* points, unsigned count, const ColorF& fill, float borderWidth,
                            const ColorF& border) {
    if (!points || count < 3) {
        warn("ShapeNode::drawPolygon: a polygon needs 3 corners, %u given", points ? count : 0);
        return;
    }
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
    float minX = shapes_.front().points.front().x, maxX = minX;
    float minY = shapes_.front().points.front().y, maxY = minY;
    for (const Shape& shape : shapes_) {
        // A border is centred on the outline; a radius reaches all around.
        const float reach = shape.kind == Shape::kPolygon ? shape.width / 2 : std::abs(shape.width);
        for (const Point& p : shape.points) {
            minX = std::min(minX, p.x - reach);
            maxX = std::max(maxX, p.x + reach);
            minY = std::min(minY, p.y - reach);
            maxY = std::max(maxY, p.y + reach);
        }
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void ShapeNode::describe(DumpFields& fields) const {
    Node::describe(fields);
    if (!shapes_.empty()) fields.addInt("shapes", static_cast<long>(shapes_.size()));
}

}  // namespace engine
