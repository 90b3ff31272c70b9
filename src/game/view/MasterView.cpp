/*
 * Builds the page from one fixed layout: addPlayerTablePage fills page_, which the getters then
 * read, and if it fails, init fails too.
 */
#include "game/view/MasterView.h"

#include "game/view/control/ControlParts.h"

using control_parts::kCentre;
using engine::Point;
using engine::Size;

bool MasterView::init() {
    if (!DialogViewM::init()) return false;
    static const PlayerTableLayout kLayout{"V_MASTER_001", Point(105, 230), kCentre,     Size(188, 200),
                                           Size(178, 196), Point(105, 123), Point(18, 8)};
    if (!addPlayerTablePage(this, kLayout, page_)) return false;
    return true;
}
