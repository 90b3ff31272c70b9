#pragma once
// The five-elements table of the initial data, one row per record, and the
// five-element addition of a figure.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define FIVE_ELEMENTS_MATRIX_FIELDS(F)         \
    F(Int, Id, "id")                           \
    F(Int, MinLevel, "minLevel")               \
    F(Int, Attack, "attack")                   \
    F(Int, DefencePlus, "defencePlus")         \
    F(Int, DefenceMinus, "defenceMinus")

class FiveElementsMatrix : public JsonObject {
    JSON_RECORD(FiveElementsMatrix, JsonObject, FIVE_ELEMENTS_MATRIX_FIELDS)
};

#define FIVE_ELEMENT_ADDITION_FIELDS(F)  \
    F(Text, Code, "code")                \
    F(Int, Attack, "attack")             \
    F(Int, Defense, "defense")

// No reply builds it.
class FiveElementAddition : public JsonObject {
    JSON_RECORD_NO_CREATE(FiveElementAddition, JsonObject, FIVE_ELEMENT_ADDITION_FIELDS)
};
