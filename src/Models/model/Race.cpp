/*
 * Defines the race record from the field list in its header.
 */
#include "Models/model/Race.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(Race, RACE_FIELDS)
