#pragma once
// A node of a chain of equipment types: `previous` and `next` are the ids of its
// neighbours. No reply of the present command set carries one.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define EQUIPMENT_TYPE_FIELDS(F) \
    F(Int, Id, "id")             \
    F(Text, Name, "name")        \
    F(Int, Level, "level")       \
    F(Int, Previous, "previous") \
    F(Int, Next, "next")

class EquipmentType : public JsonObject {
    JSON_RECORD_NO_CREATE(EquipmentType, JsonObject, EQUIPMENT_TYPE_FIELDS)
};
