/*
 * Defines the activity notice record's members from its field table.
 */
#include "Models/model/EventNoticeVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(EventNoticeVO, EVENT_NOTICE_VO_FIELDS)
