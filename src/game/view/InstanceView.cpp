/*
 * Builds the page that lists instance points: a title, fitness bar and buy button in one row, with
 * a framed table below. init() creates and places the parts once; the bar's values, the button's
 * action and the table's rows are then supplied through the getters. Of these parts only the table
 * is required, so a caller must be ready for a null bar or button.
 */
#include "game/view/InstanceView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

constexpr float kTopY = 225;
// From x 38 the bar ends at 136, which leaves 4 before the buy button at 140.
constexpr float kBarLength = 98;
const engine::Point kLeftMiddle(0, 0.5f);
const engine::Rgb kTitleColour{210, 180, 140};
const engine::Rgb kFitnessColour{255, 127, 0};

}  // namespace

bool InstanceView::init() {
    if (!DialogViewM::init()) return false;
    if (ce::CELabelTTFStroke* title = GameUtil::createStrokeLabel(LOC_TEXT("V_INSTANCE_001"), 11, kTitleColour, "Arial")) {
        EngineUtil::addChildToParent(title, this, engine::Point(12, kTopY), kLeftMiddle);
    }
    // The bar and the button need their frames; without them the page still lists.
    fitnessBar_ = ce::createProgressWithColor(kFitnessColour);
    if (fitnessBar_) {
        fitnessBar_->setTotalLength(kBarLength);
        fitnessBar_->setTitle("0/0");
        EngineUtil::addChildToParent(fitnessBar_, this, engine::Point(38, kTopY), kLeftMiddle);
    }
    buyFitnessButton_ = ce::createShortBtnWithString(LOC_TEXT("BTN_046"));
    if (buyFitnessButton_) EngineUtil::addChildToParent(buyFitnessButton_, this, engine::Point(140, kTopY), kLeftMiddle);
    tableView_ = ce::CETableView::create(engine::Size(178, 192));
    if (!tableView_) return false;
    // Added ahead of the table so that the rows draw over it. The frame spans y 8 to 208, the
    // table 14 to 206.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(engine::Size(188, 200));
        EngineUtil::addChildToParent(frame, this, engine::Point(105, 108), control_parts::kCentre);
    }
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, engine::Point(105, 110), control_parts::kCentre);
    return true;
}
