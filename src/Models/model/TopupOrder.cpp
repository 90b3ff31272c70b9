/*
 * Applies the record definition macro to the payment order's field list.
 */
#include "Models/model/TopupOrder.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(TopupOrder, TOPUP_ORDER_FIELDS)
