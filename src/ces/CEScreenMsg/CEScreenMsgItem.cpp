/*
 * Gives both item kinds their timed exit: scheduleRemoval starts a one-shot timer on the item
 * itself, which runs removeMsgItem and so the shared leave step.
 */
#include "ces/CEScreenMsg/CEScreenMsgItem.h"

#include "engine/base/Create.h"

namespace ce {

void CEScreenItemTarget::leave(engine::Node* item) {
    // The call needs both target and selector. Once it is made, the selector decides when the item
    // goes, for instance after a fade; nothing here removes it then.
    if (target_ && selector_) {
        (target_->*selector_)(item);
    } else {
        item->removeFromParentAndCleanup(true);
    }
}

CEScreenMsgItem* CEScreenMsgItem::createWithString(const std::string& text, const engine::Rgb& color, float fontSize) {
    CEScreenMsgItem* item = new CEScreenMsgItem();
    const bool ok =
        item->initWithString(text, kFont, fontSize, engine::Size(), engine::kAlignCenter, engine::kAlignVCenter);
    if (ok) item->setColor(color);
    return engine::autoreleased(item, ok);
}

void CEScreenMsgItem::removeMsgItem(float) { leave(this); }

void CEScreenMsgItem::scheduleRemoval(float seconds) {
    scheduleOnce(SCHEDULE_FN(CEScreenMsgItem::removeMsgItem), seconds);
}

void CEScreenNodeItem::removeMsgItem(float) { leave(this); }

void CEScreenNodeItem::scheduleRemoval(float seconds) {
    scheduleOnce(SCHEDULE_FN(CEScreenNodeItem::removeMsgItem), seconds);
}

}  // namespace ce
