/*
 * Both helpers create an object of the given size, place it in the parent through
 * EngineUtil::addChildToParent and hand it back.
 */
#include "game/view/control/ControlSlot.h"

#include "ces/CEScrollView/CETableView.h"
#include "engine/scene/Node.h"
#include "platform/EngineUtil.h"

namespace control_slot {

engine::Node* add(engine::Node* parent, const engine::Size& size, const engine::Point& origin) {
    engine::Node* slot = engine::Node::create();
    slot->setContentSize(size);
    EngineUtil::addChildToParent(slot, parent, origin);
    return slot;
}

ce::CETableView* addTable(engine::Node* parent, const engine::Size& size, const engine::Point& origin) {
    ce::CETableView* table = ce::CETableView::create(size);
    // A table that could not be created is not added, and the caller gets null.
    if (table) EngineUtil::addChildToParent(table, parent, origin);
    return table;
}

}  // namespace control_slot
