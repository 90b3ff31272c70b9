/*
 * Describes the page in one constant layout and leaves the building to addPlayerTablePage, whose
 * result decides init and whose page_ supplies the table.
 */
#include "game/view/NearbyView.h"

#include "game/view/control/ControlParts.h"

using control_parts::kCentre;
using engine::Point;
using engine::Size;

bool NearbyView::init() {
    if (!DialogViewM::init()) return false;
    static const PlayerTableLayout kLayout{"V_NEARBY_001", Point(105, 230), kCentre,          Size(188, 210),
                                           Size(178, 206), Point(105, 116), PlayerTableLayout::kNoInfo};
    return addPlayerTablePage(this, kLayout, page_);
}
