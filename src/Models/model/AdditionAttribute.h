#pragma once
// One extra attribute line of an owned piece of equipment.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ADDITION_ATTRIBUTE_FIELDS(F)     \
    F(Int, Id, "id")                     \
    F(Int, Type, "type")                 \
    F(Int, Value, "value")               \
    F(Int, Grade, "grade")               \
    F(Text, Label, "label")

class AdditionAttribute : public JsonObject {
    JSON_RECORD(AdditionAttribute, JsonObject, ADDITION_ATTRIBUTE_FIELDS)
};
