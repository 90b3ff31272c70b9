/*
 * Defines the shared cultivation record and its two kinds; the mercenary kind adds no fields,
 * hence JSON_NO_FIELDS.
 */
#include "Models/model/FigureCultivationVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/CultivationVO.h"

JSON_RECORD_DEFINE(FigureCultivationVO, FIGURE_CULTIVATION_VO_FIELDS)
JSON_RECORD_DEFINE(ActorCultivationVO, ACTOR_CULTIVATION_VO_FIELDS)
JSON_RECORD_DEFINE(ActorMercenaryCultivationVO, JSON_NO_FIELDS)
