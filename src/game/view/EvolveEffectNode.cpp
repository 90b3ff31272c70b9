/*
 * Flies a queue of nodes one by one into an end node and then removes itself. setItemQueue moves
 * the items onto this layer, and a timer started in onEnter launches one per tick through
 * _playEvolveEffect. Each item runs a chain of flash, trail, curved flight, flash and shrinking,
 * during which the end node pulses. The layer claims touches until the last item is gone. The end
 * node should be set before the first launch, since each flight's target is fixed when it starts.
 */
#include "game/view/EvolveEffectNode.h"

#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/view/FlightEffects.h"

using engine::Point;

namespace {
constexpr int kSpread = 40;
}  // namespace

// Balances the references taken by the three setters. The items still on the layer are held by its
// child list as well.
EvolveEffectNode::~EvolveEffectNode() {
    engine::safeRelease(lastItem_);
    engine::safeRelease(endNode_);
    engine::safeRelease(itemQueue_);
}

bool EvolveEffectNode::init() {
    if (!Layer::init()) return false;
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void EvolveEffectNode::setLastItem(engine::Node* item) { engine::assignRetained(lastItem_, item); }

void EvolveEffectNode::setEndNode(engine::Node* node) { engine::assignRetained(endNode_, node); }

void EvolveEffectNode::setItemQueue(engine::Array* items) {
    // A copy: the items leave the queue as they fly, the caller's array stays whole.
    engine::assignRetained(itemQueue_, items ? engine::Array::createWithArray(items) : nullptr);
    removeAllChildrenWithCleanup(true);
    // Cleared first, so an empty or null queue leaves no last item and the next check gives
    // touches back at once.
    setLastItem(nullptr);
    if (!items) return;
    // Earlier items lie on top: with three nodes the orders are 3, 2 and 1, so the next to fly is
    // drawn above those still waiting.
    int zOrder = static_cast<int>(items->count());
    for (engine::Object* object : *items) {
        auto* item = dynamic_cast<engine::Node*>(object);
        if (!item) continue;
        // Held while it changes parents: the old parent may hold its last reference.
        item->retain();
        // No cleanup, so actions already running on the item survive the move. Its position is not
        // converted either: the same numbers now count from this layer's origin.
        item->removeFromParentAndCleanup(false);
        addChild(item, zOrder--);
        item->release();
        setLastItem(item);
    }
}

unsigned EvolveEffectNode::queuedCount() const { return itemQueue_ ? itemQueue_->count() : 0; }

void EvolveEffectNode::onEnter() {
    Layer::onEnter();
    schedule(SCHEDULE_FN(EvolveEffectNode::checkAndRemoveMySelf), kCheckInterval, engine::kRepeatForever,
             kCheckDelay);
}

void EvolveEffectNode::onExit() {
    unscheduleAllSelectors();
    // Leaving the scene drops items in flight and those waiting, without finishing their effects.
    removeAllChildrenWithCleanup(true);
    Layer::onExit();
}

// Returning true claims the touch for this layer while the effect plays.
bool EvolveEffectNode::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

namespace {
// True only if the node is running and the running scene is found on its way up through its
// parents. An item that has removed itself has no parent, so the walk ends at null.
bool inRunningScene(engine::Node* node) {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    for (engine::Node* at = node; at; at = at->getParent()) {
        if (at == scene) return node->isRunning();
    }
    return false;
}
}  // namespace

void EvolveEffectNode::checkAndRemoveMySelf(float) {
    // lastItem_ is retained, so it can still be asked after it has left the layer. Once it is
    // gone, touches are let go and a pulse cut off midway is undone by resetting the scale.
    if (!lastItem_ || !inRunningScene(lastItem_)) {
        setTouchEnabled(false);
        if (endNode_) {
            endNode_->stopAllActions();
            endNode_->setScale(1);
        }
    }
    if (queuedCount() > 0) {
        engine::Node* next = dynamic_cast<engine::Node*>(itemQueue_->objectAtIndex(0));
        // Held across the removal, because the queue drops its own reference before the item is
        // launched. An entry that is not a node is discarded and uses up a tick.
        if (next) next->retain();
        itemQueue_->removeObjectAtIndex(0);
        if (next) {
            _playEvolveEffect(next);
            next->release();
        }
    } else if (getChildrenCount() == 0) {
        // Reached only with an empty queue and no children, so running effects are not cut short.
        // It stays the last step, as removal may release this object.
        removeFromParentAndCleanup(true);
    }
}

void EvolveEffectNode::_playEvolveEffect(engine::Node* item) {
    const Point start = item->getPosition();
    Point end;
    if (endNode_) {
        const engine::Size& size = endNode_->getContentSize();
        // The target is the end node's centre in world coordinates, while the item moves in this
        // layer's own. The two agree only while the layer lies unscaled at the world's origin.
        end = endNode_->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    }
    item->runAction(engine::Sequence::create(
        engine::CallFuncN::create(this, CALLN_FN(EvolveEffectNode::createBlikStartParticle)),
        engine::CallFuncN::create(this, CALLN_FN(EvolveEffectNode::createFlyParticle)), createFlyAction(start, end),
        engine::CallFuncN::create(this, CALLN_FN(EvolveEffectNode::createBlikParticle)), createFadeOutAction(),
        engine::RemoveSelf::create()));
}

engine::FiniteTimeAction* EvolveEffectNode::createFlyAction(const Point& start, const Point& end) {
    Point control1;
    Point control2;
    // A coin toss between a curve that bulges below the start and one that bulges
    // to its side.
    if (engine::Random::next() % 2 == 1) {
        // The end height is mirrored about the start: from y 100 to y 300 the first control point
        // is at -100 before the drift, which pulls the item down before it rises.
        control1 = Point(start.x + flight::drift(kSpread), 2 * start.y - end.y + flight::drift(kSpread));
        control2 = Point(end.x + flight::drift(kSpread), start.y + flight::drift(kSpread));
    } else {
        flight::sideControls(start, end, kSpread, control1, control2);
    }
    return flight::flyAction(control1, control2, end);
}

// The pulse starts together with the shrinking, and the item removes itself only when both have
// finished.
engine::FiniteTimeAction* EvolveEffectNode::createFadeOutAction() {
    return engine::Spawn::create(flight::shrinkAway(),
                                 engine::CallFunc::create(this, CALL_FN(EvolveEffectNode::endNodeSwallowEnergy)));
}

void EvolveEffectNode::createBlikStartParticle(engine::Node* item) {
    flight::addFlash(this, item, flight::kFlashStartPlist);
}

void EvolveEffectNode::createFlyParticle(engine::Node* item) { flight::addTrail(this, item); }

void EvolveEffectNode::createBlikParticle(engine::Node* item) { flight::addFlash(this, item, flight::kFlashEndPlist); }

void EvolveEffectNode::endNodeSwallowEnergy() {
    if (!endNode_) return;
    // Arrivals can overlap, so the scale is reset and the earlier pulse stopped before a new one
    // starts. It grows to 1.5 and returns to 1 in 0.4 seconds; any other action on the end node is
    // stopped too.
    endNode_->setScale(1);
    endNode_->stopAllActions();
    endNode_->runAction(engine::EaseInOut::create(
        engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.5f), engine::ScaleTo::create(0.2f, 1.0f)), 3));
}
