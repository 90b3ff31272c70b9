/*
 * Defines the enhancement result from the field table it shares with the upgrade result.
 */
#include "Models/model/EquipmentEnhancementResultVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/PackArticleChangesVO.h"

JSON_RECORD_DEFINE(EquipmentEnhancementResultVO, EQUIPMENT_GROWTH_RESULT_FIELDS)
