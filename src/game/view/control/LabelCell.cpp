/*
 * Builds two kinds of table row, each a cell of the given size with one label as its child; create
 * makes the cell and initWithSize fills it.
 */
#include "game/view/control/LabelCell.h"

#include "engine/base/Create.h"
#include "game/view/control/ControlParts.h"
#include "platform/GameLocalize.h"

using namespace control_parts;

LabelCell* LabelCell::create(const engine::Size& size) {
    auto* cell = new LabelCell();
    return engine::autoreleased(cell, cell->initWithSize(size));
}

bool LabelCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    label_ = addLabel(this, "", 11, kWhite, engine::Point(0, 0), kBottomLeft);
    return true;
}

MoreCell* MoreCell::create(const engine::Size& size) {
    auto* cell = new MoreCell();
    return engine::autoreleased(cell, cell->initWithSize(size));
}

bool MoreCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    // The caption is looked up when the row is made. Half the size puts its centre in the middle
    // whatever its length.
    label_ = addLabel(this, LOC_TEXT("C_MORECELL_001"), 11, kSecondary,
                      engine::Point(size.width / 2, size.height / 2), kCentre);
    return true;
}
