/*
 * Shows the latest chat notices as short lines beside a button that opens the chat. Two arrays run
 * in parallel: label i shows notice i, with the oldest at the top. addChatNotice fills the lines
 * from the top and, once they are full, drops the oldest notice and reuses its label.
 * noticePosition gives the place of each index, both when init creates the labels and when they
 * are reordered.
 */
#include "game/view/MiniChatView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/controller/ChatController.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/ChatNoticeData.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using engine::Point;
using engine::Size;

namespace {

constexpr float kNoticeFontSize = 10;
const Size kNoticeSize(200, 14);
constexpr float kNoticeLeft = 42;
constexpr float kNoticeStep = 13;

}  // namespace

// Either array is still null if CEView::init failed, hence safeRelease.
MiniChatView::~MiniChatView() {
    engine::safeRelease(notices_);
    engine::safeRelease(noticeLabels_);
}

bool MiniChatView::init() {
    if (!CEView::init()) return false;
    setContentSize(Size(kWidth, kHeight));
    notices_ = engine::Array::create();
    notices_->retain();
    noticeLabels_ = engine::Array::create();
    noticeLabels_->retain();

    if (engine::NineSlice* background =
            engine::NineSlice::createWithSpriteFrameName("chat_bg_9scale.png", engine::Rect(3, 3, 2, 2))) {
        background->setContentSize(Size(kWidth, kHeight));
        EngineUtil::addChildToParent(background, this, Point(0, 0), control_parts::kBottomLeft);
    } else {
        engine::warn("MiniChatView: no background chat_bg_9scale.png");
    }
    for (unsigned i = 0; i < kNoticeCount; ++i) {
        ce::CELabelTTFStroke* label = ce::CELabelTTFStroke::create("", control_parts::kFont, kNoticeFontSize,
                                                                   kNoticeSize, engine::kAlignLeft, engine::kAlignTop);
        // A missing label fails the view, so a finished one has exactly kNoticeCount labels; a
        // missing background or icon only logs a warning.
        if (!label) return false;
        EngineUtil::addChildToParent(label, this, noticePosition(i), Point(0, 1));
        noticeLabels_->addObject(label);
    }
    toggleButton_ = ce::CEButton::create(EngineUtil::spriteOrEmpty("icon_chat.png"), this,
                                         MENU_FN(MiniChatView::onToggleButtonTouched), ce::kCEButtonTypeDarken);
    if (toggleButton_) {
        toggleButton_->setTouchPriority(kToggleTouchPriority);
        EngineUtil::addChildToParent(toggleButton_, this, Point(4, 4), control_parts::kBottomLeft);
    } else {
        engine::warn("MiniChatView: no chat icon icon_chat.png");
    }
    return true;
}

ce::CELabelTTFStroke* MiniChatView::getNoticeLabel(unsigned i) const {
    // An index past the last label gives null instead of reading outside the array.
    return i < noticeLabels_->count() ? static_cast<ce::CELabelTTFStroke*>(noticeLabels_->objectAtIndex(i)) : nullptr;
}

void MiniChatView::onToggleButtonTouched(engine::Object*) {
    // Without a chat controller the touch does nothing.
    if (ChatController* chat = ViewManager::getInstance()->getChatController()) chat->showView();
}

void MiniChatView::addChatNotice(ChatNoticeData* notice) {
    if (!notice) return;
    // With notices A, B, C on labels a, b, c, a new D gives notices B, C, D on labels b, c, a.
    // Only label a gets a new text. The label count is checked too, since the loop below uses
    // every label without a null check.
    if (notices_->count() >= kNoticeCount && noticeLabels_->count() == kNoticeCount) {
        // The oldest notice gives way: the labels of the other two move up a line
        // with their pictures, and the top one takes the bottom line for the new
        // notice, so that one label is drawn anew rather than three.
        notices_->removeObjectAtIndex(0);
        engine::Object* top = noticeLabels_->objectAtIndex(0);
        // Taking the label out of the array drops the array's hold on it, so this one keeps it
        // alive until it is added back.
        top->retain();
        noticeLabels_->removeObjectAtIndex(0);
        noticeLabels_->addObject(top);
        top->release();
        // Index and line must agree again: each label now sits one index lower, except the reused
        // one, which is last.
        for (unsigned i = 0; i < kNoticeCount; ++i) getNoticeLabel(i)->setPosition(noticePosition(i));
    }
    notices_->addObject(notice);
    // The notice was added just above, so the count is at least 1 and the unsigned subtraction
    // cannot wrap.
    const unsigned newest = notices_->count() - 1;
    ce::CELabelTTFStroke* label = getNoticeLabel(newest);
    if (!label) return;
    // The speaker's words are shown as they are, never read as a pattern.
    const std::string text = notice->getChannelType() == "system"
                                 ? "[" + notice->getSpeaker() + "]:" + notice->getMessage()
                                 : "[" + notice->getChannelName() + "][" + notice->getSpeaker() + "]:" +
                                       notice->getMessage();
    // Set for each notice, because a reused label still has the colour of the notice it showed
    // before.
    label->setColor(GameUtil::getChatChannelColor(notice->getChannelType()));
    label->setString(text);
}

// Counts down from the top edge: index 0 lies at kHeight, 1 at kHeight - 13, 2 at kHeight - 26.
// This is the label's top left corner, and as a label is 14 high, neighbours overlap by 1.
Point MiniChatView::noticePosition(unsigned i) { return Point(kNoticeLeft, kHeight - kNoticeStep * i); }
