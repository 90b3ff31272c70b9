/*
 * Defines a record made of two nested records, the fight report and the seat record.
 */
#include "Models/model/GraberMeditationPositionResult.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorMeditationRecordVO.h"
#include "Models/model/BattleReportVO.h"

JSON_RECORD_DEFINE(GraberMeditationPositionResult, GRABER_MEDITATION_POSITION_RESULT_FIELDS)
