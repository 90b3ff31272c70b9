#pragma once
// Shared by the touch tests: a layer that claims every touch at a chosen priority,
// standing for what lies behind a widget (a backdrop, a paging layer) or above it
// (a prompt), and counting what reaches it.

#include "engine/base/Create.h"
#include "engine/event/Touch.h"
#include "engine/scene/Layer.h"

namespace testing_support {

class ClaimingLayer : public engine::Layer {
public:
    // One by one at `priority`, touches enabled.
    static ClaimingLayer* create(int priority) {
        ClaimingLayer* layer = new ClaimingLayer();
        const bool initialised = layer->init();
        if (initialised) {
            layer->setTouchPriority(priority);
            layer->setTouchMode(kTouchesOneByOne);
            layer->setTouchEnabled(true);
        }
        return engine::autoreleased(layer, initialised);
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    void ccTouchMoved(engine::Touch*, engine::Event*) override { ++moved; }

    int began = 0;
    int moved = 0;
};

}  // namespace testing_support
