/*
 * Defines the dashboard and the activity entries that it maps by name.
 */
#include "Models/model/DailyActivityVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/MapTransmissionPointVO.h"

JSON_RECORD_DEFINE(DailyActivityVO, DAILY_ACTIVITY_VO_FIELDS)
JSON_RECORD_DEFINE(DailyActivityDashboard, DAILY_ACTIVITY_DASHBOARD_FIELDS)
