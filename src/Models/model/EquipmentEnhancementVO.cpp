/*
 * Defines the enhancement level record's members from its field table.
 */
#include "Models/model/EquipmentEnhancementVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ArticleVO.h"

JSON_RECORD_DEFINE(EquipmentEnhancementVO, EQUIPMENT_ENHANCEMENT_VO_FIELDS)
