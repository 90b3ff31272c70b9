#pragma once
// One listing of the player market. The listed owned article is an equipment or
// a property by its local definition; a listing whose article the local database
// does not know has none.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `currency` is the currency code of the price.
#define TRADE_ITEM_VO_FIELDS(F)         \
    F(Int, Id, "id")                    \
    F(Int, Type, "type")                \
    F(Int, SubType, "subType")          \
    F(Int, SearchType, "searchType")    \
    F(Int, Level, "level")              \
    F(Int, Grade, "grade")              \
    F(Int, Price, "price")              \
    F(Int, Currency, "currency")        \
    F(Int, SellerId, "sellerId")        \
    F(Int64, CreateTime, "createTime")  \
    F(Text, Name, "name")               \
    F(Text, Description, "description") \
    F(Text, SellerName, "sellerName")   \
    F(ActorArticle, ActorArticle, "actorArticle")

class TradeItemVO : public JsonObject {
    JSON_RECORD(TradeItemVO, JsonObject, TRADE_ITEM_VO_FIELDS)
};
