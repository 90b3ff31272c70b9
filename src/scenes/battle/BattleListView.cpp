/*
 * Creates a sized node that shares ownership of its roles array: setData() swaps the held array
 * and the destructor gives up the last one.
 */
#include "scenes/battle/BattleListView.h"

#include "engine/base/Array.h"
#include "engine/base/Create.h"

BattleListView* BattleListView::create(const engine::Size& size, bool mirrored) {
    BattleListView* list = new BattleListView();
    return engine::autoreleased(list, list->initWithSize(size, mirrored));
}

BattleListView::~BattleListView() { engine::safeRelease(data_); }

bool BattleListView::initWithSize(const engine::Size& size, bool mirrored) {
    // Nothing is set when the base node fails, and create() passes that failure on.
    if (!Node::init()) return false;
    mirrored_ = mirrored;
    setContentSize(size);
    return true;
}

void BattleListView::setData(engine::Array* roles) { engine::assignRetained(data_, roles); }
