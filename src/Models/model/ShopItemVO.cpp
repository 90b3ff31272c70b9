/*
 * Defines the shop offer record from the field list in its header.
 */
#include "Models/model/ShopItemVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ShopItemVO, SHOP_ITEM_VO_FIELDS)
