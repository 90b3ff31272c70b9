#pragma once
// One offer of a non-player shop, with the local definition of its article.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define SHOP_ITEM_VO_FIELDS(F)          \
    F(Int, Id, "id")                    \
    F(Int, ArticleId, "articleId")      \
    F(Definition, Article, "articleId") \
    F(Int, ArticleType, "articleType")  \
    F(Int, ItemType, "itemType")        \
    F(Int, SubType, "subType")          \
    F(Int, ListPrice, "listPrice")      \
    F(Int, BuybackPrice, "buybackPrice")

class ShopItemVO : public JsonObject {
    JSON_RECORD(ShopItemVO, JsonObject, SHOP_ITEM_VO_FIELDS)
};
