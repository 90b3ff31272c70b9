/*
 * Builds the graduates page by handing a fixed layout to the shared table page helper, which fills
 * page_, and then adds a note of its own.
 */
#include "game/view/GraduateView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using engine::Point;
using engine::Size;

bool GraduateView::init() {
    if (!DialogViewM::init()) return false;
    static const PlayerTableLayout kLayout{"V_GRADUATE_001", Point(105, 230), kCentre,      Size(188, 180),
                                           Size(178, 176),   Point(105, 133), Point(16, 28)};
    // The getters read page_, so a page that could not be built fails the view. The note is
    // optional.
    if (!addPlayerTablePage(this, kLayout, page_)) return false;
    // The note hangs below the info line, wrapped to the page's width.
    auto* note = ce::CELabelTTFStroke::create(LOC_TEXT("V_GRADUATE_002"), control_parts::kFont, 9, Size(180, 0),
                                              engine::kAlignLeft, engine::kAlignVCenter);
    // Anchored by its top-left corner at the layout's last point, so extra lines grow downwards.
    if (note) EngineUtil::addChildToParent(note, this, Point(16, 28), Point(0, 1));
    return true;
}
