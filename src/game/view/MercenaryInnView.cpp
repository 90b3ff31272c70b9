/*
 * Builds the inn page: a panel with five cards and the multi-draw controls above, three
 * single-draw items below. MercenaryInnViewItem lays out one option with empty texts, and addItem
 * gives it its button title and its place. The cards are children of a row in the panel, and the
 * view also keeps them in a retained array. Names, prices and count-downs are filled in later
 * through the getters.
 */
#include "game/view/MercenaryInnView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "game/view/MercenaryCard.h"
#include "game/view/MercenaryDrawParts.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

using control_parts::kBottomLeft;
using control_parts::kCentre;
using engine::Point;
using engine::Size;

// Every state of a button: normal, selected and disabled.
constexpr unsigned kAllStates = 7;
const engine::Rgb kCaptionColour(255, 215, 0);

// Items 130 wide centred at 75, 210 and 345 span x 10 to 140, 145 to 275 and 280 to 410, which
// leaves 5 between neighbours.
const Size kItemSize(130, 124);
const Size kPanelSize(402, 100);

MercenaryInnViewItem* addItem(engine::Node* parent, const char* title, const Point& at) {
    MercenaryInnViewItem* item = MercenaryInnViewItem::create();
    if (!item) return nullptr;
    // The button needs no check, because init fails without one and such an item is not returned
    // by create.
    item->getDrawBtn()->setTitleForState(LOC_TEXT(title), kAllStates);
    EngineUtil::addChildToParent(item, parent, at, kCentre);
    return item;
}

}  // namespace

bool MercenaryInnViewItem::init() {
    if (!Node::init()) return false;
    setContentSize(kItemSize);
    setAnchorPoint(kCentre);
    // The item is placed by its centre, but its children count from its bottom left corner, so the
    // frame goes to (0, 0) to fill it.
    mercenary_draw_parts::addFrame(this, kItemSize, Point(0, 0), kBottomLeft);
    const float middle = kItemSize.width / 2;
    drawName_ = control_parts::addLabel(this, "", 12, control_parts::kWhite, Point(middle, 105), kCentre);
    drawInfo_ = control_parts::addLabel(this, "", 10, control_parts::kCaption, Point(middle, 83), kCentre);
    freeDrawRemainTime_ = control_parts::addLabel(this, "", 11, control_parts::kWhite, Point(middle, 58), kCentre);
    drawPrice_ = control_parts::addRichLabel(this, Point(middle, 43), kCentre);
    drawBtn_ = ce::createOptimizeBtnWithString("");
    if (drawBtn_) EngineUtil::addChildToParent(drawBtn_, this, Point(middle, 20), kCentre);
    return drawName_ && drawInfo_ && freeDrawRemainTime_ && drawPrice_ && drawBtn_;
}

// Balances the retain in init; the array is still null when init stopped before making it.
MercenaryInnView::~MercenaryInnView() { engine::safeRelease(mercenaryCards_); }

bool MercenaryInnView::init() {
    if (!DialogViewL::init()) return false;
    // Filled before it joins the page, which gives its controls their touch priority.
    engine::Node* panel = mercenary_draw_parts::makeFrame(kPanelSize);

    ce::CENodeLayouter* row = ce::CENodeLayouter::createWithGap(true, 1.0f, ce::kCEAlignmentCenter);
    if (!row) return false;
    mercenaryCards_ = engine::Array::createWithCapacity(kCardCount);
    // The array comes autoreleased, so without this hold the member would soon point at a freed
    // object.
    mercenaryCards_->retain();
    for (unsigned i = 0; i < kCardCount; ++i) {
        MercenaryCard* card = MercenaryCard::create();
        // One missing card fails the whole page, so after a successful init the array holds
        // exactly kCardCount cards.
        if (!card) return false;
        card->setCardType(kMeryCardStatic);
        mercenaryCards_->addObject(card);
        row->addChild(card);
    }
    EngineUtil::addChildToParent(row, panel, Point(4, 6), kBottomLeft);

    ce::CELabelTTFStroke* caption =
        ce::CELabelTTFStroke::create(LOC_TEXT("V_MERCENARYINN_001"), control_parts::kFont, 8, Size(90, 0), engine::kAlignCenter,
                                     engine::kAlignVCenter, kCaptionColour);
    // The caption, the price and the button form a column at x 354, right of the cards.
    if (caption) EngineUtil::addChildToParent(caption, panel, Point(354, 78), kCentre);
    multiDrawPrice_ = control_parts::addRichLabel(panel, Point(354, 50), kCentre);
    // An empty picture when the sheet lacks it, so that the button keeps its title.
    multiDrawBtn_ = ce::CEButton::create(EngineUtil::spriteOrEmpty("button_006_normal.png"), ce::kCEButtonTypeScale);
    if (multiDrawBtn_) {
        multiDrawBtn_->setTitleForState(LOC_TEXT("V_MERCENARYINN_002"), kAllStates);
        multiDrawBtn_->setTitleSizeForState(14, kAllStates);
        EngineUtil::addChildToParent(multiDrawBtn_, panel, Point(354, 20), kCentre);
    }

    // The panel covers y 140 to 240 and the items below cover y 10 to 134, so 6 remain between
    // them.
    EngineUtil::addChildToParent(panel, this, Point(210, 190), kCentre);

    normalDrawItem_ = addItem(this, "BTN_099", Point(75, 72));
    excellentDrawItem_ = addItem(this, "BTN_100", Point(210, 72));
    perfectDrawItem_ = addItem(this, "BTN_101", Point(345, 72));
    // Missing controls do not stop init on the way; they are skipped above and make it fail here.
    // The caption has no member, as its text is fixed.
    return caption && multiDrawPrice_ && multiDrawBtn_ && normalDrawItem_ && excellentDrawItem_ && perfectDrawItem_;
}
