/*
 * Makes an autoreleased title-and-tag record, so a holder must retain it.
 */
#include "game/view/DVButtonItem.h"

DVButtonItem* DVButtonItem::create(const std::string& text, int tag) {
    auto* item = new DVButtonItem();
    item->setText(text);
    item->setTag(tag);
    item->autorelease();
    return item;
}
