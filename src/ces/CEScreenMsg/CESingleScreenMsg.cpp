/*
 * Shows text items one at a time by starting the exit of the item on display, then the entrance of
 * the new one. The same itemFadeOut serves an item that is replaced and one whose time is up,
 * since presentTimed registers it as the timer's selector.
 */
#include "ces/CEScreenMsg/CESingleScreenMsg.h"

#include "ces/CEScreenMsg/CEScreenMsgItem.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"

namespace ce {

bool CESingleScreenMsg::init() {
    if (!CEScreenMsg::init()) return false;
    setShowTime(kShowTime);
    slideDistance_ = engine::Director::getInstance()->getWinSize().width / 2;
    return true;
}

void CESingleScreenMsg::showMsgItem(engine::Node* node) {
    CEScreenMsgItem* item = textItem(node);
    if (!item) return;
    // The new item is not a child yet, so index 0 is one shown earlier.
    if (getChildrenCount() > 0) itemFadeOut(static_cast<engine::Node*>(getChildren()->objectAtIndex(0)));
    itemFadeIn(item);
    presentTimed(item, CALLN_FN(CESingleScreenMsg::itemFadeOut));
}

void CESingleScreenMsg::itemFadeIn(engine::Node* node) {
    CEScreenMsgItem* item = textItem(node);
    if (!item) return;
    item->setPosition(-slideDistance_, 0);
    item->setOpacity(0);
    item->setScale(kZoom);
    item->runAction(
        engine::Spawn::create(engine::EaseOut::create(engine::MoveTo::create(kFadeTime, engine::Point()), kEaseRate),
                              engine::EaseOut::create(engine::ScaleTo::create(kFadeTime, 1.0f), kEaseRate),
                              engine::EaseOut::create(engine::FadeIn::create(kFadeTime), kEaseRate)));
}

void CESingleScreenMsg::itemFadeOut(engine::Node* node) {
    CEScreenMsgItem* item = textItem(node);
    if (!item) return;
    // Stops the removal timer: an item replaced after 4.7 seconds fades until 5.2, and its timer
    // would start a second fade-out at 5.
    item->unscheduleAllSelectors();
    item->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseIn::create(engine::ScaleTo::create(kFadeTime, kZoom), kEaseRate),
                              engine::EaseIn::create(engine::FadeOut::create(kFadeTime), kEaseRate)),
        engine::RemoveSelf::create()));
}

}  // namespace ce
