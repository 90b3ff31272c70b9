/*
 * Adds two column headings and a footnote to the titled list that initWithTitle sets up; nothing
 * is added when that fails.
 */
#include "game/view/ChallengeClanCbtView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/view/control/ControlParts.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

bool ChallengeClanCbtView::init() {
    if (!initWithTitle("V_CHALLENGE_026", engine::Size(338, 144), engine::Size(kTableWidth, 140), 92,
                       "ChallengeClanCbtView")) {
        return false;
    }
    // 30 and 194 are the cell's column positions 14 and 178 plus 16; move a column in both places.
    addLabel(this, LOC_TEXT("V_CHALLENGE_027"), 11, kCaption, Point(30, 172), kLeftMiddle);
    addLabel(this, LOC_TEXT("V_CHALLENGE_028"), 11, kCaption, Point(194, 172), kLeftMiddle);
    addLabel(this, LOC_TEXT("V_CHALLENGE_029"), 8, engine::Rgb(255, 215, 0), Point(15, 12), kLeftMiddle);
    return true;
}
