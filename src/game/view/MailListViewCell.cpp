/*
 * Draws one inbox line: a stretched background, a read or unread mark, a title and a date. init()
 * builds the row with the unread mark and white text, and setIsReaded() later switches the mark
 * and both text colours together. Pictures may be missing, which is logged, but both labels are
 * required.
 */
#include "game/view/MailListViewCell.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/view/MailListView.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kBackground = "item_bg_006_normal.png";
const char* const kUnreadMark = "icon_mail_unread.png";
const char* const kReadMark = "icon_mail_read.png";
constexpr float kMiddle = 15;
constexpr float kTitleSize = 11;
constexpr float kDateSize = 10;
const engine::Rgb kReadColour{155, 155, 155};

}  // namespace

bool MailListViewCell::init() {
    if (!initWithNode(nullptr, nullptr)) return false;
    setContentSize(engine::Size(MailListView::kRowWidth, MailListView::kRowHeight));
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(kBackground)) {
        const engine::Size size = background->getContentSize();
        // The picture is stretched to fill the row: one of 98 x 30 gets the scales 392 / 98 = 4
        // and 30 / 30 = 1. An empty size would divide by zero, so it stays unscaled.
        if (size.width > 0 && size.height > 0) {
            background->setScaleX(MailListView::kRowWidth / size.width);
            background->setScaleY(MailListView::kRowHeight / size.height);
        }
        EngineUtil::addChildToParent(background, this, Point(0, 0), kBottomLeft);
    } else {
        engine::warn("MailListViewCell: no background %s", kBackground);
    }
    mark_ = engine::Sprite::createWithSpriteFrameName(kUnreadMark);
    if (mark_) {
        EngineUtil::addChildToParent(mark_, this, Point(7, kMiddle), kLeftMiddle);
    } else {
        engine::warn("MailListViewCell: no mark %s", kUnreadMark);
    }
    titleTL_ = addLabel(this, "", kTitleSize, kWhite, Point(40, kMiddle), kLeftMiddle);
    dateTL_ = addLabel(this, "", kDateSize, kWhite, Point(385, kMiddle), kRightMiddle);
    return titleTL_ && dateTL_;
}

void MailListViewCell::setIsReaded(bool read) {
    // Setting the same state again is free, which suits a row that is refreshed often.
    if (read == isReaded_) return;
    isReaded_ = read;
    showMark(read);
    const engine::Rgb& colour = read ? kReadColour : kWhite;
    // No null check is needed, since init() fails when either label is missing.
    titleTL_->setColor(colour);
    dateTL_->setColor(colour);
}

void MailListViewCell::showMark(bool read) {
    // Unlike the labels, the mark is optional, so a row without one still changes its colours.
    if (!mark_) return;
    const char* name = read ? kReadMark : kUnreadMark;
    // If the frame is not in the cache the mark keeps its earlier picture, although the state and
    // the colours have moved on.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
        mark_->setDisplayFrame(frame);
    } else {
        engine::warn("MailListViewCell: no mark %s", name);
    }
}
