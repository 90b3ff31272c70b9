/*
 * Builds one scrolling column out of separate blocks and lays it out lazily. init makes the parts,
 * orders them in column_ and wraps that in scrollView_; the setters then hand ready-made texts and
 * numbers to the blocks. Setters that can alter a block's size or visibility also set
 * layoutPending_, and visit runs _update before drawing, so several fills between two drawings
 * cost one layout. The setters use the parts without null checks and so need an init that returned
 * true.
 */
#include "game/view/ChallengeDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/view/ChallengePointProgress.h"
#include "game/view/ChallengeTimeItem.h"
#include "game/view/ChallengeViewParts.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using challenge_view_parts::kRowWidth;
using engine::Point;

namespace {

// 420 / 2 = 210, the x on which the title, the frame and the scroll area are centred.
constexpr float kMiddle = DialogViewL::kWidth / 2;
constexpr float kAreaMiddle = 116;
constexpr float kColumnGap = 5;
constexpr float kButtonGap = 30;
constexpr float kCaptionSize = 9;

// What a type shows: the title, the icon, the point caption (in a clan and
// without one) and the four captions, from the bar's down.
struct TypeTexts {
    const char* title;
    const char* icon;
    const char* pointCaption;
    const char* pointCaptionWithoutClan;
    const char* captions[4];
};

const TypeTexts kClanTexts = {"V_CHALLENGE_007", "icon_challenge_clan.png", "V_CHALLENGE_009", "V_CHALLENGE_032",
                              {"V_CHALLENGE_030", "V_CHALLENGE_011", "V_CHALLENGE_012", "V_CHALLENGE_013"}};
// The same point caption key stands twice, so for this type inClan does not change the caption.
const TypeTexts kSoloTexts = {"V_CHALLENGE_008", "icon_challenge_solo.png", "V_CHALLENGE_010", "V_CHALLENGE_010",
                              {"V_CHALLENGE_031", "V_CHALLENGE_014", "V_CHALLENGE_015", "V_CHALLENGE_016"}};

ce::CELabelTTFStroke* caption() {
    return ce::CELabelTTFStroke::create("", kFont, kCaptionSize, engine::Size(kRowWidth, 0), engine::kAlignLeft,
                                        engine::kAlignVCenter, kCaption);
}

}  // namespace

bool ChallengeDetailView::init() {
    if (!DialogViewL::init()) return false;
    titleTL_ = addLabel(this, "", 13, kSecondary, Point(kMiddle, 233), kCentre);
    challenge_view_parts::addFrame(this, engine::Size(402, 214), Point(kMiddle, kAreaMiddle), "ChallengeDetailView");

    timeItem_ = ChallengeTimeItem::create();
    progress_ = ChallengePointProgress::create();
    detailItem_ = ChallengeDetailItem::create();
    pointAwardItem_ = ChallengePointAwardItem::create();
    rankAwardItem_ = ChallengeRankAwardItem::create();
    for (ce::CELabelTTFStroke*& label : captions_) label = caption();
    viewClanCbtBtn_ = challenge_view_parts::frameButton(LOC_TEXT("BTN_131"), "ChallengeDetailView");
    viewRankBtn_ = challenge_view_parts::frameButton(LOC_TEXT("BTN_132"), "ChallengeDetailView");
    buttonRow_ = ce::CENodeLayouter::createWithGap(true, kButtonGap, ce::kCEAlignmentCenter);
    column_ = ce::CENodeLayouter::createWithGap(false, kColumnGap, ce::kCEAlignmentCenter);
    // Every part is checked before it is used: the loop below calls through the button pointers,
    // and addChildren takes a list closed by a null pointer, where a missing part could pass for
    // the end.
    if (!titleTL_ || !timeItem_ || !progress_ || !detailItem_ || !pointAwardItem_ || !rankAwardItem_ ||
        !captions_[0] || !captions_[1] || !captions_[2] || !captions_[3] || !viewClanCbtBtn_ || !viewRankBtn_ ||
        !buttonRow_ || !column_) {
        engine::warn("ChallengeDetailView: a part cannot be made");
        return false;
    }
    // The last two getters read timeItem_ and rankAwardItem_, so this loop must come after both
    // are made.
    for (ce::CEButton* button : {viewClanCbtBtn_, viewRankBtn_, getJoinClanBtn(), getViewAwardBtn()}) {
        challenge_view_parts::keepToScrollArea(button);
    }
    buttonRow_->addChildren(viewClanCbtBtn_, viewRankBtn_, nullptr);
    // The order here is the order in the column. Each caption comes right before its block,
    // captions_[0] before the bar up to captions_[3] before the rank awards, matching
    // TypeTexts::captions.
    column_->addChildren(timeItem_, captions_[0], progress_, captions_[1], detailItem_, captions_[2],
                         pointAwardItem_, captions_[3], rankAwardItem_, buttonRow_, nullptr);

    scrollView_ = ce::CENodeScrollView::createWithNode(column_, engine::Size(kRowWidth, 210));
    if (!scrollView_) return false;
    scrollView_->setTopPadding(5);
    EngineUtil::addChildToParent(scrollView_, this, Point(kMiddle, kAreaMiddle), kCentre);
    // Pending from the start, so the first visit lays the column out even if no setter has run.
    layoutPending_ = true;
    return true;
}

