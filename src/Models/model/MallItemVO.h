#pragma once
// Offers of the mall: one offer with the local definition of its article, and the
// list of best-selling offers (which nothing in the present system creates).
// `currency` is the currency code of the prices; `remainTime` the remaining time
// of a limited offer in milliseconds.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define MALL_ITEM_VO_FIELDS(F)            \
    F(Int, Id, "id")                      \
    F(Int, ArticleId, "articleId")        \
    F(Definition, Article, "articleId")   \
    F(Int, ItemType, "itemType")          \
    F(Int, Currency, "currency")          \
    F(Int, ListPrice, "listPrice")        \
    F(Int, OnsalePrice, "onsalePrice")    \
    F(Int64, RemainTime, "remainTime")    \
    F(Int, SoldAmount, "soldAmount")      \
    F(Int, StockAmount, "stockAmount")    \
    F(Int, StockType, "stockType")        \
    F(Text, Precondition, "precondition") \
    F(Int, Ranking, "ranking")

class MallItemVO : public JsonObject {
    JSON_RECORD(MallItemVO, JsonObject, MALL_ITEM_VO_FIELDS)
};

#define HOT_ITEM_BEAN_FIELDS(F) \
    F(Int, Place, "place")      \
    F(Int, Amount, "amount")    \
    F(Record<MallItemVO>, Item, "item")

class HotItemBean : public JsonObject {
    JSON_RECORD(HotItemBean, JsonObject, HOT_ITEM_BEAN_FIELDS)
};

#define HOT_MALL_ITEMS_FIELDS(F)            \
    F(Records<HotItemBean>, Items, "items") \
    F(Int64, StatisticTime, "statisticTime")

class HotMallItems : public JsonObject {
    JSON_RECORD_NO_CREATE(HotMallItems, JsonObject, HOT_MALL_ITEMS_FIELDS)
};
