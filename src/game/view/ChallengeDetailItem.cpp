/*
 * Builds three kinds of block that grow with their rows, each a background with a layouter column
 * over it. Data comes in through a setTupleDate, which turns the text rows into nodes and hands
 * them to the shared fill; fill replaces the column's rows, measures them and fits background and
 * block to the result. place positions the column, during init and again in fill; the first rank's
 * block has its own, which also moves its button. init must succeed before rows are set.
 */
#include "game/view/ChallengeDetailItem.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameUtil.h"
#include "game/view/ChallengeViewParts.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using challenge_view_parts::kRowWidth;
using engine::Point;

namespace {

constexpr float kTextSize = 11;
// Also the x of the right edge at which the last label of an info row ends.
constexpr float kInfoWidth = 368;
constexpr float kRankColumnX = 12;
constexpr float kRankButtonX = 300;
// The awards of the first rank stand under the heading, indented by blanks.
const char* const kRankIndent = "       ";

// A row node of 368 x 15 with one label per text, each anchored at its bottom: at
// `xs[i]` from the left, the last one ending at the right edge.
template <size_t N>
bool initInfoRow(engine::Node* row, const std::array<std::string, N>& texts, const float (&xs)[N - 1]) {
    // Calls Node's init by name, past any override in the row's own class.
    if (!row->engine::Node::init()) return false;
    row->setContentSize(engine::Size(kInfoWidth, ChallengeRowsBlock::kRowHeight));
    // Stops one short of the end: the last text has no entry in xs, hence the N - 1.
    for (size_t i = 0; i + 1 < N; ++i) {
        if (!addLabel(row, texts[i], kTextSize, kWhite, Point(xs[i], 0), kBottomLeft)) return false;
    }
    return addLabel(row, texts[N - 1], kTextSize, kWhite, Point(kInfoWidth, 0), kBottomRight) != nullptr;
}

// Row is deduced from the argument, Item has to be named. The new object goes to autoreleased
// together with the outcome of its init, so a row lasts only if a parent takes it.
template <class Item, class Row>
Item* createItem(const Row& texts) {
    Item* item = new Item();
    return engine::autoreleased(item, item->initWithString(texts));
}

}  // namespace

// ---- the shared block

bool ChallengeRowsBlock::initWithAlignment(int alignment, const char* owner) {
    if (!Node::init()) return false;
    // Without its background picture the block stands, but stays empty.
    background_ = challenge_view_parts::addRowBackground(this, kMargin, owner);
    layouter_ = ce::CENodeLayouter::createWithGap(false, kRowGap, static_cast<ce::CEAlignment>(alignment));
    if (!layouter_) {
        engine::warn("%s: the block cannot be made", owner);
        return false;
    }
    addChild(layouter_);
    // Has to follow the creation of layouter_, which place uses unchecked.
    place(kMargin);
    setContentSize(engine::Size(kRowWidth, kMargin));
    return true;
}

void ChallengeRowsBlock::fill(const std::vector<engine::Node*>& rows) {
    // Without a background the height set by init, kMargin, stays.
    if (!layouter_ || !background_) return;
    layouter_->removeAllChildren();
    engine::Array* nodes = engine::Array::create();
    for (engine::Node* row : rows) {
        // Rows that could not be made are dropped here, so callers may pass null.
        if (row) nodes->addObject(row);
    }
    layouter_->addChildren(nodes);
    // Read after addChildren, so that the new rows count. With no rows the layouter's size is
    // passed over, as it may still be that of the old ones.
    const float rowsHeight = nodes->count() ? layouter_->getContentSize().height : 0;
    const float height = rowsHeight + kMargin;
    // Background, column and block take the same height; otherwise the column would sit off the
    // middle.
    challenge_view_parts::stretchRowBackground(background_, height);
    place(height);
    setContentSize(engine::Size(kRowWidth, height));
}

void ChallengeRowsBlock::place(float height) {
    layouter_->setAnchorPoint(kCentre);
    // For a height of 60 the column's centre is at 30.
    layouter_->setPosition(Point(kRowWidth / 2, height / 2));
}

// ---- activities

ChallengeDetailItem::InfoItem* ChallengeDetailItem::InfoItem::createWithString(const Row& texts) {
    return createItem<InfoItem>(texts);
}

bool ChallengeDetailItem::InfoItem::initWithString(const Row& texts) {
    static const float xs[1] = {0};
    return initInfoRow(this, texts, xs);
}

bool ChallengeDetailItem::init() { return initWithAlignment(ce::kCEAlignmentCenter, "ChallengeDetailItem"); }

void ChallengeDetailItem::setTupleDate(const std::vector<Row>& rows) {
    std::vector<engine::Node*> nodes;
    for (const Row& row : rows) nodes.push_back(InfoItem::createWithString(row));
    fill(nodes);
}

// ---- point awards

ChallengePointAwardItem::InfoItem* ChallengePointAwardItem::InfoItem::createWithString(const Row& texts) {
    return createItem<InfoItem>(texts);
}

bool ChallengePointAwardItem::InfoItem::initWithString(const Row& texts) {
    // For four texts: three start at 0, 32 and 180, the fourth ends at 368.
    static const float xs[3] = {0, 32, 180};
    return initInfoRow(this, texts, xs);
}

bool ChallengePointAwardItem::init() {
    return initWithAlignment(ce::kCEAlignmentCenter, "ChallengePointAwardItem");
}

void ChallengePointAwardItem::setTupleDate(const std::vector<Row>& rows) {
    std::vector<engine::Node*> nodes;
    for (const Row& row : rows) nodes.push_back(InfoItem::createWithString(row));
    fill(nodes);
}

// ---- the first rank's awards

bool ChallengeRankAwardItem::init() {
    // Made first, so that a missing button ends init before the block is built.
    viewRankAwardDetailBtn_ = challenge_view_parts::frameButton(LOC_TEXT("BTN_130"), "ChallengeRankAwardItem");
    if (!viewRankAwardDetailBtn_) return false;
    if (!initWithAlignment(ce::kCEAlignmentTopOrLeft, "ChallengeRankAwardItem")) return false;
    // Added after the background and the column so that it is drawn over them, at the middle of
    // the still empty block.
    EngineUtil::addChildToParent(viewRankAwardDetailBtn_, this, Point(kRankButtonX, kMargin / 2), kCentre);
    return true;
}

void ChallengeRankAwardItem::setTupleDate(const std::vector<Row>& rows) {
    std::vector<engine::Node*> nodes;
    // The heading goes in first, so a call with no rows still shows this line.
    nodes.push_back(GameUtil::createStrokeLabel(LOC_TEXT("V_CHALLENGE_006"), kTextSize, kWhite, kFont));
    for (const Row& row : rows) {
        // Only the first text of a row is shown, behind the indent.
        nodes.push_back(GameUtil::createStrokeLabel(kRankIndent + row[0], kTextSize, kWhite, kFont));
    }
    fill(nodes);
}

// Anchors the column at its left edge instead of its centre, so that lines of different length
// start together, and moves the button along to keep it at mid height as the block grows.
void ChallengeRankAwardItem::place(float height) {
    ce::CENodeLayouter* column = getLayouter();
    column->setAnchorPoint(kLeftMiddle);
    column->setPosition(Point(kRankColumnX, height / 2));
    if (viewRankAwardDetailBtn_) viewRankAwardDetailBtn_->setPosition(Point(kRankButtonX, height / 2));
}
