#pragma once
// What the host's scripted taps and its gallery share: which nodes of the running
// scene a finger can reach, where it lands on them, when a node has come to rest,
// and the touches themselves, which enter through the GL view's pixel entry points
// as a device's finger does. GL thread only.

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace scene_taps {

// The touch id of scripted taps (the host's mouse is 0).
constexpr int kTouchId = 1;
// Seconds a node must stand still at one place before it is tapped, so that a
// button sliding in is tapped where it comes to rest.
constexpr double kSettleSeconds = 0.25;

// The node's text or frame as the scene dump writes it is `text`: a label's
// text="..." or a sprite's frame="...".
bool shows(const engine::Node* node, const std::string& text);
// The node and its parents are visible.
bool isVisible(const engine::Node* node);
// The node is visible and its centre lies on the screen, inside every scroll view
// that holds it.
bool isShown(const engine::Node* node);
// The nearest scroll view holding the node whose rectangle its centre lies outside
// of, so that it is cut away; none when none is. Of those, the nearest that
// scrolls along the way the centre lies outside (a page's column, not a row of
// prizes within it) is the one that brings it into view; the nearest when none
// does.
engine::ScrollView* clippingScrollView(const engine::Node* node);
// A node's rectangle in design space: a scroll view's is its view's.
engine::Rect rectOf(const engine::Node* node);
// The centre of a node in design space (GL coordinates), where a tap lands on it.
engine::Point centreOf(const engine::Node* node);
// The first node under `root` (the running scene when none), in walk order, that
// is shown and for which `wanted` holds; none without one.
engine::Node* firstShown(const std::function<bool(engine::Node*)>& wanted, engine::Node* root = nullptr);
// The same for the first node that is visible, whether a scroll view cuts it away
// or not.
engine::Node* firstVisible(const std::function<bool(engine::Node*)>& wanted, engine::Node* root = nullptr);

// A finger on the GL view at a design point: down, then up (or cancelled) where it
// went down.
void touchDown(const engine::Point& point);
void touchMove(const engine::Point& point);
void touchUp(const engine::Point& point);
void touchCancel(const engine::Point& point);

// Follows where a node stands from frame to frame.
class Steadiness {
public:
    // After a frame, with where the node stands (none: not shown) and the game
    // time: true once it has stood at that place for kSettleSeconds.
    bool update(const engine::Point* at, double elapsed);
    void reset() { seen_ = false; }

private:
    bool seen_ = false;
    engine::Point at_;
    double since_ = 0;
};

}  // namespace scene_taps
