/*
 * Lays out the tall top-up row once in init() and lets its award grid be exchanged afterwards. The
 * texts start empty and are filled through the getters, while init() measures the award caption
 * and stores where a grid may begin, which setArticleGT() then reads.
 */
#include "game/view/LongPaymentViewCell.h"

#include <algorithm>

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/PaymentViewCell.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;

namespace {

const engine::Size kCellSize(392, LongPaymentViewCell::kHeight);
// The x is the least left edge of the grid; y 42 is also the caption's top, so the two line up.
const engine::Point kGridPosition(45, 42);
constexpr float kGridGap = 4;
const engine::Point kTopLeft(0, 1);

}  // namespace

bool LongPaymentViewCell::init() {
    engine::NineSlice* background = engine::NineSlice::createWithSpriteFrameName("bg_rect_003_9scale.png");
    if (background) {
        background->setPreferredSize(kCellSize);
        background->setAnchorPoint(kBottomLeft);
    }
    if (!initWithNode(background, nullptr)) return false;
    setContentSize(kCellSize);
    titleInfo_ = addRichLabel(this, engine::Point(10, 79), kLeftMiddle);
    buyInfo_ = addRichLabel(this, engine::Point(10, 58), kLeftMiddle);
    ce::CELabelTTFStroke* awards = addLabel(this, LOC_TEXT("V_PAYMENT_002"), 14, kCaption, engine::Point(10, 42), kTopLeft);
    gridLeft_ = kGridPosition.x;
    // A caption 40 wide gives 10 + 40 + 4 = 54, so the grid moves right to 54; one 20 wide gives
    // 34 and the grid stays at 45.
    if (awards) gridLeft_ = std::max(gridLeft_, awards->getPositionX() + awards->getContentSize().width + kGridGap);
    timeInfo_ = addLabel(this, "", 11, kWhite, engine::Point(338, 60), kCentre);
    purchaseButton_ = createPaymentPurchaseButton();
    if (!titleInfo_ || !buyInfo_ || !timeInfo_ || !purchaseButton_) return false;
    purchaseButton_->setPosition(engine::Point(338, 35));
    addChild(purchaseButton_);
    return true;
}

void LongPaymentViewCell::setArticleGT(GridTile* grid) {
    // Handing in the grid already shown must change nothing: going on would take it off the row
    // first, and that could release it before it is added again.
    if (grid == articleGrid_) return;
    if (articleGrid_) articleGrid_->removeFromParent();
    articleGrid_ = grid;
    if (!grid) return;
    // A layer places its origin by default: the grid hangs from its top-left corner.
    grid->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(grid, this, engine::Point(gridLeft_, kGridPosition.y), kTopLeft);
}
