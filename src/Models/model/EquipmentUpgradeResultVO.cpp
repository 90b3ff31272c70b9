/*
 * Defines the upgrade result; a change to its table also alters the enhancement result.
 */
#include "Models/model/EquipmentUpgradeResultVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/PackArticleChangesVO.h"

JSON_RECORD_DEFINE(EquipmentUpgradeResultVO, EQUIPMENT_GROWTH_RESULT_FIELDS)
