#pragma once
// The sacrifices of a mercenary evolution: a slot of the evolution's
// configuration (read), and the sacrifices the player chose for one slot type
// (read, and sent inside the evolution request).
//
// Victim types: 1 a mercenary, 2 and 3 items; a type-3 slot also shows its star
// value. Ids travel as decimal texts.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define VICTIM_FIELDS(F)                              \
    F(Int, VictimType, "victimType")                  \
    F(Int, Position, "position")                      \
    F(Texts, Options, "options")                      \
    F(Int, Amount, "amount")                          \
    F(Int, VictimSingularity, "victimSingularity")    \
    F(Text, VictimImage, "victimImage")               \
    F(Text, VictimDesc, "victimDesc")

class Victim : public JsonObject {
    JSON_RECORD(Victim, JsonObject, VICTIM_FIELDS)
};

#define VICTIM_VO_FIELDS(F)              \
    F(Int, VictimType, "victimType")     \
    F(Texts, VictimIds, "victimIds")

class VictimVO : public JsonObject {
    JSON_RECORD(VictimVO, JsonObject, VICTIM_VO_FIELDS)

    // A new record without ids, for the evolution screen to fill.
    static VictimVO* create() { return createEmpty<VictimVO>(); }

    // "victimType" as an integer and "victimIds" as an array of integers (each text
    // read with the engine string's integer value; elements that are not texts are
    // passed over); without ids "victimIds" is null, not an empty array.
    Json::Value proxyForJson() override;
};
