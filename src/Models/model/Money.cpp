/*
 * Builds the money and price records from their field lists.
 */
#include "Models/model/Money.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(Money, MONEY_FIELDS)
JSON_RECORD_DEFINE(Price, PRICE_FIELDS)
