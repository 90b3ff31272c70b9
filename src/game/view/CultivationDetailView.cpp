/*
 * Builds the page of one attribute's cultivation and switches the parts that only the own party
 * sees. Costs and balances are parallel arrays filled by one loop in init(), with one index for
 * each currency. Texts and values start empty and are filled through the getters.
 * setOwnPartsVisible() only toggles visibility, so hidden parts keep their contents and can be
 * shown again.
 */
#include "game/view/CultivationDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kBottomLeft;
using control_parts::kCaption;
using control_parts::kCentre;
using engine::Point;

namespace {

// One index ties the icon, both row heights and the member arrays together: 0 is money, 1 honour,
// 2 nectar. Another currency needs kCosts raised and an entry in each of these tables.
constexpr const char* kIcons[] = {"icon_money.png", "icon_honour.png", "icon_nectar.png"};
constexpr float kCostRows[] = {154, 136, 118};
constexpr float kOwnedRows[] = {74, 56, 38};
constexpr float kIconX = 45;
constexpr float kValueX = 66;
const engine::Size kValueSize(128, 16);
// Centred at (105, 158) the frame spans y 98 to 218, so it holds both describes and the cost rows,
// while the balances lie below it.
const engine::Size kFrameSize(188, 120);
const engine::Size kUpDescribeSize(173, 30);
const engine::Rgb kDownColour(255, 102, 102);

engine::Sprite* addIcon(engine::Node* parent, const char* frame, float y) {
    engine::Sprite* icon = EngineUtil::spriteOrEmpty(frame);
    if (icon) EngineUtil::addChildToParent(icon, parent, Point(kIconX, y), kBottomLeft);
    return icon;
}

ItemLabel* addValue(engine::Node* parent, float y) {
    ItemLabel* label = ItemLabel::createWithSize(kValueSize);
    if (label) EngineUtil::addChildToParent(label, parent, Point(kValueX, y), kBottomLeft);
    return label;
}

}  // namespace

bool CultivationDetailView::init() {
    if (!DialogViewM::init()) return false;
    if (engine::TtfLabel* title = engine::TtfLabel::create(LOC_TEXT("V_CULTIVATIONDETAIL_001"), control_parts::kFont, 11)) {
        title->setColor(kCaption);
        EngineUtil::addChildToParent(title, this, Point(16, 221), kBottomLeft);
    }
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, Point(105, 158), kCentre);
    }
    // The up describe gets a fixed box, so a long text wraps at 173; the down describe has no box
    // and takes the size of its text.
    upDescribeTL_ = engine::TtfLabel::create("", control_parts::kFont, 10, kUpDescribeSize, engine::kAlignLeft);
    downDescribeTL_ = engine::TtfLabel::create("", control_parts::kFont, 10);
    if (!upDescribeTL_ || !downDescribeTL_) return false;
    // The anchor is the top left corner, so the box reaches from y 210 down to 180.
    EngineUtil::addChildToParent(upDescribeTL_, this, Point(18, 210), Point(0, 1));
    downDescribeTL_->setColor(kDownColour);
    EngineUtil::addChildToParent(downDescribeTL_, this, Point(18, 180), kBottomLeft);
    costTL_ = control_parts::addLabel(this, LOC_TEXT("V_CULTIVATIONDETAIL_002"), 11, kCaption, Point(18, 155),
                                      kBottomLeft);
    ownedTL_ = control_parts::addLabel(this, LOC_TEXT("V_CULTIVATIONDETAIL_003"), 11, kCaption, Point(16, 75),
                                       kBottomLeft);
    for (int i = 0; i < kCosts; ++i) {
        costSp_[i] = addIcon(this, kIcons[i], kCostRows[i]);
        // The values sit slightly lower than their icons, by 2 for costs and 1 for balances: for
        // honour the icons are at 136 and 56, the values at 134 and 55.
        costIL_[i] = addValue(this, kCostRows[i] - 2);
        currencySp_[i] = addIcon(this, kIcons[i], kOwnedRows[i]);
        currencyIL_[i] = addValue(this, kOwnedRows[i] - 1);
        // Icons are not tested, since a row still reads without one, but a missing value label
        // fails init().
        if (!costIL_[i] || !currencyIL_[i]) return false;
    }
    cultivationBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_018"));
    if (!costTL_ || !ownedTL_ || !cultivationBtn_) return false;
    EngineUtil::addChildToParent(cultivationBtn_, this, Point(105, 18), kCentre);
    return true;
}

void CultivationDetailView::setOwnPartsVisible(bool visible) {
    // The up describe is left out on purpose of this list, and the title and frame are not kept as
    // members, so these three stay visible in both modes.
    engine::Node* parts[] = {downDescribeTL_, costTL_, ownedTL_, cultivationBtn_};
    for (engine::Node* node : parts) {
        if (node) node->setVisible(visible);
    }
    for (int i = 0; i < kCosts; ++i) {
        // The casts give the braced list a single element type; sprites and item labels mixed
        // would not let the compiler deduce one. Converting to Node* also needs the full class
        // definitions, hence the includes above.
        for (engine::Node* node : {static_cast<engine::Node*>(costSp_[i]), static_cast<engine::Node*>(costIL_[i]),
                                   static_cast<engine::Node*>(currencySp_[i]),
                                   static_cast<engine::Node*>(currencyIL_[i])}) {
            // An icon may be null even after a successful init(), so each node is tested.
            if (node) node->setVisible(visible);
        }
    }
}
