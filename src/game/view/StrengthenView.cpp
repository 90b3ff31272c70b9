/*
 * Fills the page in one pass of init, using small helpers that create a part, place it by its
 * lower left corner and return it, or null. A part that can't be created does not stop the pass;
 * the outcome is decided at the end. There the parts fall into two groups: the value labels, the
 * tile and the buttons must exist, while the stars, the bar and the options may be missing with a
 * warning. The figures are left empty for the user of the getters to fill.
 */
#include "game/view/StrengthenView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CECheckBox.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEStarLevel/CEStarLevel.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

using engine::Point;

const Point kCentre(0.5f, 0.5f);
const Point kLowerLeft(0, 0);
const engine::Rgb kCaptionColour(210, 180, 140);
const engine::Rgb kAfterColour(0, 255, 0);
constexpr const char* kFont = "Arial";
// One y per row, 19 apart, shared by the captions, the present values and the values after, so
// moving a row means changing one number here.
constexpr float kRowY[] = {173, 154, 135};
constexpr float kProgressLength = 180;
const engine::Size kValueSize(70, 16);
// Starting at x 65, a box of this width ends at 145, short of the options at x 150.
const engine::Size kFactSize(80, 16);

// Returns null without adding anything when the label can't be created; init collects these
// results and tests them together at its end.
ItemLabel* addValue(engine::Node* parent, const engine::Size& size, const Point& at,
                    const engine::Rgb& colour = engine::colors::white) {
    ItemLabel* label = ItemLabel::createWithSize(size);
    if (!label) return nullptr;
    label->setColor(colour);
    EngineUtil::addChildToParent(label, parent, at, kLowerLeft);
    return label;
}

// A caption that can't be created is skipped without a log entry and does not affect init's
// result, because nothing is returned.
void addCaption(engine::Node* parent, const char* key, float size, const engine::Rgb& colour, const Point& at) {
    if (ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel(LOC_TEXT(key), size, colour, kFont)) {
        EngineUtil::addChildToParent(label, parent, at, kLowerLeft);
    }
}

// The box is returned even when null, and init accepts that, so users of the option getters have
// to test for it.
ce::CECheckBox* addOption(engine::Node* parent, const char* key, const Point& at) {
    ce::CECheckBox* box = ce::createCheckBoxWithString(LOC_TEXT(key));
    if (box) EngineUtil::addChildToParent(box, parent, at, kLowerLeft);
    return box;
}

ce::CEButton* addButton(engine::Node* parent, const char* key, const Point& at) {
    ce::CEButton* button = ce::createOptimizeBtnWithString(LOC_TEXT(key));
    if (button) EngineUtil::addChildToParent(button, parent, at, kLowerLeft);
    return button;
}

}  // namespace

bool StrengthenView::init() {
    if (!DialogViewM::init()) return false;
    const engine::Rgb white = engine::colors::white;
    starLevel_ = ce::createWithStarAmount(10);
    if (starLevel_) EngineUtil::addChildToParent(starLevel_, this, Point(105, 231), kCentre);
    strProgress_ = ce::createPreProgressWithColor(engine::Rgb(255, 127, 0), engine::Rgb(155, 50, 255));
    if (strProgress_) {
        // Centred at x 105, a bar 180 long runs from x 15 to 195, starting in line with the
        // captions at x 15.
        strProgress_->setTotalLength(kProgressLength);
        EngineUtil::addChildToParent(strProgress_, this, Point(105, 214), kCentre);
    }
    addCaption(this, "V_STRENGTHEN_001", 11, kCaptionColour, Point(15, 190));
    // The order has to match kRowY and the labels created below: index 0 is attack, 1 defence and
    // 2 life.
    const char* rows[] = {"V_STRENGTHEN_002", "V_STRENGTHEN_003", "V_STRENGTHEN_004"};
    for (int row = 0; row < 3; ++row) {
        // The captions are raised by 1 and the smaller sign by 2 because everything in a row is
        // placed by its lower edge, not its middle.
        addCaption(this, rows[row], 9, white, Point(15, kRowY[row] + 1));
        addCaption(this, "CODE_003", 8, kAfterColour, Point(112, kRowY[row] + 2));
    }
    // A value box from x 40 is 70 wide and ends at 110, which leaves room for the sign at 112
    // before the second column at 123.
    attackIL_ = addValue(this, kValueSize, Point(40, kRowY[0]));
    defenseIL_ = addValue(this, kValueSize, Point(40, kRowY[1]));
    hpIL_ = addValue(this, kValueSize, Point(40, kRowY[2]));
    preAttackIL_ = addValue(this, kValueSize, Point(123, kRowY[0]), kAfterColour);
    preDefenseIL_ = addValue(this, kValueSize, Point(123, kRowY[1]), kAfterColour);
    preHpIL_ = addValue(this, kValueSize, Point(123, kRowY[2]), kAfterColour);
    addCaption(this, "V_STRENGTHEN_005", 11, kCaptionColour, Point(15, 116));
    addCaption(this, "V_STRENGTHEN_006", 11, kCaptionColour, Point(15, 98));
    spiritItem_ = GridTileItem::create();
    if (spiritItem_) {
        spiritItem_->setISMState(1);
        EngineUtil::addChildToParent(spiritItem_, this, Point(65, 96), kLowerLeft);
    }
    addCaption(this, "V_STRENGTHEN_007", 11, kCaptionColour, Point(15, 73));
    addCaption(this, "V_STRENGTHEN_008", 11, kCaptionColour, Point(15, 54));
    addCaption(this, "V_STRENGTHEN_009", 11, kCaptionColour, Point(15, 35));
    sucessRateIL_ = addValue(this, kFactSize, Point(65, 74));
    spriteValueIL_ = addValue(this, kFactSize, Point(65, 54));
    EngineUtil::addChildToParent(EngineUtil::spriteOrEmpty("icon_token.png"), this, Point(45, 35), kLowerLeft);
    moneyIL_ = addValue(this, kFactSize, Point(65, 34));
    guaranteeOption_ = addOption(this, "BTN_064", Point(150, 74));
    enhanceOption_ = addOption(this, "BTN_063", Point(150, 54));
    continuBtn_ = addButton(this, "BTN_065", Point(30, 0));
    singleBtn_ = addButton(this, "BTN_066", Point(114, 0));
    // The stars, the bar and the options are pictures of their own: without them
    // the page still stands, with the tile and the buttons the guide points at.
    if (!starLevel_ || !strProgress_ || !guaranteeOption_ || !enhanceOption_) {
        engine::androidLog(engine::kLogWarn, "StrengthenView", "some of the page's pictures are missing");
    }
    // A null in any of these fails the page, even though the other parts have already been added
    // to it.
    return attackIL_ && defenseIL_ && hpIL_ && preAttackIL_ && preDefenseIL_ && preHpIL_ && spiritItem_ &&
           sucessRateIL_ && spriteValueIL_ && moneyIL_ && continuBtn_ && singleBtn_;
}
