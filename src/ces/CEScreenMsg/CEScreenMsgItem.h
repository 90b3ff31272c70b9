#pragma once
// The items of the screen-message queues: a text, or any node that a subclass
// fills. When its time is up an item calls its target's selector with itself, or
// removes itself when it has no target.

#include <string>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace ce {

// The leave step that both item kinds share.
class CEScreenItemTarget {
public:
    void setTarget(engine::Object* target, engine::CallNodeFn selector) {
        target_ = target;
        selector_ = selector;
    }
    engine::Object* getTarget() const { return target_; }
    // Calls removeMsgItem once after `seconds`.
    virtual void scheduleRemoval(float seconds) = 0;

protected:
    ~CEScreenItemTarget() = default;
    void leave(engine::Node* item);

private:
    engine::Object* target_ = nullptr;  // not retained: the queue, which holds the item
    engine::CallNodeFn selector_ = nullptr;
};

class CEScreenMsgItem : public CELabelTTFStroke, public CEScreenItemTarget {
public:
    static constexpr const char* kFont = "ArialRoundedMTBold";
    static CEScreenMsgItem* createWithString(const std::string& text, const engine::Rgb& color, float fontSize);
    void removeMsgItem(float dt);
    void scheduleRemoval(float seconds) override;
};

class CEScreenNodeItem : public engine::Node, public CEScreenItemTarget {
public:
    ENGINE_CREATE_FUNC(CEScreenNodeItem)
    void removeMsgItem(float dt);
    void scheduleRemoval(float seconds) override;
};

}  // namespace ce
