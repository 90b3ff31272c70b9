#pragma once
// The player market's search condition, sent with the search as its styled text
// ("cond"). Never read from a reply.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define SEARCH_TRADE_COND_VO_FIELDS(F) \
    F(Int, SearchType, "searchType")   \
    F(Text, Name, "name")              \
    F(Int, MinLevel, "minLevel")       \
    F(Int, MaxLevel, "maxLevel")       \
    F(Int, Grade, "grade")

class SearchTradeCondVO : public JsonObject {
    JSON_RECORD_NO_CREATE(SearchTradeCondVO, JsonObject, SEARCH_TRADE_COND_VO_FIELDS)

    // A condition for `name` (none counts as empty) over every level: search type 0,
    // levels 0 to 999, grade 0.
    static SearchTradeCondVO* createWithName(const char* name);

    Json::Value proxyForJson() override;
};
