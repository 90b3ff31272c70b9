#pragma once
// The evolve effect: the items handed over fly one after the other (one every
// 0.3 s, in parallel) on a curve into the end node, which swells as each arrives.
// While the last item is on the running scene the node swallows every touch at
// priority -210, so the player cannot touch what lies below until everything has
// arrived; then it gives touches back and, once its queue and children are gone,
// removes itself. Several may stand at once, each by itself.

#include "engine/scene/Layer.h"

namespace engine {
class Array;
class FiniteTimeAction;
}  // namespace engine

class EvolveEffectNode : public engine::Layer {
public:
    static constexpr int kTouchPriority = -210;
    static constexpr float kCheckInterval = 0.3f;
    static constexpr float kCheckDelay = 0.05f;

    ENGINE_CREATE_FUNC(EvolveEffectNode)
    ~EvolveEffectNode() override;
    bool init() override;

    // Retained; the setters ignore the object they hold already.
    virtual engine::Node* getLastItem() const { return lastItem_; }
    virtual void setLastItem(engine::Node* item);
    virtual engine::Node* getEndNode() const { return endNode_; }
    virtual void setEndNode(engine::Node* node);

    // Takes each item (an engine node) from its parent and shows it here, the first
    // above the others; the items then leave the queue one per check.
    void setItemQueue(engine::Array* items);
    // Items still waiting to fly.
    unsigned queuedCount() const;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void checkAndRemoveMySelf(float dt);

    engine::FiniteTimeAction* createFlyAction(const engine::Point& start, const engine::Point& end);
    engine::FiniteTimeAction* createFadeOutAction();
    void createBlikStartParticle(engine::Node* item);
    void createFlyParticle(engine::Node* item);
    void createBlikParticle(engine::Node* item);
    void endNodeSwallowEnergy();

private:
    void _playEvolveEffect(engine::Node* item);

    engine::Node* lastItem_ = nullptr;  // retained
    engine::Node* endNode_ = nullptr;   // retained
    engine::Array* itemQueue_ = nullptr;  // retained, first to fly first
};
