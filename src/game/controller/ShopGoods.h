#pragma once
// What the NPC shops and the mall do alike with their goods: the novice guide's
// article moved to the first row, and a touched row shown in the buy dialog.

#include <string>

#include "engine/base/Array.h"
#include "game/controller/ShopDetailController.h"

class ArticleVO;

namespace shop_goods {

// Moves the first element of `items` for which `wanted` holds to the front;
// the walk stops at the first element that is not a T.
template <class T, class Wanted>
void moveToFront(engine::Array* items, Wanted wanted) {
    if (!items) return;
    for (unsigned i = 0; i < items->count(); ++i) {
        T* item = dynamic_cast<T*>(items->objectAtIndex(i));
        if (!item) return;
        if (!wanted(item)) continue;
        if (i == 0) return;
        item->retain();
        items->removeObjectAtIndex(i);
        items->insertObject(item, 0);
        item->release();
        return;
    }
}

// The buy dialog shows the article's detail (178 wide; with the localized line of
// `extraLineKey` below it unless that is empty) and the offer.
void showInBuyDialog(ArticleVO* article, const ShopDetailController::Offer& offer,
                     const std::string& extraLineKey = std::string());

}  // namespace shop_goods
