/*
 * Defines the enchant result's members; the includes bring in the records it nests.
 */
#include "Models/model/EquipmentEnchantResultVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/PackArticleChangesVO.h"

JSON_RECORD_DEFINE(EquipmentEnchantResultVO, EQUIPMENT_ENCHANT_RESULT_VO_FIELDS)
