/*
 * Finds nodes in the scene tree, judges whether a finger could reach them, and sends touches to
 * the GL view. A search walks the tree from a root and keeps the first node that passes both the
 * caller's test and a visibility test; the stricter of these also needs the centre on the screen
 * and not cut away by a scroll view. Places are worked out in design space and turned into pixels
 * only when a touch is sent. Steadiness is fed such a centre frame by frame and tells when it has
 * stopped moving.
 */
#include "host_script/SceneTaps.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scroll/ScrollView.h"

namespace scene_taps {

namespace {

bool onTheScreen(const engine::Point& point) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Point origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    return point.x >= origin.x && point.x <= origin.x + size.width && point.y >= origin.y &&
           point.y <= origin.y + size.height;
}

// The view's entry points take arrays of touches; a count of one lets the addresses of single
// locals serve as those arrays.
void sendTouch(void (engine::GlView::*entry)(int, const int*, const float*, const float*), const engine::Point& point) {
    engine::GlView* view = engine::GlView::getInstance();
    const engine::Point pixel = view->glToPixel(point);
    const int id = kTouchId;
    const float x = pixel.x;
    const float y = pixel.y;
    (view->*entry)(1, &id, &x, &y);
}

}  // namespace

// The leading space and the closing quote make the match exact: "OK" matches neither text="OK!"
// nor a field whose name merely ends in text.
bool shows(const engine::Node* node, const std::string& text) {
    engine::DumpFields fields;
    node->describe(fields);
    const std::string& line = fields.str();
    return line.find(" text=\"" + text + "\"") != std::string::npos ||
           line.find(" frame=\"" + text + "\"") != std::string::npos;
}

bool isVisible(const engine::Node* node) {
    if (!node) return false;
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool isShown(const engine::Node* node) {
    // isVisible must come first: it turns down a null node, which the other two checks would
    // dereference.
    return isVisible(node) && onTheScreen(centreOf(node)) && !clippingScrollView(node);
}

engine::ScrollView* clippingScrollView(const engine::Node* node) {
    const engine::Point centre = centreOf(node);
    engine::ScrollView* nearest = nullptr;
    for (engine::Node* above = node->getParent(); above; above = above->getParent()) {
        auto* scroll = dynamic_cast<engine::ScrollView*>(above);
        if (!scroll || !scroll->isClippingToBounds()) continue;
        const engine::Rect view = rectOf(scroll);
        if (view.containsPoint(centre)) continue;
        if (!nearest) nearest = scroll;
        const bool beyondY = centre.y < view.getMinY() || centre.y > view.getMaxY();
        const bool beyondX = centre.x < view.getMinX() || centre.x > view.getMaxX();
        const int direction = scroll->getDirection();
        // Say a horizontal row sits in a vertical column whose view spans y 0 to 600, and the
        // centre is at y -40, below both. The row is nearest, but scrolling it sideways cannot
        // help, so the loop goes on and returns the column.
        if ((beyondY && direction != engine::ScrollView::kDirectionHorizontal) ||
            (beyondX && direction != engine::ScrollView::kDirectionVertical)) {
            return scroll;
        }
    }
    return nearest;
}

engine::Rect rectOf(const engine::Node* node) {
    // Through a Node pointer a scroll view's content size is its view's size.
    const engine::Size& size = node->getContentSize();
    const engine::Point low = node->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point high = node->convertToWorldSpace(engine::Point(size.width, size.height));
    // A mirrored node swaps its corners, hence the minimum and the absolute values: corners (300,
    // 100) and (200, 150) give a rectangle at (200, 100), 100 wide and 50 high.
    return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y));
}

engine::Point centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

namespace {

engine::Node* first(const std::function<bool(engine::Node*)>& wanted, engine::Node* root,
                    bool (*standing)(const engine::Node*)) {
    if (!root) root = engine::Director::getInstance()->getRunningScene();
    if (!root) return nullptr;
    engine::Node* found = nullptr;
    root->walk([&](engine::Node* node) {
        // The walk is not stopped by a match; testing found first keeps the earliest node and
        // spares the later ones both tests.
        if (!found && wanted(node) && standing(node)) found = node;
    });
    return found;
}

}  // namespace

engine::Node* firstShown(const std::function<bool(engine::Node*)>& wanted, engine::Node* root) {
    return first(wanted, root, isShown);
}

engine::Node* firstVisible(const std::function<bool(engine::Node*)>& wanted, engine::Node* root) {
    return first(wanted, root, isVisible);
}

void touchDown(const engine::Point& point) { sendTouch(&engine::GlView::pixelTouchesBegan, point); }
void touchMove(const engine::Point& point) { sendTouch(&engine::GlView::pixelTouchesMoved, point); }
void touchUp(const engine::Point& point) { sendTouch(&engine::GlView::pixelTouchesEnded, point); }
void touchCancel(const engine::Point& point) { sendTouch(&engine::GlView::pixelTouchesCancelled, point); }

bool Steadiness::update(const engine::Point* at, double elapsed) {
    if (!at) {
        seen_ = false;
        return false;
    }
    // Any change of place, however small, restarts the wait, and a first sighting never counts as
    // settled. A node first seen at rest at 2.0 s gives false at 2.2 s and true from 2.25 s on.
    if (!seen_ || *at != at_) {
        seen_ = true;
        at_ = *at;
        since_ = elapsed;
        return false;
    }
    return elapsed + 1e-9 >= since_ + kSettleSeconds;
}

}  // namespace scene_taps
