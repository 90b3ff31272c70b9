/*
 * Defines the market search condition and its JSON output from one field list, and builds the
 * default condition for a name.
 */
#include "Models/model/SearchTradeCondVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(SearchTradeCondVO, SEARCH_TRADE_COND_VO_FIELDS)
JSON_RECORD_DEFINE_PROXY(SearchTradeCondVO, SEARCH_TRADE_COND_VO_FIELDS)

namespace {

constexpr int kHighestLevel = 999;

}  // namespace

SearchTradeCondVO* SearchTradeCondVO::createWithName(const char* name) {
    SearchTradeCondVO* condition = createEmpty<SearchTradeCondVO>();
    condition->setSearchType(0);
    // A null name is replaced here because a std::string must not be built from a null pointer.
    condition->setName(name ? name : "");
    condition->setMinLevel(0);
    condition->setMaxLevel(kHighestLevel);
    condition->setGrade(0);
    return condition;
}
