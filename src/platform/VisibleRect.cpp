/*
 * Derives the border points of the visible area from one static rectangle shared by every caller.
 * Each accessor goes through getVisibleRect(), which lets lazyInit() fill the rectangle before
 * handing out a copy. The y axis points up, so the top edge is the origin plus the height.
 */
#include "platform/VisibleRect.h"

#include "engine/scene/GlView.h"

using engine::Point;
using engine::Rect;

Rect VisibleRect::rect_;

void VisibleRect::lazyInit() {
    // One non-zero side is enough to count as filled. A 0 x 0 rectangle is read again on the next
    // call, so asking too early does not freeze an empty answer.
    if (rect_.size.width != 0 || rect_.size.height != 0) return;
    const engine::GlView* view = engine::GlView::getInstance();
    rect_.origin = view->getVisibleOrigin();
    rect_.size = view->getVisibleSize();
}

Rect VisibleRect::getVisibleRect() {
    lazyInit();
    return rect_;
}

Point VisibleRect::left() {
    const Rect r = getVisibleRect();
    // With origin (0, 20) and size 960 x 600 this gives (0, 320).
    return {r.origin.x, r.origin.y + r.size.height / 2};
}

Point VisibleRect::right() {
    const Rect r = getVisibleRect();
    return {r.origin.x + r.size.width, r.origin.y + r.size.height / 2};
}

Point VisibleRect::top() {
    const Rect r = getVisibleRect();
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height};
}

Point VisibleRect::bottom() {
    const Rect r = getVisibleRect();
    return {r.origin.x + r.size.width / 2, r.origin.y};
}

Point VisibleRect::center() {
    const Rect r = getVisibleRect();
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

Point VisibleRect::leftTop() {
    const Rect r = getVisibleRect();
    return {r.origin.x, r.origin.y + r.size.height};
}

Point VisibleRect::rightTop() {
    const Rect r = getVisibleRect();
    return {r.origin.x + r.size.width, r.origin.y + r.size.height};
}

Point VisibleRect::leftBottom() {
    return getVisibleRect().origin;
}

Point VisibleRect::rightBottom() {
    const Rect r = getVisibleRect();
    return {r.origin.x + r.size.width, r.origin.y};
}
