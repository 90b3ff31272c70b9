/*
 * Hands a constant layout to addPlayerTablePage, which fills page_ for the getters, then adds the
 * note.
 */
#include "game/view/ApprenticeView.h"

#include "game/view/control/ControlParts.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using engine::Point;
using engine::Size;

bool ApprenticeView::init() {
    if (!DialogViewL::init()) return false;
    // The last point, (16, 18), returns below as the note's position, so the two have to move
    // together.
    static const PlayerTableLayout kLayout{"V_APPRENTICE_001", Point(210, 225), Point(0.5f, 0), Size(402, 192),
                                           Size(392, 188),     Point(210, 128), Point(16, 18)};
    if (!addPlayerTablePage(this, kLayout, page_)) return false;
    // The note hangs below the info line.
    control_parts::addLabel(this, LOC_TEXT("V_GRADUATE_002"), 9, control_parts::kWhite, Point(16, 18), Point(0, 1));
    return true;
}
