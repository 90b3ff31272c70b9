/*
 * Generates readers for event definitions, player event states and the dashboard holding both.
 */
#include "Models/model/ActorEventDashboard.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(EventVO, EVENT_VO_FIELDS)
JSON_RECORD_DEFINE(ActorEventVO, ACTOR_EVENT_VO_FIELDS)
JSON_RECORD_DEFINE(ActorEventDashboard, ACTOR_EVENT_DASHBOARD_FIELDS)
