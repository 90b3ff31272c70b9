/*
 * Sets up the panel, title and framed table for the list dialogs; initWithTexts adds a caption and
 * fixed sizes on top of initWithTitle.
 */
#include "game/view/ChallengeListView.h"

#include "ces/CEScrollView/CETableView.h"
#include "game/view/ChallengeViewParts.h"
#include "game/view/control/ControlParts.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

bool ChallengeListView::initWithTitle(const char* titleKey, const engine::Size& frameSize,
                                      const engine::Size& tableSize, float middle, const char* owner) {
    if (!DialogViewL::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setModal(true);
    // kWidth is this class's 360, hiding the 420 of DialogViewL, so the base's size is replaced
    // here.
    setContentSize(engine::Size(kWidth, kHeight));
    addLabel(this, LOC_TEXT(titleKey), kTitleSize, kSecondary, Point(kWidth / 2, 191), kCentre);
    tableView_ =
        challenge_view_parts::addFramedTable(this, frameSize, tableSize, Point(kWidth / 2, middle), owner);
    return tableView_ != nullptr;
}

bool ChallengeCaptionedListView::initWithTexts(const char* titleKey, const char* captionKey, const char* owner) {
    // Centred at y 87, the 155 high frame reaches from 9.5 to 164.5, which leaves room for the
    // caption at 173.
    if (!initWithTitle(titleKey, engine::Size(338, 155), engine::Size(kTableWidth, 151), 87, owner)) return false;
    addLabel(this, LOC_TEXT(captionKey), 9, kCaption, Point(15, 173), kLeftMiddle);
    return true;
}
