/*
 * Builds a half page with two tabs at the left and a table laid over a frame. It only creates and
 * places them: no rows and no tab handler are set here, and the getters hand out both controls for
 * that.
 */
#include "game/view/MercenaryGuideView.h"

#include "ces/CEButton/CETabBar.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

// The list stands right of the page's middle: its tabs hang out on the left.
const engine::Point kListCentre(115, 124);

}  // namespace

bool MercenaryGuideView::init() {
    if (!DialogViewM::init()) return false;
    tabBar_ = ce::createVerLeftBigTabBar(ce::TabTitleList{LOC_TEXT("TABBAR_063"), LOC_TEXT("TABBAR_072")});
    if (!tabBar_) return false;
    tabBar_->setItemSpace(-5);
    // The bar's right edge stands at x 30, where the frame begins: 115 - 170 / 2 = 30.
    EngineUtil::addChildToParent(tabBar_, this, engine::Point(30, 235), engine::Point(1, 1));
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setPreferredSize(engine::Size(170, 230));
        EngineUtil::addChildToParent(frame, this, kListCentre, control_parts::kCentre);
    } else {
        engine::warn("MercenaryGuideView: no frame");
    }
    // Smaller than the frame and on the same centre, so 5 of the frame show at each side and 2
    // above and below.
    tableView_ = ce::CETableView::create(engine::Size(160, 226));
    if (!tableView_) return false;
    // Without this the centre given below would not be taken as the table's centre.
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, kListCentre, control_parts::kCentre);
    return true;
}
