#pragma once
// A queue of short floating notices. Children added with the one-argument addChild
// wait in the queue; a check every checkInterval seconds (first after checkDelay,
// while on the running scene) shows the oldest one once every shown item has
// finished its actions, and removes the queue node once nothing is queued or shown.
// Subclasses present the items by overriding showMsgItem.

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {
class Array;
}

namespace ce {

class CEScreenMsgItem;

class CEScreenMsg : public engine::Node {
public:
    static constexpr float kCheckInterval = 0.5f;
    static constexpr float kCheckDelay = 0.05f;

    // While off, no queue shows anything unless its forceShow is set; items wait.
    static bool isShowScreenMsg;

    ~CEScreenMsg() override;
    bool init() override;

    // Enqueues; a missing node is ignored.
    using engine::Node::addChild;
    void addChild(engine::Node* child) override;

    void onEnter() override;
    // Stops the check and, with clearOnExit, removes every shown item; queued items stay.
    void onExit() override;

    // Shows `node` (none for a queued object that is not a node): the base adds it as a child.
    virtual void showMsgItem(engine::Node* node);
    // Whether any shown child is running an action.
    virtual bool childrenIsRunningActions() const;
    void checkAndRemoveMySelf(float dt);

    float getShowTime() const { return showTime_; }
    void setShowTime(float seconds) { showTime_ = seconds; }
    float getCheckInterval() const { return checkInterval_; }
    void setCheckInterval(float seconds) { checkInterval_ = seconds; }
    float getCheckDelay() const { return checkDelay_; }
    bool isShowWhileBusy() const { return showWhileBusy_; }
    void setShowWhileBusy(bool show) { showWhileBusy_ = show; }
    bool isClearOnExit() const { return clearOnExit_; }
    void setClearOnExit(bool clear) { clearOnExit_ = clear; }
    bool isForceShow() const { return forceShow_; }
    void setForceShow(bool force) { forceShow_ = force; }
    unsigned queuedCount() const;
    // The items waiting, oldest first; none before init.
    engine::Array* getQueue() const { return queue_; }

protected:
    void setCheckDelay(float seconds) { checkDelay_ = seconds; }
    // What both built-in queues do with a shown item: it calls `fadeOut` of this
    // queue after showTime, then becomes a child.
    void presentTimed(engine::Node* item, engine::CallNodeFn fadeOut);
    // The built-in queues animate text items only: the item as one, or none (asserted).
    static CEScreenMsgItem* textItem(engine::Node* item);

private:
    float showTime_ = 0;
    float checkInterval_ = kCheckInterval;
    float checkDelay_ = kCheckDelay;
    bool showWhileBusy_ = false;
    bool clearOnExit_ = true;
    bool forceShow_ = false;
    engine::Array* queue_ = nullptr;  // retained, oldest first
};

}  // namespace ce
