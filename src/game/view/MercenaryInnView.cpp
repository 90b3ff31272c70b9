#include "game/view/MercenaryInnView.h"

#include "game/view/control/ControlSlot.h"
#include "platform/EngineUtil.h"

namespace {

const engine::Size kItemSize(190, 220);

}  // namespace

bool MercenaryInnViewItem::init() {
    if (!Node::init()) return false;
    setContentSize(kItemSize);
    drawBtn_ = control_slot::add(this, engine::Size(80, 30), engine::Point((kItemSize.width - 80) / 2, 10));
    return true;
}

bool MercenaryInnView::init() {
    if (!DialogViewL::init()) return false;
    normalDrawItem_ = MercenaryInnViewItem::create();
    if (!normalDrawItem_) return false;
    EngineUtil::addChildToParent(normalDrawItem_, this, engine::Point(15, 18));
    return true;
}
