/*
 * Builds the upgrade page from small local helpers that create a part, attach it if it exists and
 * return it, null included. init therefore places everything first and tests the kept parts
 * together at its end. Outside init the page has one behaviour of its own: the arrow's blinking
 * starts in onEnter and ends in onExit, so it is tied to the time the page is on screen.
 */
#include "game/view/EquipmentUpgradeView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/actions/Actions.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

using engine::Point;

const Point kCentre(0.5f, 0.5f);
const Point kLeftMiddle(0, 0.5f);
const engine::Rgb kCaptionColour(210, 180, 140);
const engine::Rgb kNextColour(0, 255, 0);
constexpr const char* kFont = "Arial";
// The two columns use two kinds of x. kCurrentX and kNextX are centres for tiles and names, while
// kValueX and kNextValueX are left edges for the value boxes, so a box at 34 has its centre at 67.
constexpr float kCurrentX = 53;
constexpr float kNextX = 160;
constexpr float kRowY[] = {174, 156, 138};
constexpr float kValueX = 34;
constexpr float kNextValueX = 128;
const engine::Size kValueSize(66, 15);
const Point kCostBoxCentre(105, 80);
const engine::Size kCostBoxSize(188, 62);
constexpr float kCostTileY = 38;
constexpr float kCostNameY = 11;
constexpr float kCostTileOffset = 40;
constexpr float kArrowFade = 0.5f;
constexpr float kArrowPause = 0.2f;
constexpr unsigned char kOpaque = 255;

GridTileItem* addTile(engine::Node* parent, const Point& at) {
    GridTileItem* tile = GridTileItem::create();
    if (tile) EngineUtil::addChildToParent(tile, parent, at, kCentre);
    return tile;
}

// The anchor defaults to the centre, which suits the names under the tiles; captions pass
// kLeftMiddle so that they grow rightwards from a fixed left edge whatever their text length.
ce::CELabelTTFStroke* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Rgb& colour,
                               const Point& at, const Point& anchor = kCentre) {
    ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel(text, size, colour, kFont);
    if (label) EngineUtil::addChildToParent(label, parent, at, anchor);
    return label;
}

// Unlike the other helpers this one returns early, because the alignment and colour must be set on
// an existing label.
ItemLabel* addValue(engine::Node* parent, float x, float y, const engine::Rgb& colour) {
    ItemLabel* label = ItemLabel::createWithSize(kValueSize);
    if (!label) return nullptr;
    label->setHorizontalAlignment(engine::kAlignCenter);
    label->setColor(colour);
    EngineUtil::addChildToParent(label, parent, Point(x, y), kLeftMiddle);
    return label;
}

ce::CEButton* addButton(engine::Node* parent, const char* title, const Point& at) {
    ce::CEButton* button = ce::createOptimizeBtnWithString(LOC_TEXT(title));
    if (button) EngineUtil::addChildToParent(button, parent, at, kCentre);
    return button;
}

}  // namespace

bool EquipmentUpgradeView::init() {
    if (!DialogViewM::init()) return false;
    const engine::Rgb white = engine::colors::white;
    equipmentGTI_ = addTile(this, Point(kCurrentX, 218));
    afterUpgradeEquipmentGTI_ = addTile(this, Point(kNextX, 218));
    equipmentNameTL_ = addLabel(this, "", 11, white, Point(kCurrentX, 191));
    afterUpgradeEquipmentNameTL_ = addLabel(this, "", 11, white, Point(kNextX, 191));
    // The arrow is not part of the final check, yet it is used untested here and in onEnter and
    // onExit, so spriteOrEmpty has to return a sprite even when the picture is missing.
    arrowImg_ = EngineUtil::spriteOrEmpty("icon_arrow_002_right.png");
    EngineUtil::addChildToParent(arrowImg_, this, Point(105, 218), kCentre);
    const char* captions[] = {"V_EQUIPMENTCOMPOUND_004", "V_EQUIPMENTCOMPOUND_005", "V_EQUIPMENTCOMPOUND_006"};
    // Captions are fixed text: their pointers are dropped, and one that could not be made does not
    // fail init.
    for (int row = 0; row < 3; ++row) addLabel(this, LOC_TEXT(captions[row]), 10, white, Point(9, kRowY[row]), kLeftMiddle);
    attackIL_ = addValue(this, kValueX, kRowY[0], white);
    defenseIL_ = addValue(this, kValueX, kRowY[1], white);
    lifeIL_ = addValue(this, kValueX, kRowY[2], white);
    afterUpgradedAttackIL_ = addValue(this, kNextValueX, kRowY[0], kNextColour);
    afterUpgradedDefenseIL_ = addValue(this, kNextValueX, kRowY[1], kNextColour);
    afterUpgradedLifeIL_ = addValue(this, kNextValueX, kRowY[2], kNextColour);
    addLabel(this, LOC_TEXT("V_EQUIPMENTUPGRADE_001"), 11, kCaptionColour, Point(14, 120), kLeftMiddle);
    engine::Node* box = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png");
    // The box is only a frame for the cost parts, so a plain node replaces it when its picture is
    // missing. It still gets the same size below, which keeps the tiles and names where they
    // belong.
    if (!box) box = engine::Node::create();
    box->setContentSize(kCostBoxSize);
    EngineUtil::addChildToParent(box, this, kCostBoxCentre, kCentre);
    // The middle is 94, so the tiles and their names stand at x 54 and x 134, measured from the
    // box's left edge and not the page's.
    const float middle = kCostBoxSize.width / 2;
    firstMatGTI_ = addTile(box, Point(middle - kCostTileOffset, kCostTileY));
    costCurrencyGTI_ = addTile(box, Point(middle + kCostTileOffset, kCostTileY));
    firstMatNameTL_ = addLabel(box, "", 9, white, Point(middle - kCostTileOffset, kCostNameY));
    currencyNameTL_ = addLabel(box, "", 9, white, Point(middle + kCostTileOffset, kCostNameY));
    upgradeBtn_ = addButton(this, "BTN_079", Point(150, 17));
    oneClickUpgradeBtn_ = addButton(this, "BTN_109", Point(62, 17));
    // One missing part is enough to return false, though the parts that were made are already
    // attached by then. A new required member has to be added to this list, or its absence would
    // go unnoticed.
    return equipmentGTI_ && afterUpgradeEquipmentGTI_ && equipmentNameTL_ && afterUpgradeEquipmentNameTL_ &&
           attackIL_ && defenseIL_ && lifeIL_ && afterUpgradedAttackIL_ && afterUpgradedDefenseIL_ &&
           afterUpgradedLifeIL_ && firstMatGTI_ && costCurrencyGTI_ && firstMatNameTL_ && currencyNameTL_ &&
           upgradeBtn_ && oneClickUpgradeBtn_;
}

void EquipmentUpgradeView::onEnter() {
    DialogViewM::onEnter();
    // Starts each showing from full opacity. One round lasts 1.4 seconds: 0.5 fading out, 0.2
    // hidden, 0.5 fading in and 0.2 fully shown.
    arrowImg_->setOpacity(kOpaque);
    arrowImg_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kArrowFade), engine::DelayTime::create(kArrowPause), engine::FadeIn::create(kArrowFade),
        engine::DelayTime::create(kArrowPause))));
}

void EquipmentUpgradeView::onExit() {
    arrowImg_->setOpacity(kOpaque);
    // The blink repeats forever, so it has to be stopped here; otherwise the next onEnter would
    // add a second loop fading the same sprite. Every other action on the arrow stops with it.
    arrowImg_->stopAllActions();
    DialogViewM::onExit();
}
