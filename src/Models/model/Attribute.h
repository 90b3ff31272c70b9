#pragma once
// The definition of an effect or attribute, which effects, skills and bonuses refer
// to. Its texts pass by value.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ATTRIBUTE_FIELDS(F)                          \
    F(Int, Id, "id")                                 \
    F(TextCopy, Key, "key")                          \
    F(TextCopy, Effect, "effect")                    \
    F(Int, Duration, "duration")                     \
    F(Int, DurationType, "durationType")             \
    F(Int, Interval, "interval")                     \
    F(Int, Probability, "probability")               \
    F(Int, EffectPoint, "effectPoint")               \
    F(Bool, StaticFlag, "staticFlag")                \
    F(TextCopy, Description, "description")          \
    F(TextCopy, Image, "image")

class Attribute : public JsonObject {
    JSON_RECORD(Attribute, JsonObject, ATTRIBUTE_FIELDS)
};
