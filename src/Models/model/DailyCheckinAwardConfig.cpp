/*
 * Defines the members of both check-in award records from their field tables.
 */
#include "Models/model/DailyCheckinAwardConfig.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(DailyCheckinAwardItem, DAILY_CHECKIN_AWARD_ITEM_FIELDS)
JSON_RECORD_DEFINE(DailyCheckinAwardConfig, DAILY_CHECKIN_AWARD_CONFIG_FIELDS)
