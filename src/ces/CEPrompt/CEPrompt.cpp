/*
 * Gives the prompts their shared touch handling, button creation and placement. Once
 * setTouchableLayer has run, the layer claims each touch that reaches it, and the end of that
 * touch removes the prompt if closing on touch is set. The remaining helpers are called by
 * subclasses while they build their contents.
 */
#include "ces/CEPrompt/CEPrompt.h"

#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"

namespace ce {

void CEPrompt::setTouchableLayer() {
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

// Returning true claims the touch, which is also what brings its end to ccTouchEnded.
bool CEPrompt::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void CEPrompt::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (closeOnTouch_) removeFromParentAndCleanup(true);
}

CEMenuItem* CEPrompt::createButtonItem(CEButtonType type, const std::string& frame, const std::string& selectedFrame,
                                       engine::MenuFn selector) {
    engine::Node* selected =
        selectedFrame.empty() ? nullptr : engine::Sprite::createWithSpriteFrameName(selectedFrame);
    CEMenuItem* item = CEMenuItem::createWithType(type, engine::Sprite::createWithSpriteFrameName(frame), selected);
    // The prompt itself is the button's target, so `selector` has to be a method of this object's
    // class.
    if (item) item->setTarget(this, selector);
    return item;
}

engine::Node* CEPrompt::standInBackground() {
    engine::Node* background = engine::Node::create();
    // Anchored at the centre because placeAtWindowCentre sets only the position, and the
    // subclasses place their contents on the assumption that the background is centred there.
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return background;
}

void CEPrompt::placeAtWindowCentre(engine::Node* node) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    node->setPosition(window.width / 2, window.height / 2);
}

}  // namespace ce
