/*
 * Builds the whole enhance page in init and keeps pointers to the parts that change. Captions and
 * value boxes come in three rows made by one loop, and the cost tiles hang in a box of their own
 * with its own origin. Parts fall into two kinds: those whose absence makes init fail, and those
 * that are left out or replaced by an empty node.
 */
#include "game/view/EquipmentCompoundView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEStarLevel/CEStarLevel.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using control_parts::kLeftMiddle;
using engine::Point;

namespace {

const char* const kCostBox = "bg_rect_001_9scale.png";
const Point kCostBoxCentre(105, 80);
const engine::Size kCostBoxSize(188, 62);
const engine::Size kBonusSize(66, 15);
// These are left edges, since the value boxes are anchored by their left middle. A box 66 wide
// spans 34 to 100 in the first column and 128 to 194 in the second, which puts the arrow's centre
// at 114, the middle of the gap.
constexpr float kNowX = 34;
constexpr float kNextX = 128;
constexpr float kCaptionX = 9;
constexpr float kBonusY[] = {174, 156, 138};  // attack, defence, life
constexpr float kTileGap = 40;
constexpr float kTileY = 38;
constexpr float kNameY = 11;
constexpr float kBarLength = 158;
constexpr unsigned kStars = 10;
const engine::Rgb kNextColour(0, 255, 0);
const engine::Rgb kProgressColour(40, 220, 220);

// Adds one empty value box with its text centred inside it. Null is passed on to init, which then
// fails.
ItemLabel* addBonus(engine::Node* parent, float x, float y) {
    ItemLabel* label = ItemLabel::createWithSize(kBonusSize);
    if (!label) return nullptr;
    label->setHorizontalAlignment(engine::kAlignCenter);
    EngineUtil::addChildToParent(label, parent, Point(x, y), kLeftMiddle);
    return label;
}

}  // namespace

bool EquipmentCompoundView::init() {
    if (!DialogViewM::init()) return false;
    arrowImg_ = engine::Sprite::createWithSpriteFrameName("icon_arrow_002_right.png");
    // An empty sprite stands in for a missing picture, so the scaling below and users of
    // getArrowImg have an object to work on.
    if (!arrowImg_) arrowImg_ = engine::Sprite::create();
    arrowImg_->setScale(0.8f);
    EngineUtil::addChildToParent(arrowImg_, this, Point(114, 156), kCentre);

    equipmentGTI_ = control_parts::addTile(this, Point(105, 218), kCentre);
    if (!equipmentGTI_) return false;
    // The star row and the step bar need their pictures; without them the page
    // goes without (the warning says which).
    starLevel_ = ce::createWithStarAmount(kStars);
    // starLevel_ may stay null and init still succeeds, so users of getStarLevel must test it.
    if (starLevel_) EngineUtil::addChildToParent(starLevel_, this, Point(105, 190), kCentre);

    const char* captions[] = {"V_EQUIPMENTCOMPOUND_004", "V_EQUIPMENTCOMPOUND_005", "V_EQUIPMENTCOMPOUND_006"};
    // Tables of pointers to the members, so that one pass fills a row's caption, current value and
    // next value. Row 0 sets attackIL_ and afterAttackIL_ at y 174. The three arrays must keep the
    // same order as kBonusY.
    ItemLabel** now[] = {&attackIL_, &defenseIL_, &lifeIL_};
    ItemLabel** next[] = {&afterAttackIL_, &afterDefenseIL_, &afterLifeIL_};
    for (int i = 0; i < 3; ++i) {
        control_parts::addLabel(this, LOC_TEXT(captions[i]), 10, control_parts::kWhite, Point(kCaptionX, kBonusY[i]),
                                kLeftMiddle);
        *now[i] = addBonus(this, kNowX, kBonusY[i]);
        *next[i] = addBonus(this, kNextX, kBonusY[i]);
        // Checked before the colour is set, which would otherwise go through a null pointer.
        if (!*now[i] || !*next[i]) return false;
        (*next[i])->setColor(kNextColour);
    }

    control_parts::addLabel(this, LOC_TEXT("V_EQUIPMENTCOMPOUND_001"), 11, control_parts::kCaption, Point(14, 120),
                            kLeftMiddle);
    // The cost tiles and their names stand in the box, placed from its bottom left.
    engine::Node* box = engine::NineSlice::createWithSpriteFrameName(kCostBox);
    if (!box) {
        engine::warn("EquipmentCompoundView: no cost box %s", kCostBox);
        box = engine::Node::create();
    }
    // The plain node used as a fallback needs this size too: the box is centred by its anchor, so
    // with no size its origin would land on (105, 80) and the tiles would shift by half the box,
    // (94, 31).
    box->setContentSize(kCostBoxSize);
    EngineUtil::addChildToParent(box, this, kCostBoxCentre, kCentre);
    // Half of 188 is 94, so the material stands at x 54 and the money at x 134 inside the box. The
    // box's bottom left is at (11, 49) in the page, which puts the material tile at (65, 87)
    // there.
    const float materialX = kCostBoxSize.width / 2 - kTileGap;
    const float moneyX = kCostBoxSize.width / 2 + kTileGap;
    firstMatGTI_ = control_parts::addTile(box, Point(materialX, kTileY), kCentre);
    costCurrencyGTI_ = control_parts::addTile(box, Point(moneyX, kTileY), kCentre);
    firstMatNameTL_ = control_parts::addLabel(box, "", 9, control_parts::kWhite, Point(materialX, kNameY), kCentre);
    currencyNameTL_ = control_parts::addLabel(box, LOC_TEXT("VC_EQUIPMENTCOMPOUND_004"), 9, control_parts::kWhite,
                                              Point(moneyX, kNameY), kCentre);
    if (!firstMatGTI_ || !costCurrencyGTI_ || !firstMatNameTL_ || !currencyNameTL_) return false;

    control_parts::addLabel(this, LOC_TEXT("V_EQUIPMENTCOMPOUND_003"), 11, control_parts::kCaption, Point(14, 38),
                            kLeftMiddle);
    progressBar_ = ce::createProgressWithColor(kProgressColour);
    // As with the stars, a missing bar does not fail init and getProgressBar then returns null.
    if (progressBar_) {
        progressBar_->setTotalLength(kBarLength);
        EngineUtil::addChildToParent(progressBar_, this, Point(38, 38), kLeftMiddle);
    }

    enhanceBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_108"));
    oneClickEnhanceBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_107"));
    if (!enhanceBtn_ || !oneClickEnhanceBtn_) return false;
    EngineUtil::addChildToParent(enhanceBtn_, this, Point(150, 17), kCentre);
    EngineUtil::addChildToParent(oneClickEnhanceBtn_, this, Point(62, 17), kCentre);
    return true;
}
