/*
 * Creates, copies and frees a store product. The promotion is the one member held by reference
 * count, so its setter and the destructor manage that count, while the other members are plain
 * values.
 */
#include "Models/model/IAPItem.h"

#include "Models/model/TopupOption.h"

IAPItem* IAPItem::create() {
    IAPItem* item = new IAPItem();
    item->autorelease();
    return item;
}

IAPItem::~IAPItem() {
    engine::safeRelease(promotion_);
}

void IAPItem::setPromotion(TopupOptionPromotionVO* promotion) {
    engine::assignRetained(promotion_, promotion);
}

// Unlike create, this does not autorelease the new item, so releasing it is up to the caller.
engine::Object* IAPItem::copyWithZone(engine::Zone*) {
    IAPItem* copy = new IAPItem();
    copy->price_ = price_;
    copy->desc_ = desc_;
    copy->name_ = name_;
    copy->identification_ = identification_;
    copy->localizedTitle_ = localizedTitle_;
    copy->localizedDescription_ = localizedDescription_;
    return copy;
}