void ChallengeDetailView::onEnter() {
    DialogViewL::onEnter();
    for (ce::CEButton* button : {viewClanCbtBtn_, viewRankBtn_, getJoinClanBtn(), getViewAwardBtn()}) {
        // Derived from the panel's priority at each entry, so one given to the panel after init
        // still counts for the buttons.
        button->setTouchPriority(getTouchPriority() - kControlPriorityOffset);
    }
}

// This getter and the three after it reach into a block, and return null while that block has not
// been made.
ce::CELabelTTFStroke* ChallengeDetailView::getPointTL() const { return timeItem_ ? timeItem_->getPointTL() : nullptr; }
ce::CELabelTTFStroke* ChallengeDetailView::getTimeTL() const { return timeItem_ ? timeItem_->getTimeTL() : nullptr; }
ce::CEButton* ChallengeDetailView::getJoinClanBtn() const {
    return timeItem_ ? timeItem_->getJoinClanBtn() : nullptr;
}
ce::CEButton* ChallengeDetailView::getViewAwardBtn() const {
    return rankAwardItem_ ? rankAwardItem_->getViewRankAwardDetailBtn() : nullptr;
}

// An unknown type changes no text, icon or visibility, but still marks the layout as pending. A
// missing icon frame is only logged, and the sprite keeps the picture it had.
void ChallengeDetailView::setViewType(int type, bool inClan) {
    layoutPending_ = true;
    if (type != kClanEvent && type != kSoloEvent) return;
    const bool clan = type == kClanEvent;
    const TypeTexts& texts = clan ? kClanTexts : kSoloTexts;
    titleTL_->setString(LOC_TEXT(texts.title));
    if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrame(texts.icon)) {
        timeItem_->getIconImage()->setDisplayFrame(frame);
    } else {
        engine::warn("ChallengeDetailView: no icon %s", texts.icon);
    }
    timeItem_->getPointNameTL()->setString(LOC_TEXT(inClan ? texts.pointCaption : texts.pointCaptionWithoutClan));
    // The points and the join button share one spot in the time block. The button needs !inClan
    // and the points need inClan, so the two never show together.
    timeItem_->getPointTL()->setVisible(inClan);
    timeItem_->getJoinClanBtn()->setVisible(clan && !inClan);
    for (unsigned i = 0; i < 4; ++i) captions_[i]->setString(LOC_TEXT(texts.captions[i]));
    // A hidden button still counts for the row's gap: without the contributors the
    // ranking button stands in the middle only without one.
    buttonRow_->setGap(clan ? kButtonGap : 0);
    buttonRow_->setChildVisible(viewClanCbtBtn_, clan);
}

// No layout is requested here or in setProgressNum, because the bar keeps the fixed size set in
// its init.
void ChallengeDetailView::setProgressPoint(unsigned point) { progress_->setProgressPoint(point); }

void ChallengeDetailView::setProgressNum(unsigned t1, unsigned t2, unsigned t3) {
    progress_->setPregressNum(t1, t2, t3);
}

// Filling replaces the rows and resizes the block, which shifts what stands below it; the column
// therefore needs a new layout, as after the next two setters.
void ChallengeDetailView::setDetailItemDate(const std::vector<ChallengeDetailItem::Row>& rows) {
    detailItem_->setTupleDate(rows);
    layoutPending_ = true;
}

void ChallengeDetailView::setPointAwardDate(const std::vector<ChallengePointAwardItem::Row>& rows) {
    pointAwardItem_->setTupleDate(rows);
    layoutPending_ = true;
}

void ChallengeDetailView::setRankAwardDate(const std::vector<ChallengeRankAwardItem::Row>& rows) {
    rankAwardItem_->setTupleDate(rows);
    layoutPending_ = true;
}

// reLayout must come first: the scroll range is taken from the column's size, which would
// otherwise still be that of the old rows.
void ChallengeDetailView::_update() {
    column_->reLayout();
    scrollView_->setContentSize(column_->getContentSize());
    layoutPending_ = false;
}

void ChallengeDetailView::visit() {
    if (layoutPending_) _update();
    DialogViewL::visit();
}
