/*
 * Builds the half page from top to bottom through the select_view helpers, adding a gold total
 * line of its own, and hands the finished parts out through the getters.
 */
#include "game/view/MultiSelectView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "game/util/GameUtil.h"
#include "game/view/SingleSelectView.h"
#include "platform/EngineUtil.h"

bool MultiSelectView::init() {
    if (!DialogViewM::init()) return false;
    selectTL_ = select_view::addCaption(this);
    totleInfoTL_ = GameUtil::createStrokeLabel("", 9, engine::Rgb(255, 215, 0), "Arial");
    EngineUtil::addChildToParent(totleInfoTL_, this, engine::Point(105, 35), engine::Point(0.5f, 0.5f));
    selTableView_ = ce::CESelTableView::create(engine::Size(178, 172), kDefaultLimit);
    // Without the table init fails here; a missing sure button does not fail it.
    if (!select_view::addFramedTable(this, selTableView_)) return false;
    sureBtn_ = select_view::addSureButton(this);
    return true;
}
