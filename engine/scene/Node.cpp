/*
 * Keeps a tree of retained children in drawing order and carries enter, exit, clean-up and visit
 * calls down through it. Additions pass through attachChild, which picks the list position and,
 * under a running parent, enters the child at once; removals undo this in reverse. The running
 * flag ties the tree to the director's scheduler and action manager: work started on a node that
 * is not running is added paused, and onEnter resumes it. Transforms and displayed colours are not
 * stored but worked out on request by following the parent pointers upwards.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/actions/ActionManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actions() { return Director::getInstance()->getActionManager(); }

}  // namespace

// ---- DumpFields

void DumpFields::beginField(const char* key) {
    // The space comes first, so the finished line can be put straight after a class name, as in
    // "Layer tag=3 z=0".
    line_ += ' ';
    line_ += key;
}

void DumpFields::add(const char* key, const std::string& value) {
    beginField(key);
    line_ += '=';
    line_ += value;
}

void DumpFields::addInt(const char* key, long value) { add(key, std::to_string(value)); }

void DumpFields::addFloat(const char* key, float value) { add(key, formatString("%.2f", value)); }

void DumpFields::addPoint(const char* key, const Point& value) {
    add(key, formatString("(%.2f,%.2f)", value.x, value.y));
}

void DumpFields::addSize(const char* key, const Size& value) {
    add(key, formatString("(%.2f,%.2f)", value.width, value.height));
}

void DumpFields::addText(const char* key, const std::string& text) { add(key, '"' + text + '"'); }

void DumpFields::addFlag(const char* name) { beginField(name); }

// ---- construction

Node::VisitHook Node::visitHook_ = nullptr;

// The list exists from construction on, and removeAllChildrenWithCleanup swaps it rather than
// dropping it, so the code here need not test it for null.
Node::Node() : children_(new Array()) {}

Node::~Node() {
    // Children can outlive this node when someone else retains them. Their parent pointer is a
    // plain one, so it is cleared before the list lets go of them.
    for (Object* child : *children_) static_cast<Node*>(child)->parent_ = nullptr;
    children_->release();
    safeRelease(userObject_);
}

Node* Node::create() {
    Node* node = new Node();
    return autoreleased(node, node->init());
}

bool Node::init() { return true; }

// ---- geometry

void Node::setPosition(const Point& position) { position_ = position; }
// The setters just store. Since transforms are computed afresh on each request, there is no cached
// matrix to mark stale.
void Node::setAnchorPoint(const Point& anchor) { anchorPoint_ = anchor; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }
// Writes both fields directly, so an override of setScaleX or setScaleY is not called from here.
void Node::setScale(float scale) { scaleX_ = scaleY_ = scale; }
void Node::setScaleX(float scale) { scaleX_ = scale; }
void Node::setScaleY(float scale) { scaleY_ = scale; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setSkewX(float degrees) { skewX_ = degrees; }
void Node::setSkewY(float degrees) { skewY_ = degrees; }
void Node::setVertexZ(float z) { vertexZ_ = z; }
void Node::setVisible(bool visible) { visible_ = visible; }

Point Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

// The translation is centre minus the matrix applied to centre, which keeps centre where it is.
// With zAngle 60 and xAngle 0, squash is -0.5, a is 0.5, d is 1 and bc is 0: the content is halved
// in x about centre and unchanged in y.
AffineTransform Camera::turnAbout(const Point& centre) const {
    if (!dirty_) return AffineTransform::identity();
    // I + (cos z - 1)·u·uᵀ with u the unit direction of the x angle: the squash.
    const float squash = std::cos(degreesToRadians(zAngle)) - 1;
    const float ux = std::cos(degreesToRadians(xAngle)), uy = std::sin(degreesToRadians(xAngle));
    const float a = 1 + squash * ux * ux, bc = squash * ux * uy, d = 1 + squash * uy * uy;
    return AffineTransform::make(a, bc, bc, d, centre.x - (a * centre.x + bc * centre.y),
                                 centre.y - (bc * centre.x + d * centre.y));
}

AffineTransform Node::nodeToDrawnParentTransform() const {
    const AffineTransform toParent = nodeToParentTransform();
    if (!camera_ || !camera_->isDirty()) return toParent;
    // The argument of concat acts first, so the camera turns the content in the node's own space
    // before the node is placed in its parent.
    return toParent.concat(camera_->turnAbout(getAnchorPointInPoints()));
}

Camera* Node::getCamera() {
    if (!camera_) camera_.reset(new Camera());
    return camera_.get();
}

// ---- colour and opacity

void Node::setOpacity(uint8_t opacity) { opacity_ = opacity; }
void Node::setColor(const Rgb& color) { color_ = color; }

uint8_t Node::getDisplayedOpacity() const {
    // The climb ends at the first parent that does not cascade; nothing above that one counts,
    // even if it cascades itself.
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    // The product is computed as int, so it cannot overflow, and the division rounds down: 128
    // under a displayed 128 gives 16384 / 255 = 64.
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Rgb Node::getDisplayedColor() const {
    // Colour follows its own cascade flag, apart from opacity. Each channel is then scaled like
    // opacity, so a white parent leaves the colour as it is.
    if (!parent_ || !parent_->cascadeColor_) return color_;
    const Rgb above = parent_->getDisplayedColor();
    return Rgb(static_cast<uint8_t>(color_.r * above.r / 255), static_cast<uint8_t>(color_.g * above.g / 255),
               static_cast<uint8_t>(color_.b * above.b / 255));
}

// ---- tree

void Node::addChild(Node* child) {
    // The null test has to come here, as the child's own z and tag are read before attachChild
    // could refuse it.
    if (child) addChild(child, child->zOrder_, child->tag_);
    else warn("addChild: no child");
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
    else warn("addChild: no child");
}

void Node::addChild(Node* child, int zOrder, int tag) { attachChild(child, zOrder, tag, Place::ByZ, nullptr); }

void Node::insertChildBefore(Node* child, Node* sibling) {
    // The 0 is a placeholder: attachChild replaces it with the sibling's z, which keeps the list
    // sorted.
    attachChild(child, 0, child ? child->tag_ : kInvalidTag, Place::Before, sibling);
}

void Node::insertChildAfter(Node* child, Node* sibling) {
    attachChild(child, 0, child ? child->tag_ : kInvalidTag, Place::After, sibling);
}

void Node::insertChildAtIndex(Node* child, unsigned index) {
    const unsigned count = children_->count();
    if (index < count) {
        insertChildBefore(child, getChildAtIndex(index));
    } else if (count > 0) {
        insertChildAfter(child, getChildAtIndex(count - 1));
    } else {
        // With no sibling to copy from, the child keeps its own z.
        addChild(child);
    }
}

unsigned Node::arrivalIndexFor(int zOrder) const {
    // From the back: the newest arrival goes after every child of equal or lower z,
    // and most additions land at the end.
    unsigned index = children_->count();
    while (index > 0 && static_cast<Node*>(children_->data()[index - 1])->zOrder_ > zOrder) --index;
    // With z values 0, 0, 1, 2 and a new z of 0, the index steps from 4 to 2, behind both zeros.
    return index;
}

// All refusals come before the first change, so a rejected child keeps its z, tag and parent.
void Node::attachChild(Node* child, int zOrder, int tag, Place place, Node* sibling) {
    if (!child) {
        warn("addChild: no child");
        return;
    }
    if (child->parent_) {
        warn("addChild: %s already has a parent", child->className().c_str());
        return;
    }
    // Starts at this node itself, so adding a node to itself is refused along with adding one of
    // its ancestors. A cycle would make the walks up and down the tree endless.
    for (const Node* up = this; up; up = up->parent_) {
        if (up == child) {
            warn("addChild: a node cannot be its own descendant");
            return;
        }
    }
    unsigned index;
    if (place == Place::ByZ) {
        index = arrivalIndexFor(zOrder);
    } else {
        const unsigned at = sibling ? children_->indexOfObject(sibling) : Array::npos;
        if (at == Array::npos) {
            warn("insertChild: the sibling is not a child of this node");
            return;
        }
        zOrder = sibling->zOrder_;
        index = place == Place::Before ? at : at + 1;
    }
    // The links and the list entry are complete before the enter calls, so the child's handlers
    // can already use their parent, z and tag.
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    children_->insertObject(child, index);
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    const unsigned index = children_->indexOfObject(child);
    // A node that is not a child here is ignored without a warning.
    if (index != Array::npos) detachChildAt(index, cleanup);
}

void Node::detachChildAt(unsigned index, bool cleanup) {
    Node* child = static_cast<Node*>(children_->objectAtIndex(index));
    child->retain();  // exit handlers may drop other references to it
    // Exit and clean-up run while the child is still linked, so its handlers can reach the parent.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The handlers may have moved things around; take it out wherever it is now.
    if (child->parent_ == this) {
        child->parent_ = nullptr;
        children_->removeObject(child);
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
    else warn("removeChildByTag: no child with tag %d", tag);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // An empty list returns early and keeps its array, with no needless swap.
    if (children_->empty()) return;
    // The old list stays alive while its nodes leave; the handlers see the new one.
    Array* leaving = children_;
    // Children that a handler adds to this node land in the new list and so survive the removal.
    children_ = new Array();
    for (Object* object : *leaving) {
        Node* child = static_cast<Node*>(object);
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
    // Drops the list's references last, after each node has had its calls and lost its parent
    // pointer.
    leaving->release();
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) {
        warn("reorderChild: not a child of this node");
        return;
    }
    // Removing the child from the list may drop its last reference, so it is held until it is back
    // in.
    child->retain();
    children_->removeObject(child);
    // The child is out of the list while its new place is sought, so it is not compared with
    // itself. It gets no exit or enter calls, and its timers and actions run on.
    child->zOrder_ = zOrder;
    children_->insertObject(child, arrivalIndexFor(zOrder));
    child->release();
}

void Node::setZOrder(int zOrder) {
    if (parent_) parent_->reorderChild(this, zOrder);
    else zOrder_ = zOrder;
}

Node* Node::getChildByTag(int tag) const {
    for (Object* object : *children_) {
        Node* child = static_cast<Node*>(object);
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildAtIndex(unsigned index) const {
    // An index past the end gives null, with no warning.
    return index < children_->count() ? static_cast<Node*>(children_->data()[index]) : nullptr;
}

// ---- life cycle
// Index loops throughout: handlers may add or remove children while we go.

void Node::onEnter() {
    for (unsigned i = 0; i < children_->count(); ++i) getChildAtIndex(i)->onEnter();
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
    // Set last: while the children enter, a child appended to this node is not entered by
    // attachChild, but the loop above reaches it because it reads the count anew at each step.
    running_ = true;
}

void Node::onEnterTransitionDidFinish() {
    for (unsigned i = 0; i < children_->count(); ++i) getChildAtIndex(i)->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (unsigned i = 0; i < children_->count(); ++i) getChildAtIndex(i)->onExitTransitionDidStart();
}

void Node::onExit() {
    // The reverse of onEnter: this node is paused and no longer running before its children hear
    // of the exit.
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
    running_ = false;
    for (unsigned i = 0; i < children_->count(); ++i) getChildAtIndex(i)->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (unsigned i = 0; i < children_->count(); ++i) getChildAtIndex(i)->cleanup();
}

void Node::visit() {
    if (!visible_) return;
    // The hook sees a node before its children and before the node's transform is pushed.
    if (visitHook_) visitHook_(this);
    // Drawing: the node's transform on top of its parent's while its subtree draws.
    Renderer* renderer = Renderer::current();
    if (renderer) renderer->pushNode(*this);
    // One index serves both loops. As the list ascends in z, the first child at 0 or above ends
    // the part behind the node: with z -1, 0 and 2, the order is child -1, this node, child 0,
    // child 2.
    unsigned i = 0;
    for (; i < children_->count(); ++i) {
        Node* child = getChildAtIndex(i);
        if (child->zOrder_ >= 0) break;
        child->visit();
    }
    draw();
    for (; i < children_->count(); ++i) getChildAtIndex(i)->visit();
    // Balances the push above; the same pointer is tested, so the two stay paired even if the
    // current renderer changes during the visit.
    if (renderer) renderer->popNode();
}

void Node::draw() { ++drawCount_; }

// ---- actions

Action* Node::runAction(Action* action) {
    if (!action) {
        warn("runAction: no action");
        return nullptr;
    }
    // The last argument adds the action paused when the node is not running; onEnter resumes it
    // later.
    actions()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }
// Passes the action alone, whereas the look-ups by tag also pass this node as the target.
void Node::stopAction(Action* action) { actions()->removeAction(action); }
void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions()->getActionByTag(tag, const_cast<Node*>(this)); }

unsigned Node::numberOfRunningActions() const {
    return actions()->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// ---- scheduling

void Node::schedule(ScheduleFn fn) { schedule(fn, 0); }
void Node::schedule(ScheduleFn fn, float interval) { schedule(fn, interval, kRepeatForever, 0); }

void Node::schedule(ScheduleFn fn, float interval, unsigned repeat, float delay) {
    // The other schedule forms end up here, so this is where timers get this node as target and
    // start paused if it is not running.
    scheduler()->scheduleSelector(fn, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(ScheduleFn fn, float delay) { schedule(fn, 0, 0, delay); }
void Node::unschedule(ScheduleFn fn) { scheduler()->unscheduleSelector(fn, this); }
void Node::unscheduleAllSelectors() { scheduler()->unscheduleAll(this); }
void Node::scheduleUpdateWithPriority(int priority) { scheduler()->scheduleUpdate(this, priority, !running_); }
void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

// ---- spaces

AffineTransform Node::nodeToParentTransform() const {
    // M = R·K·S with R clockwise on screen (y up), then p' = M·(p − A) + pos'.
    const float radians = degreesToRadians(rotation_);
    // At 90 degrees c is 0 and s is 1, so an unscaled, unskewed (1, 0) becomes (0, -1): right
    // turns to down, which is clockwise with y up.
    const float c = std::cos(radians), s = std::sin(radians);
    const float kx = std::tan(degreesToRadians(skewX_)), ky = std::tan(degreesToRadians(skewY_));
    // K·S = [sx, kx·sy; ky·sx, sy], then R = [c, s; −s, c] in front.
    const float m00 = c * scaleX_ + s * ky * scaleX_;
    const float m01 = c * kx * scaleY_ + s * scaleY_;
    const float m10 = -s * scaleX_ + c * ky * scaleX_;
    const float m11 = -s * kx * scaleY_ + c * scaleY_;
    const Point anchor = getAnchorPointInPoints();
    // Adding the anchor makes the node's origin land on the position when it is neither scaled,
    // turned nor skewed.
    const Point pos = ignoreAnchor_ ? position_ + anchor : position_;
    // The matrix goes in column by column, hence m10 before m01. The offset brings the anchor onto
    // pos: with scale 2, anchor (50, 25) and pos (10, 10) it is (-90, -40), and 2·50 - 90 = 10.
    return AffineTransform::make(m00, m10, m01, m11, pos.x - (m00 * anchor.x + m01 * anchor.y),
                                 pos.y - (m10 * anchor.x + m11 * anchor.y));
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each parent goes on the left because its transform acts after those below it. Cameras are
    // left out, so converted points ignore their turn.
    for (const Node* up = parent_; up; up = up->parent_) t = up->nodeToParentTransform().concat(t);
    return t;
}

Point Node::convertToNodeSpace(const Point& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
Point Node::convertToWorldSpace(const Point& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    // A null touch gives a default point instead of a conversion.
    return touch ? convertToNodeSpace(touch->getLocation()) : Point();
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Point();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(Point(), contentSize_));
}

// ---- inspection

std::string Node::className() const {
    // Node has virtual methods, so typeid yields the class of the actual object, not Node.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is freed here, after the copy into
    // name. On failure it is null, which free accepts, and the mangled name is used.
    std::free(demangled);
    static const std::string prefix = "engine::";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

void Node::describe(DumpFields& fields) const {
    // Compared with the class's own default, so a class that starts at (0.5, 0.5) through
    // setDefaultAnchorPoint does not list it.
    if (anchorPoint_ != defaultAnchor_) fields.addPoint("anchor", anchorPoint_);
    if (scaleX_ != 1 || scaleY_ != 1) fields.addPoint("scale", Point(scaleX_, scaleY_));
    if (rotation_ != 0) fields.addFloat("rotation", rotation_);
    if (!visible_) fields.addFlag("hidden");
    if (opacity_ != 255) fields.addInt("opacity", opacity_);
    if (color_ != Rgb()) {
        fields.add("color", "(" + std::to_string(color_.r) + "," + std::to_string(color_.g) + "," +
                                std::to_string(color_.b) + ")");
    }
    if (vertexZ_ != 0) fields.addFloat("vertexZ", vertexZ_);
    if (camera_ && camera_->isDirty()) {
        fields.add("camera", formatString("(%.2f,%.2f,%.2f)", camera_->radius, camera_->zAngle, camera_->xAngle));
    }
    // Read-only: a dump never makes a director.
    Director* director = Director::existingInstance();
    // Without a director, the action and touch fields are left out.
    if (!director) return;
    if (unsigned running = director->getActionManager()->numberOfRunningActionsInTarget(const_cast<Node*>(this))) {
        fields.addInt("actions", running);
    }
    // Node is not a TouchDelegate, but a subclass such as Layer is both. The cast finds that other
    // base at run time and gives null for the rest.
    if (const TouchDelegate* delegate = dynamic_cast<const TouchDelegate*>(this)) {
        const TouchDispatcher* dispatcher = director->getTouchDispatcher();
        if (dispatcher->isTargetedDelegate(delegate) || dispatcher->isStandardDelegate(delegate)) {
            fields.addInt("touch", dispatcher->priorityOf(delegate));
            if (dispatcher->isSwallowing(delegate)) fields.addFlag("swallow");
        }
    }
}

std::string Node::description() const {
    DumpFields fields;
    fields.addInt("tag", tag_);
    fields.addInt("z", zOrder_);
    fields.addPoint("pos", position_);
    fields.addSize("size", contentSize_);
    // Virtual, so subclass fields follow the common head in the same line.
    describe(fields);
    return className() + fields.str();
}

void Node::walk(const std::function<void(Node*)>& fn) {
    // The children are read after fn returns, so those it adds are walked too; fn must leave the
    // node itself alive.
    fn(this);
    for (unsigned i = 0; i < children_->count(); ++i) getChildAtIndex(i)->walk(fn);
}

namespace {

void dumpInto(const Node* node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node->description();
    out += '\n';
    for (unsigned i = 0; i < node->getChildrenCount(); ++i) dumpInto(node->getChildAtIndex(i), depth + 1, out);
}

}  // namespace

std::string dumpTree(Node* root) {
    std::string out;
    // A null root gives an empty string.
    if (root) dumpInto(root, 0, out);
    return out;
}

}  // namespace engine
