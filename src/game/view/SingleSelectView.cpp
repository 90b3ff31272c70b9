/*
 * Stacks a caption, a framed table and a button on the page through three free helpers, which take
 * a plain DialogView so that other views can share the layout. After the base init, only the
 * framed table decides whether init succeeds. The table gets no data source here, so its user has
 * to supply the rows.
 */
#include "game/view/SingleSelectView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {
const Point kCentre(0.5f, 0.5f);
// A frame 176 high around this centre spans y 47 to 223, just under the caption placed at y 224.
const Point kListCentre(105, 135);
}  // namespace

namespace select_view {

ce::CELabelTTFStroke* addCaption(DialogView* view) {
    ce::CELabelTTFStroke* caption =
        GameUtil::createStrokeLabel(LOC_TEXT("V_SELECT_001"), 11, engine::Rgb(210, 180, 140), "Arial");
    EngineUtil::addChildToParent(caption, view, Point(16, 224));
    return caption;
}

bool addFramedTable(DialogView* view, ce::CETableView* table) {
    engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png");
    // Both are tested before either is added, so a false return leaves no empty frame on the view.
    if (!frame || !table) return false;
    frame->setContentSize(engine::Size(188, 176));
    EngineUtil::addChildToParent(frame, view, kListCentre, kCentre);
    table->ignoreAnchorPointForPosition(false);
    table->setVerticalFillOrder(engine::TableView::kFillTopDown);
    EngineUtil::addChildToParent(table, view, kListCentre, kCentre);
    return true;
}

ce::CEButton* addSureButton(DialogView* view) {
    ce::CEButton* sure = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_059"));
    if (!sure) {
        engine::warn("select view: no button frame");
        return nullptr;
    }
    EngineUtil::addChildToParent(sure, view, Point(105, 18), kCentre);
    return sure;
}

}  // namespace select_view

bool SingleSelectView::init() {
    if (!DialogViewM::init()) return false;
    selectTL_ = select_view::addCaption(this);
    selTableView_ = ce::CETableView::create(engine::Size(178, 172));
    if (!select_view::addFramedTable(this, selTableView_)) return false;
    // The result is not tested: the view still opens without the button, so users of getSureBtn
    // have to allow for null.
    sureBtn_ = select_view::addSureButton(this);
    return true;
}
