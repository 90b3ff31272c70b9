#pragma once
// The visible part of the design space and its edge and corner points, for layouts
// that stick to the screen's borders. The rectangle is taken from the GL view at its
// first use after the resolution policy has run and kept from then on (taken again
// only while it is still empty).

#include "engine/base/Geometry.h"

class VisibleRect {
public:
    static engine::Rect getVisibleRect();

    static engine::Point left();
    static engine::Point right();
    static engine::Point top();
    static engine::Point bottom();
    static engine::Point center();
    static engine::Point leftTop();
    static engine::Point rightTop();
    static engine::Point leftBottom();
    static engine::Point rightBottom();

    // Forgets the rectangle, so that the next use takes it again from the view: for
    // a process that starts a new view (each test starts the engine anew).
    static void reset() { rect_ = engine::Rect(); }

    VisibleRect() = delete;

private:
    static void lazyInit();

    static engine::Rect rect_;
};
