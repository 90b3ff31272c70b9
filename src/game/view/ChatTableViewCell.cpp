/*
 * Makes an empty table cell, sized only once its initialisation has succeeded; autoreleased is
 * told the outcome.
 */
#include "game/view/ChatTableViewCell.h"

ChatTableViewCell* ChatTableViewCell::create(const engine::Size& size) {
    ChatTableViewCell* cell = new ChatTableViewCell();
    const bool made = cell->initWithNode(nullptr, nullptr);
    if (made) cell->setContentSize(size);
    return engine::autoreleased(cell, made);
}
