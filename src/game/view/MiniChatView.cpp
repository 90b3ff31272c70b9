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
        if (!label) return false;
        EngineUtil::addChildToParent(label, this, Point(kNoticeLeft, kHeight - kNoticeStep * i), Point(0, 1));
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
    return i < noticeLabels_->count() ? static_cast<ce::CELabelTTFStroke*>(noticeLabels_->objectAtIndex(i)) : nullptr;
}

void MiniChatView::onToggleButtonTouched(engine::Object*) {
    if (ChatController* chat = ViewManager::getInstance()->getChatController()) chat->showView();
}

void MiniChatView::addChatNotice(ChatNoticeData* notice) {
    if (!notice) return;
    if (notices_->count() >= kNoticeCount) notices_->removeObjectAtIndex(0);
    notices_->addObject(notice);
    for (unsigned i = 0; i < notices_->count(); ++i) {
        auto* shown = static_cast<ChatNoticeData*>(notices_->objectAtIndex(i));
        ce::CELabelTTFStroke* label = getNoticeLabel(i);
        if (!label) continue;
        // The speaker's words are shown as they are, never read as a pattern.
        const std::string text = shown->getChannelType() == "system"
                                     ? "[" + shown->getSpeaker() + "]:" + shown->getMessage()
                                     : "[" + shown->getChannelName() + "][" + shown->getSpeaker() + "]:" +
                                           shown->getMessage();
        label->setColor(GameUtil::getChatChannelColor(shown->getChannelType()));
        label->setString(text);
    }
}
