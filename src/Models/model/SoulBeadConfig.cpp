/*
 * Applies JSON_RECORD_DEFINE to the field lists of the two soul-bead records.
 */
#include "Models/model/SoulBeadConfig.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/PackArticleChangesVO.h"

JSON_RECORD_DEFINE(SoulBeadConfig, SOUL_BEAD_CONFIG_FIELDS)
JSON_RECORD_DEFINE(DailySoulBeadAwardResult, DAILY_SOUL_BEAD_AWARD_RESULT_FIELDS)
