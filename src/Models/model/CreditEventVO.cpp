/*
 * Defines the event record, the activities and prizes nested in it, and the separate winner list,
 * whose entries are BaseInfo pairs.
 */
#include "Models/model/CreditEventVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/BaseInfo.h"

JSON_RECORD_DEFINE(CreditEventActivityVO, CREDIT_EVENT_ACTIVITY_VO_FIELDS)
JSON_RECORD_DEFINE(CreditEventPrizeVO, CREDIT_EVENT_PRIZE_VO_FIELDS)
JSON_RECORD_DEFINE(CreditEventVO, CREDIT_EVENT_VO_FIELDS)
JSON_RECORD_DEFINE(CreditEventWinnerListVO, CREDIT_EVENT_WINNER_LIST_VO_FIELDS)
