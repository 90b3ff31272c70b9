#include "Models/model/BattleReportVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(BattleReportVO, JSON_NO_FIELDS)
