/*
 * Builds the ten-card result page. The frame, the name and the buttons come from addResultParts,
 * then two rows of flip cards are stacked at the centre. Each card goes into its row, which shows
 * it, and into mercenaryCards_, whose order sets when it flips; the destructor releases that
 * array.
 */
#include "game/view/MercenaryMultiDrawView.h"

#include "ces/CELayouter/CELayouter.h"
#include "engine/base/Array.h"
#include "game/view/MercenaryCard.h"
#include "game/view/MercenaryDrawParts.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

const engine::Rgb kDrawNameColour(255, 133, 25);
constexpr unsigned kCardsPerRow = 5;
constexpr float kCardGap = 18;
constexpr float kRowGap = 4;

}  // namespace

MercenaryMultiDrawView::~MercenaryMultiDrawView() { engine::safeRelease(mercenaryCards_); }

bool MercenaryMultiDrawView::init() {
    if (!DialogViewL::init()) return false;
    const mercenary_draw_parts::ResultParts parts = mercenary_draw_parts::addResultParts(
        this, LOC_TEXT("V_MERCENARYMULTIDRAW_001"), kDrawNameColour, "BTN_105");
    drawNameTL_ = parts.drawName;
    continueDrawBtn_ = parts.continueButton;
    returnBtn_ = parts.returnButton;

    mercenaryCards_ = engine::Array::createWithCapacity(kCardCount);
    mercenaryCards_->retain();
    // The first argument picks the direction: false stacks the rows, true sets cards side by side.
    ce::CENodeLayouter* stack = ce::CENodeLayouter::createWithGap(false, kRowGap, ce::kCEAlignmentCenter);
    if (!stack) return false;
    // first takes 0 and 5, giving cards 0 to 4 and 5 to 9. kCardCount must stay a multiple of
    // kCardsPerRow: with 12, the last row would still add five and make 15.
    for (unsigned first = 0; first < kCardCount; first += kCardsPerRow) {
        ce::CENodeLayouter* row = ce::CENodeLayouter::createWithGap(true, kCardGap, ce::kCEAlignmentCenter);
        if (!row) return false;
        for (unsigned i = first; i < first + kCardsPerRow; ++i) {
            MercenaryCard* card = MercenaryCard::create();
            if (!card) return false;
            card->setCardType(kMeryCardFlip);
            mercenaryCards_->addObject(card);
            row->addChild(card);
        }
        stack->addChild(row);
    }
    EngineUtil::addChildToParent(stack, this, engine::Point(kWidth / 2, kHeight / 2), control_parts::kCentre);
    // A missing name or button fails init only here, after the cards are laid out.
    return parts.complete();
}
