/*
 * Builds the time block: an icon, a time column centred at x 124 and a point column at x 305, each
 * a caption over a value. The varying parts start empty, and ChallengeDetailView::setViewType
 * later sets the icon, the point caption and what is visible.
 */
#include "game/view/ChallengeTimeItem.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/view/ChallengeViewParts.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

constexpr float kTextSize = 11;
constexpr float kCaptionY = 35;
constexpr float kValueY = 16;
constexpr float kTimeX = 124;
constexpr float kPointX = 305;
const engine::Rgb kTimeColour{255, 102, 102};
const engine::Rgb kPointColour{0, 255, 0};

}  // namespace

bool ChallengeTimeItem::init() {
    if (!Node::init()) return false;
    setContentSize(engine::Size(challenge_view_parts::kRowWidth, kHeight));
    setAnchorPoint(kCentre);
    challenge_view_parts::addRowBackground(this, kHeight, "ChallengeTimeItem");

    // Made without a picture; the frame depends on the event type, which is not known yet.
    iconImage_ = engine::Sprite::create();
    EngineUtil::addChildToParent(iconImage_, this, Point(40, kHeight / 2), kCentre);
    addLabel(this, LOC_TEXT("V_CHALLENGE_001"), kTextSize, kWhite, Point(kTimeX, kCaptionY), kCentre);
    timeTL_ = addLabel(this, "", kTextSize, kTimeColour, Point(kTimeX, kValueY), kCentre);
    pointNameTL_ = addLabel(this, "", kTextSize, kWhite, Point(kPointX, kCaptionY), kCentre);
    pointTL_ = addLabel(this, "", kTextSize, kPointColour, Point(kPointX, kValueY), kCentre);
    joinClanBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_133"));
    if (!iconImage_ || !timeTL_ || !pointNameTL_ || !pointTL_ || !joinClanBtn_) {
        engine::warn("ChallengeTimeItem: a part cannot be made");
        return false;
    }
    // Same centre as pointTL_, so the owner must show at most one of the two. Added only after the
    // check above, when the button is known to exist.
    EngineUtil::addChildToParent(joinClanBtn_, this, Point(kPointX, kValueY), kCentre);
    return true;
}
