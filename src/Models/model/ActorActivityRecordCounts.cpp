/*
 * Generates the reader that builds both nested daily counters from JSON.
 */
#include "Models/model/ActorActivityRecordCounts.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActivityRecordCount.h"

JSON_RECORD_DEFINE(ActorActivityRecordCounts, ACTOR_ACTIVITY_RECORD_COUNTS_FIELDS)
