/*
 * Makes a list row whose title is fixed at creation: the factory allocates the cell and hands it,
 * with the result of initWithTitle(), to autoreleased().
 */
#include "game/view/RankOptionViewCell.h"

#include "game/view/control/ControlParts.h"

using namespace control_parts;

RankOptionViewCell* RankOptionViewCell::createWithTitle(const std::string& title) {
    auto* cell = new RankOptionViewCell();
    return engine::autoreleased(cell, cell->initWithTitle(title));
}

bool RankOptionViewCell::initWithTitle(const std::string& title) {
    if (!initWithFrameName("item_bg_005_normal.png", "item_bg_005_hl.png", engine::Size(178, 36))) return false;
    // The x of 89 is half the row's width of 178.
    infoTL_ = addLabel(this, title, 11, kWhite, engine::Point(89, 17), kCentre);
    return infoTL_ != nullptr;
}
