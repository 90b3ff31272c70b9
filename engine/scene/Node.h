#pragma once
// The scene-graph node: geometry, the ordered child list, the enter/exit life
// cycle, colour and opacity with cascading, and the node's share of the director's
// scheduler and action manager.
//
// - Child order is drawing order: ascending z, equal z by arrival. Adding and
//   re-ordering count as arrivals, so a re-ordered child goes in front of its
//   equal-z siblings. The insert operations place a child directly before or after
//   a sibling and give it that sibling's z.
// - Tags are not unique; look-ups take the first child in child order.
// - A node point p maps into its parent as pos' + R·K·S·(p − A): A the anchor in
//   points, S the scale, K the skew, R the clockwise rotation; pos' is the position,
//   or position + A when the anchor is ignored for positioning.
// - onEnter: children enter first, then the node resumes its timers and actions and
//   counts as running. onExit: the node pauses and stops running, then its children
//   exit. A child added to a running parent enters (onEnter, then
//   onEnterTransitionDidFinish) before addChild returns.
// - Removal with clean-up stops the subtree's actions and timers; without, they
//   stay, paused while the node is off the running tree.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/Camera.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Action;
class ActionManager;
class Touch;

// The fields of one dump line after the common head. Each class adds what differs
// from its defaults through Node::describe.
class DumpFields {
public:
    void add(const char* key, const std::string& value);  // key=value, as given
    void addInt(const char* key, long value);
    void addFloat(const char* key, float value);          // two decimals
    void addPoint(const char* key, const Point& value);   // (x,y)
    void addSize(const char* key, const Size& value);     // (w,h)
    void addText(const char* key, const std::string& text);  // key="text"
    void addFlag(const char* name);                       // the bare name
    const std::string& str() const { return line_; }

private:
    void beginField(const char* key);
    std::string line_;
};

class Node : public Object {
public:
    static constexpr int kInvalidTag = -1;

    Node();
    ~Node() override;

    static Node* create();
    virtual bool init();

    // ---- geometry
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }

    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchorPoint_; }
    Point getAnchorPointInPoints() const;
    void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    // getScale is the x scale; the two differ only when set apart.
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    virtual void setVertexZ(float z);
    float getVertexZ() const { return vertexZ_; }

    // The node's own flag; invisible subtrees are not visited.
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // ---- colour and opacity; displayed values follow a cascading parent
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Rgb& color);
    const Rgb& getColor() const { return color_; }
    Rgb getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Made on first use.
    Camera* getCamera();
    bool hasCamera() const { return camera_ != nullptr; }

    // ---- tree
    // The one- and two-argument forms keep the child's own tag (and z).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Directly before / after a child, with its z. Nothing when `sibling` is not a child.
    void insertChildBefore(Node* child, Node* sibling);
    void insertChildAfter(Node* child, Node* sibling);
    // Before the child now at `index`; past the end, after the last child.
    void insertChildAtIndex(Node* child, unsigned index);

    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // A re-ordered child goes in front of its equal-z siblings.
    virtual void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    Array* getChildren() const { return children_; }
    unsigned getChildrenCount() const { return children_->count(); }
    Node* getChildAtIndex(unsigned index) const;
    Node* getParent() const { return parent_; }

    int getZOrder() const { return zOrder_; }
    // Re-orders within the parent when there is one.
    void setZOrder(int zOrder);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isRunning() const { return running_; }

    void setUserObject(Object* object) { assignRetained(userObject_, object); }
    Object* getUserObject() const { return userObject_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // ---- life cycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the subtree's actions and timers.
    virtual void cleanup();
    // Nothing when invisible; else the children below z 0, draw(), the rest.
    virtual void visit();
    // Counts the calls; with drawing on, each class that shows something draws it
    // here (a plain node shows nothing).
    virtual void draw();
    unsigned long getDrawCount() const { return drawCount_; }
    // Render targets record what is visited into them: while one is begun, the hook
    // sees every node whose visit goes ahead. None (the default) turns it off.
    using VisitHook = void (*)(Node* node);
    static void setVisitHook(VisitHook hook) { visitHook_ = hook; }

    // ---- actions (the director's action manager; paused while not running)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // ---- scheduling (the director's scheduler; paused while not running)
    void schedule(ScheduleFn fn);
    void schedule(ScheduleFn fn, float interval);
    void schedule(ScheduleFn fn, float interval, unsigned repeat, float delay);
    void scheduleOnce(ScheduleFn fn, float delay);
    void unschedule(ScheduleFn fn);
    // Timers and the update entry.
    void unscheduleAllSelectors();
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();

    // ---- spaces
    AffineTransform nodeToParentTransform() const;
    // What the renderer draws the node's content with: the transform to the parent
    // after the camera's turn (Camera.h); the plain transform without a camera.
    AffineTransform nodeToDrawnParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // Relative to the anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;
    // In the parent's space, around the transformed corners of (0, 0, content size).
    Rect boundingBox() const;

    // ---- inspection
    // Adds this class's non-default fields to its dump line; overrides call the base first.
    virtual void describe(DumpFields& fields) const;
    // The class name without namespace, as the dump shows it.
    std::string className() const;
    // "Class tag=.. z=.. pos=(..) size=(..)" and the described fields.
    std::string description() const;
    // Depth first, the node before its children, in child order.
    void walk(const std::function<void(Node*)>& fn);

protected:
    // For classes whose anchor starts elsewhere than (0, 0): sets the anchor and
    // makes it the one the dump leaves out.
    void setDefaultAnchorPoint(const Point& anchor) {
        defaultAnchor_ = anchor;
        anchorPoint_ = anchor;
    }

private:
    enum class Place { ByZ, Before, After };
    // Every way of adding goes through here.
    void attachChild(Node* child, int zOrder, int tag, Place place, Node* sibling);
    // Removes the child at `index`, with the exit calls when running.
    void detachChildAt(unsigned index, bool cleanup);
    // Index where a child of z goes as the newest arrival.
    unsigned arrivalIndexFor(int zOrder) const;

    Point position_;
    Point anchorPoint_;
    Point defaultAnchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0;
    float skewY_ = 0;
    float vertexZ_ = 0;
    int zOrder_ = 0;
    int tag_ = kInvalidTag;
    uint8_t opacity_ = 255;
    Rgb color_;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    Node* parent_ = nullptr;  // not retained
    Array* children_;         // retains the children
    Object* userObject_ = nullptr;
    void* userData_ = nullptr;
    std::unique_ptr<Camera> camera_;
    unsigned long drawCount_ = 0;

    static VisitHook visitHook_;
};

// One line per node, indented two spaces per level.
std::string dumpTree(Node* root);

}  // namespace engine
