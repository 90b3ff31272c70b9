/*
 * Puts a short text at the centre of the running scene and lets it remove itself after a time.
 * showSucMsg first clears the node that holds the result tag, then adds a new TimedMessage under
 * the same tag, so a later call finds and replaces it. The message counts its own time in update,
 * and the caller keeps no handle to it.
 */
#include "ces/CEPrompt/CESucMsg.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/TtfLabel.h"

namespace ce {

namespace {

// The place of the success, failure and information messages on the running scene.
constexpr int kResultMessageZ = 24;
constexpr int kResultMessageTag = 61;
constexpr float kFontSize = 14;

// A text that removes itself once its time has passed.
class TimedMessage : public engine::Node {
public:
    static TimedMessage* create(const std::string& text, float seconds) {
        TimedMessage* message = new TimedMessage();
        return engine::autoreleased(message, message->initWithText(text, seconds));
    }

    bool initWithText(const std::string& text, float seconds) {
        if (!Node::init()) return false;
        engine::TtfLabel* label = engine::TtfLabel::create(text, "Arial", kFontSize);
        if (!label) return false;
        // The node takes the label's size and a central anchor, so the position that showSucMsg
        // sets is the middle of the text.
        setContentSize(label->getContentSize());
        setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(label);
        // A time of 0 or less becomes 0 and starts no countdown; the message then stays until
        // another one replaces it or the scene goes.
        remaining_ = std::max(0.0f, seconds);
        // Counting starts when the message enters the scene.
        if (remaining_ > 0) scheduleUpdate();
        return true;
    }

    void update(float dt) override {
        remaining_ -= dt;
        if (remaining_ >= 0) return;
        unscheduleUpdate();
        // Has to be the last step, since leaving the parent may destroy this object.
        removeFromParentAndCleanup(true);
    }

private:
    float remaining_ = 0;
};

}  // namespace

void showSucMsg(const std::string& text, float seconds) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return;
    ENGINE_ASSERT(seconds > 0, "showSucMsg");
    // Done before the new message is added. Afterwards two nodes would share the tag, and the
    // lookup could return the new one.
    if (engine::Node* shown = scene->getChildByTag(kResultMessageTag)) shown->removeFromParentAndCleanup(true);
    TimedMessage* message = TimedMessage::create(text, seconds);
    if (!message) return;
    const engine::Size window = director->getWinSize();
    message->setPosition(window.width / 2, window.height / 2);
    scene->addChild(message, kResultMessageZ, kResultMessageTag);
}

}  // namespace ce
