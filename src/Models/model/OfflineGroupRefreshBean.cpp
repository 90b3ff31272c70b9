/*
 * Defines both offline-group records from the field lists in their header.
 */
#include "Models/model/OfflineGroupRefreshBean.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(OfflineGroupActorBean, OFFLINE_GROUP_ACTOR_BEAN_FIELDS)
JSON_RECORD_DEFINE(OfflineGroupRefreshBean, OFFLINE_GROUP_REFRESH_BEAN_FIELDS)
