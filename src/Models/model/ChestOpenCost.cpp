/*
 * Defines the chest cost record from the field list in its header.
 */
#include "Models/model/ChestOpenCost.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ChestOpenCost, CHEST_OPEN_COST_FIELDS)
