#pragma once
// One meditation place of the game's configuration.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define MEDITATION_PLACE_FIELDS(F)           \
    F(Int, ActorLevel, "actorLevel")         \
    F(Int, Amount, "amount")

class MeditationPlace : public JsonObject {
    JSON_RECORD(MeditationPlace, JsonObject, MEDITATION_PLACE_FIELDS)
};
