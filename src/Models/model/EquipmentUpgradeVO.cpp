/*
 * Defines the upgrade recipe record's members from its field table.
 */
#include "Models/model/EquipmentUpgradeVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AcquisitionVO.h"

JSON_RECORD_DEFINE(EquipmentUpgradeVO, EQUIPMENT_UPGRADE_VO_FIELDS)
