/*
 * Builds the promotion result and the grade-rise consumption record from their field lists.
 */
#include "Models/model/MercenaryResult.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/Money.h"
#include "Models/model/MonsterVO.h"

JSON_RECORD_DEFINE(MercenaryResult, MERCENARY_RESULT_FIELDS)
JSON_RECORD_DEFINE(MercenaryGradeUpConsumption, MERCENARY_GRADE_UP_CONSUMPTION_FIELDS)
