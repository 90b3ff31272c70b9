/*
 * Lays out one challenge entry at fixed coordinates on a row background. The name, the icon's
 * frame and the time start blank for the owner to fill through the getters. init fails when
 * anything those getters hand out cannot be made, while a missing background or caption does not
 * stop it.
 */
#include "game/view/ChallengeViewItem.h"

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

constexpr float kNameSize = 14;
constexpr float kTimeSize = 10;
const engine::Rgb kTimeColour{255, 102, 102};

}  // namespace

bool ChallengeViewItem::init() {
    if (!Node::init()) return false;
    setContentSize(engine::Size(challenge_view_parts::kRowWidth, kHeight));
    setAnchorPoint(kCentre);
    challenge_view_parts::addRowBackground(this, kHeight, "ChallengeViewItem");

    iconImage_ = engine::Sprite::create();
    EngineUtil::addChildToParent(iconImage_, this, Point(40, kHeight / 2), kCentre);
    viewDetailBtn_ = ce::createOptimizeLongBtnWithString(LOC_TEXT("BTN_049"));
    if (!iconImage_ || !viewDetailBtn_) {
        engine::warn("ChallengeViewItem: no icon or detail button");
        return false;
    }
    EngineUtil::addChildToParent(viewDetailBtn_, this, Point(340, kHeight / 2), kCentre);
    nameTL_ = addLabel(this, "", kNameSize, kWhite, Point(81, 32), kBottomLeft);
    // The caption starts at x 81 and the time at 145, so a translated caption has 64 units before
    // it runs into the time.
    addLabel(this, LOC_TEXT("V_CHALLENGE_001"), kTimeSize, kTimeColour, Point(81, 15), kBottomLeft);
    timeTL_ = addLabel(this, "", kTimeSize, kTimeColour, Point(145, 15), kBottomLeft);
    return nameTL_ && timeTL_;
}
