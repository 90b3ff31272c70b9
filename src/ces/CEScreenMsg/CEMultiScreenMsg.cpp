/*
 * Shows messages as a rising stack of lines with a limit on their number. showMsgItem moves the
 * lines already there up, fades out the one that reaches the limit and lets the new line enter at
 * the origin from one line below. Each line is also handed to presentTimed with itemFadeOut as its
 * callback, so a line can leave through the limit or through its time.
 */
#include "ces/CEScreenMsg/CEMultiScreenMsg.h"

#include <vector>

#include "ces/CEScreenMsg/CEScreenMsgItem.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"

namespace ce {

CEMultiScreenMsg* CEMultiScreenMsg::createWithItemCount(unsigned count, float lineHeight) {
    CEMultiScreenMsg* queue = new CEMultiScreenMsg();
    return engine::autoreleased(queue, queue->initWithItemCount(count, lineHeight));
}

bool CEMultiScreenMsg::initWithItemCount(unsigned count, float lineHeight) {
    if (!CEScreenMsg::init()) return false;
    setShowTime(kShowTime);
    maxItems_ = count;
    lineHeight_ = lineHeight;
    return true;
}

void CEMultiScreenMsg::showMsgItem(engine::Node* node) {
    // With a limit of 0 the comparison below could never match, so nothing is shown at all.
    if (maxItems_ == 0) return;
    CEScreenMsgItem* item = textItem(node);
    if (!item) return;
    // A copy: a fade-out that ends at once must not disturb the walk.
    std::vector<engine::Node*> shown;
    for (engine::Object* child : *getChildren()) shown.push_back(static_cast<engine::Node*>(child));
    unsigned fromNewest = 0;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it, ++fromNewest) {
        // Counts from the newest child. With a limit of 3 and lines A, B, C on show, C and B move
        // up and A fades out, which leaves room for the new one. Older children that are still
        // fading only move up.
        if (fromNewest + 1 == maxItems_) {
            itemFadeOut(*it);
        } else {
            itemMoveUp(*it);
        }
    }
    itemFadeIn(item);
    presentTimed(item, CALLN_FN(CEMultiScreenMsg::itemFadeOut));
}

void CEMultiScreenMsg::itemFadeIn(engine::Node* node) {
    CEScreenMsgItem* item = textItem(node);
    if (!item) return;
    // Starts one line low and fully transparent. The move ends at a fixed point, the origin, while
    // the later moves are relative to where a line stands.
    item->setPosition(0, -lineHeight_);
    item->setOpacity(0);
    item->runAction(
        engine::Spawn::create(engine::EaseOut::create(engine::MoveTo::create(kMoveTime, engine::Point()), kEaseRate),
                              engine::EaseOut::create(engine::FadeIn::create(kMoveTime), kEaseRate)));
}

void CEMultiScreenMsg::itemMoveUp(engine::Node* node) {
    CEScreenMsgItem* item = textItem(node);
    if (!item) return;
    item->runAction(
        engine::EaseOut::create(engine::MoveBy::create(kMoveTime, engine::Point(0, lineHeight_)), kEaseRate));
}

void CEMultiScreenMsg::itemFadeOut(engine::Node* node) {
    CEScreenMsgItem* item = textItem(node);
    if (!item) return;
    // Stops the line's pending selectors, so that none of them fires during the fade.
    item->unscheduleAllSelectors();
    // The line rises by two line heights while it fades, and RemoveSelf runs only after both have
    // ended.
    item->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::EaseOut::create(engine::MoveBy::create(kMoveTime, engine::Point(0, 2 * lineHeight_)), kEaseRate),
            engine::EaseOut::create(engine::FadeOut::create(kMoveTime), kEaseRate)),
        engine::RemoveSelf::create()));
}

}  // namespace ce
