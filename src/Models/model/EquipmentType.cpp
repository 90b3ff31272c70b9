/*
 * Defines the equipment type record's members from its field table.
 */
#include "Models/model/EquipmentType.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(EquipmentType, EQUIPMENT_TYPE_FIELDS)
