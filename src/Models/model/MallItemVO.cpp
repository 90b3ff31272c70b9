/*
 * Applies the record definition macro to the three mall field tables.
 */
#include "Models/model/MallItemVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(MallItemVO, MALL_ITEM_VO_FIELDS)
JSON_RECORD_DEFINE(HotItemBean, HOT_ITEM_BEAN_FIELDS)
JSON_RECORD_DEFINE(HotMallItems, HOT_MALL_ITEMS_FIELDS)
