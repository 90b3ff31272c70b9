#include "engine/clip/ClipNode.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeNode.h"

namespace engine {

namespace {

// What a node covers in its own space: a shape node its shapes, others their content.
Rect coveredRect(const Node* node) {
    if (const ShapeNode* shapes = dynamic_cast<const ShapeNode*>(node)) return shapes->getShapesBounds();
    return Rect(Point(), node->getContentSize());
}

bool hasArea(const Rect& rect) { return rect.size.width > 0 && rect.size.height > 0; }

Rect united(const Rect& a, const Rect& b) {
    const float minX = std::min(a.getMinX(), b.getMinX()), minY = std::min(a.getMinY(), b.getMinY());
    const float maxX = std::max(a.getMaxX(), b.getMaxX()), maxY = std::max(a.getMaxY(), b.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Unites into `box` what the visible subtree of `node` covers; `parentToWorld` maps
// the space `node` is placed in.
void uniteCovered(const Node* node, const AffineTransform& parentToWorld, Rect& box) {
    if (!node->isVisible()) return;
    const AffineTransform toWorld = parentToWorld.concat(node->nodeToParentTransform());
    const Rect covered = coveredRect(node);
    if (hasArea(covered)) {
        const Rect world = toWorld.applyToRect(covered);
        box = hasArea(box) ? united(box, world) : world;
    }
    for (unsigned i = 0; i < node->getChildrenCount(); ++i) uniteCovered(node->getChildAtIndex(i), toWorld, box);
}

}  // namespace

ClipNode::~ClipNode() { safeRelease(stencil_); }

ClipNode* ClipNode::create() {
    ClipNode* clipper = new ClipNode();
    return autoreleased(clipper, clipper->init());
}

ClipNode* ClipNode::create(Node* stencil) {
    ClipNode* clipper = new ClipNode();
    return autoreleased(clipper, clipper->initWithStencil(stencil));
}

bool ClipNode::initWithStencil(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClipNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    if (isRunning()) {
        if (Node* old = ownedStencil()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
    }
    assignRetained(stencil_, stencil);
    if (isRunning()) {
        if (Node* fresh = ownedStencil()) {
            fresh->onEnter();
            fresh->onEnterTransitionDidFinish();
        }
    }
}

Rect ClipNode::getStencilWorldRect() const {
    Rect box;
    if (stencil_) uniteCovered(stencil_, nodeToWorldTransform(), box);
    return box;
}

// An owned stencil takes each step of the clipper's life: after the clipper and its
// children on the way in, before them on the way out.

void ClipNode::onEnter() {
    Node::onEnter();
    if (Node* stencil = ownedStencil()) stencil->onEnter();
}

void ClipNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (Node* stencil = ownedStencil()) stencil->onEnterTransitionDidFinish();
}

void ClipNode::onExitTransitionDidStart() {
    if (Node* stencil = ownedStencil()) stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClipNode::onExit() {
    if (Node* stencil = ownedStencil()) stencil->onExit();
    Node::onExit();
}

void ClipNode::cleanup() {
    if (Node* stencil = ownedStencil()) stencil->cleanup();
    Node::cleanup();
}

void ClipNode::visit() {
    if (!isVisible()) return;
    Renderer* renderer = Renderer::current();
    if (!renderer || !stencil_) {
        if (stencil_) stencil_->visit();
        Node::visit();
        return;
    }
    // The stencil is drawn in the clipper's space, into the mask only.
    renderer->pushNode(*this);
    renderer->beginStencil(alphaThreshold_);
    stencil_->visit();
    renderer->endStencil(inverted_);
    renderer->popNode();
    Node::visit();
    renderer->popStencil();
}

void ClipNode::describe(DumpFields& fields) const {
    Node::describe(fields);
    if (stencil_) fields.add("stencil", stencil_->className());
    if (inverted_) fields.addFlag("inverted");
    if (alphaThreshold_ != 1) fields.addFloat("alpha", alphaThreshold_);
}

}  // namespace engine
