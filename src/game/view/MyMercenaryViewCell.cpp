/*
 * Builds one row of the mercenary list and keeps its bar and marks in step with the values it is
 * given. init lays the parts over a normal and a touched background and draws the bar once. After
 * that setEnergyValue and setMyMercenaryViewCellState do the updating, and both compare with the
 * stored values to skip needless work. Both use sprites that init creates, so init has to run
 * first.
 */
#include "game/view/MyMercenaryViewCell.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kCultivated = "icon_cultivated.png";
const char* const kUncultivated = "icon_uncultivated.png";
const char* const kMounted = "icon_mounted.png";
const char* const kUnmounted = "icon_unmounted.png";
constexpr float kNameSize = 11;
constexpr float kLineSize = 9;
constexpr float kButtonMoveDistance = 10;

engine::Sprite* addSprite(engine::Node* parent, const char* frame, const Point& position, const Point& anchor) {
    engine::Sprite* sprite = EngineUtil::spriteOrEmpty(frame);
    EngineUtil::addChildToParent(sprite, parent, position, anchor);
    return sprite;
}

// A row button: a drag of the table does not press it, nor a touch outside the table.
ce::CEButton* addRowButton(engine::Node* row, const std::string& title, const Point& position, const Point& anchor) {
    ce::CEButton* button = ce::createOptimizeDisableShortBtnWithString(title);
    // The null is passed on to the field, and init then fails at its final check.
    if (!button) return nullptr;
    button->setEnableMoveDistance(kButtonMoveDistance);
    button->setEnableJudgeTouchInScrollView(true);
    EngineUtil::addChildToParent(button, row, position, anchor);
    return button;
}

}  // namespace

bool MyMercenaryViewCell::init() {
    engine::Sprite* normal = EngineUtil::spriteOrEmpty("bg_rect_010.png");
    engine::Sprite* touched = EngineUtil::spriteOrEmpty("bg_rect_010_hl.png");
    // Both backgrounds get the same corner and offset, so the picture does not shift when the row
    // is touched.
    for (engine::Sprite* background : {normal, touched}) {
        background->setAnchorPoint(kBottomLeft);
        background->setPosition(Point(3, 0));
    }
    if (!initWithNode(normal, touched)) return false;
    setContentSize(engine::Size(kWidth, kHeight));

    nameAndStarLevelTL_ = addLabel(this, "", kNameSize, kWhite, Point(58, 50), kLeftMiddle);
    progressBg_ = addSprite(this, "progress_bg_004.png", Point(58, 40), kLeftMiddle);
    // A child of the bar's background, so it hides with it; the bottom left anchor keeps its left
    // end fixed while the x scale changes.
    progressFg_ = addSprite(progressBg_, "progress_fg_004.png", Point(0, 0), kBottomLeft);
    feTL_ = addLabel(this, "", kLineSize, kWhite, Point(58, 30), kLeftMiddle);
    featureTL_ = addLabel(this, "", kLineSize, kCaption, Point(164, 30), kRightMiddle);
    evolutionBtn_ = addRowButton(this, LOC_TEXT("BTN_024"), Point(58, 13), kLeftMiddle);
    // Titled with "take" until the row is filled: a disable-look button needs a title.
    mercenaryStateBtn_ = addRowButton(this, LOC_TEXT("VC_MYMERCENARY_004"), Point(172, 13), kRightMiddle);
    spiritItem_ = addTile(this, Point(33, 39), kCentre);
    // This picture and the next match the initial false of cultivated_ and mounted_; the state
    // setter relies on that, as it swaps a picture only on a change.
    cultivatedMark_ = addSprite(this, kUncultivated, Point(24, 11), kCentre);
    mountedMark_ = addSprite(this, kUnmounted, Point(42, 11), kCentre);
    tookMark_ = addSprite(this, "mark_took.png", Point(0, 34), kBottomLeft);
    // Both energies start at 1, so this hides the bar. It has to be done here because
    // setEnergyValue(1, 1) on a new row returns early.
    _updateProgress();
    // The background, progress and mark sprites are not part of this check.
    return nameAndStarLevelTL_ && feTL_ && featureTL_ && evolutionBtn_ && mercenaryStateBtn_ && spiritItem_;
}

void MyMercenaryViewCell::setEnergyValue(int current, int max) {
    const float currentValue = static_cast<float>(current);
    const float maxValue = static_cast<float>(max);
    // The ints are converted before the comparison because the energies are stored as floats.
    if (currentValue == getCurrentEnergy() && maxValue == getMaxEnergy()) return;
    setCurrentEnergy(currentValue);
    setMaxEnergy(maxValue);
    _updateProgress();
}

void MyMercenaryViewCell::_updateProgress() {
    const float current = getCurrentEnergy();
    const float max = getMaxEnergy();
    // With 30 of 120 the bar shows at a quarter of its width; with 0 of 120 or 120 of 120 it is
    // hidden.
    progressBg_->setVisible(current > 0 && max > current);
    // A maximum of 0 would divide by zero, so the old scale stays; the bar is hidden then anyway,
    // as no current value is both above 0 and below 0.
    if (max != 0) progressFg_->setScaleX(current / max);
}

void MyMercenaryViewCell::setMyMercenaryViewCellState(bool took, bool cultivated, bool mounted) {
    tookMark_->setVisible(took);
    // The frame is looked up only on a change, which spares the lookup when a row is filled again
    // with the same state.
    if (cultivated != cultivated_) {
        cultivated_ = cultivated;
        cultivatedMark_->setDisplayFrame(EngineUtil::getSpriteFrame(cultivated ? kCultivated : kUncultivated));
    }
    if (mounted != mounted_) {
        mounted_ = mounted;
        mountedMark_->setDisplayFrame(EngineUtil::getSpriteFrame(mounted ? kMounted : kUnmounted));
    }
}
