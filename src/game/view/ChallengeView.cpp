/*
 * Builds the challenge panel: a heading, a description and two entries stacked in a column over
 * one frame. init makes it all once and fails when an entry or the column is missing, so onEnter
 * can use both entries unchecked. The entries' names and icons are set here, while their time
 * texts stay empty and are reached through the getters.
 */
#include "game/view/ChallengeView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/view/ChallengeViewItem.h"
#include "game/view/ChallengeViewParts.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

constexpr float kMiddle = DialogViewL::kWidth / 2;
constexpr float kEntriesMiddle = 82;
constexpr float kDescriptionWidth = 387;
const engine::Rgb kHeadingColour{255, 215, 0};

// Returns none only when the item itself cannot be made. A missing icon frame is logged and leaves
// the sprite blank, so the screen still opens.
ChallengeViewItem* entry(const char* nameKey, const char* icon) {
    ChallengeViewItem* item = ChallengeViewItem::create();
    if (!item) return nullptr;
    item->getNameTL()->setString(LOC_TEXT(nameKey));
    if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrame(icon)) {
        item->getIconImage()->setDisplayFrame(frame);
    } else {
        engine::warn("ChallengeView: no icon %s", icon);
    }
    return item;
}

}  // namespace

bool ChallengeView::init() {
    if (!DialogViewL::init()) return false;
    addLabel(this, LOC_TEXT("V_CHALLENGE_002"), 11, kHeadingColour, Point(kMiddle, 222), kCentre);
    ce::CELabelTTFStroke* description =
        ce::CELabelTTFStroke::create(LOC_TEXT("V_CHALLENGE_003"), kFont, 10, engine::Size(kDescriptionWidth, 0),
                                     engine::kAlignLeft, engine::kAlignVCenter, kCaption);
    EngineUtil::addChildToParent(description, this, Point(kMiddle, 187), kCentre);
    challenge_view_parts::addFrame(this, engine::Size(402, 140), Point(kMiddle, kEntriesMiddle), "ChallengeView");

    clanItem_ = entry("V_CHALLENGE_004", "icon_challenge_clan.png");
    soloItem_ = entry("V_CHALLENGE_005", "icon_challenge_solo.png");
    ce::CENodeLayouter* column = ce::CENodeLayouter::createWithGap(false, 5, ce::kCEAlignmentCenter);
    if (!clanItem_ || !soloItem_ || !column) {
        engine::warn("ChallengeView: the entries cannot be made");
        return false;
    }
    // The clan entry goes in first, which puts it above the solo one.
    column->addChildren(clanItem_, soloItem_, nullptr);
    // The column shares the frame's centre: two entries of 60 and the gap of 5 make 125, which
    // leaves 7.5 of the frame's 140 above and below.
    EngineUtil::addChildToParent(column, this, Point(kMiddle, kEntriesMiddle), kCentre);
    return true;
}

void ChallengeView::onEnter() {
    DialogViewL::onEnter();
    // The priority is derived from the panel's own at the moment of entering, so a value given to
    // the panel after init still counts.
    for (ChallengeViewItem* item : {clanItem_, soloItem_}) {
        item->getViewDetailBtn()->setTouchPriority(getTouchPriority() - kControlPriorityOffset);
    }
}
