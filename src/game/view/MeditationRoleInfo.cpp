/*
 * Builds the panel's children once in init and afterwards just swaps texts and switches between
 * two heights. layOut alone sets the button's visibility, the content size, the label positions
 * and the frame's size, so these stay in step. setMeditationRoleInfo needs a successful init
 * before it, since it uses the labels and the button unchecked. It does not show or place the
 * panel; that is left to the caller.
 */
#include "game/view/MeditationRoleInfo.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/StringFormat.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_002.png";
constexpr float kMiddle = MeditationRoleInfo::kWidth / 2;
constexpr float kButtonMoveDistance = 10;
const Point kBottomMiddle(0.5f, 0);

}  // namespace

bool MeditationRoleInfo::init() {
    if (!Node::init()) return false;
    setAnchorPoint(kBottomMiddle);
    setVisible(false);
    background_ = engine::NineSlice::createWithSpriteFrameName(kFrame);
    // A missing frame picture is tolerated and leaves the panel without a background; a missing
    // label or button below fails init.
    if (background_) {
        background_->setAnchorPoint(kBottomLeft);
        background_->setPosition(Point(0, 0));
        addChild(background_, -1);
    }
    nameTL_ =
        ce::CELabelTTFStroke::create("", kFont, 10, engine::Size(70, 12), engine::kAlignCenter, engine::kAlignVCenter);
    infoTL_ = ce::CELabelTTFStroke::create("", kFont, 9, kSecondary);
    grabSeatBtn_ = ce::createShortBtnWithString(LOC_TEXT("BTN_035"));
    if (!nameTL_ || !infoTL_ || !grabSeatBtn_) return false;
    nameTL_->setAnchorPoint(kCentre);
    infoTL_->setAnchorPoint(kCentre);
    addChild(nameTL_);
    addChild(infoTL_);
    grabSeatBtn_->setEnableMoveDistance(kButtonMoveDistance);
    grabSeatBtn_->setEnableJudgeTouchInScrollView(true);
    grabSeatBtn_->setAnchorPoint(kCentre);
    grabSeatBtn_->setPosition(Point(37, 12));
    addChild(grabSeatBtn_);
    // Settles the button's visibility, which setMeditationRoleInfo later compares with the wanted
    // one.
    layOut(true);
    return true;
}

void MeditationRoleInfo::setMeditationRoleInfo(const std::string& name, const std::string& line2a,
                                               const std::string& line2b, bool showButton) {
    nameTL_->setString(name);
    infoTL_->setString(engine::formatString("%s %s", line2a.c_str(), line2b.c_str()));
    if (grabSeatBtn_->isVisible() != showButton) layOut(showButton);
}

void MeditationRoleInfo::layOut(bool withButton) {
    grabSeatBtn_->setVisible(withButton);
    const float height = withButton ? kHeightWithButton : kHeightWithoutButton;
    setContentSize(engine::Size(kWidth, height));
    // Without the button the panel loses 19 points of height (52 to 33) and the texts come down
    // with it: the name from 42 to 23, the second line from 29 to 11.
    nameTL_->setPosition(Point(kMiddle, withButton ? 42 : 23));
    infoTL_->setPosition(Point(kMiddle, withButton ? 29 : 11));
    if (background_) background_->setPreferredSize(getContentSize());
}
