#pragma once
// The behaviour that the CE node classes share, written once over the engine class
// each of them extends.
//
// - CEEnterExitEvents<Base>: the node is its own CEEventDispatcher and announces
//   EVENT_ONENTER right after it has entered the running scene and EVENT_ONEXIT
//   right after it has left it.
// - CELayerEvents<Base>: besides, every visibility change (also one that changes
//   nothing) announces EVENT_SHOW or EVENT_HIDE, and a single-touch registration of
//   the layer claims every touch that reaches it.

#include "common/ce/CEEvent.h"
#include "common/ce/CEEventDispatcher.h"
#include "engine/base/Geometry.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

template <class Base>
class CEEnterExitEvents : public Base, public CEEventDispatcher {
public:
    void onEnter() override {
        Base::onEnter();
        this->dispatchEventNamed(CEEvent::EVENT_ONENTER);
    }
    void onExit() override {
        Base::onExit();
        this->dispatchEventNamed(CEEvent::EVENT_ONEXIT);
    }
};

template <class Base>
class CELayerEvents : public CEEnterExitEvents<Base> {
public:
    void setVisible(bool visible) override {
        Base::setVisible(visible);
        this->dispatchEventNamed(visible ? CEEvent::EVENT_SHOW : CEEvent::EVENT_HIDE);
    }
    // The CE layers do not register for touches themselves; a subclass that does
    // swallows every touch that begins while it is registered.
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

protected:
    // The anchor counts for the position, and sits at the bottom left.
    void anchorAtBottomLeft() {
        this->ignoreAnchorPointForPosition(false);
        this->setAnchorPoint(engine::Point(0, 0));
    }
};
