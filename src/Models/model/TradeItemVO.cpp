/*
 * Applies the record definition macro to the market listing's field list.
 */
#include "Models/model/TradeItemVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorArticleVO.h"

JSON_RECORD_DEFINE(TradeItemVO, TRADE_ITEM_VO_FIELDS)
