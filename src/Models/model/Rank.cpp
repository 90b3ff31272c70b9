/*
 * Defines the rank record from the field list in its header.
 */
#include "Models/model/Rank.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(Rank, RANK_FIELDS)
