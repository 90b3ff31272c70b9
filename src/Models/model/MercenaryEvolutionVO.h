#pragma once
// Mercenary evolution: the recipe, the request that the client fills and sends
// (as the styled text of its proxy, "mevo"), and the results.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `evolverCode` is the code the recipe is asked for by; `target` the definition
// after evolution. `victims` holds the sacrifice slots: a list of slots under each
// member name.
#define MERCENARY_EVOLUTION_CONFIG_FIELDS(F) \
    F(Int, Id, "id")                         \
    F(Text, EvolverCode, "evolverCode")      \
    F(Record<MercenaryVO>, Target, "target") \
    F(Int, Type, "type")                     \
    F(RecordListMap<Victim>, Victims, "victims")

class MercenaryEvolutionConfig : public JsonObject {
    JSON_RECORD(MercenaryEvolutionConfig, JsonObject, MERCENARY_EVOLUTION_CONFIG_FIELDS)
};

// `evolverId` is the owned mercenary to evolve; `victims` the chosen sacrifices,
// one per victim type under the type in decimal ("1", "2", "3"). Sent without
// victims, "victims" is null.
#define MERCENARY_EVOLUTION_VO_FIELDS(F) \
    F(Int, EvolverId, "evolverId")       \
    F(RecordMap<VictimVO>, Victims, "victims")

class MercenaryEvolutionVO : public JsonObject {
    JSON_RECORD_NO_CREATE(MercenaryEvolutionVO, JsonObject, MERCENARY_EVOLUTION_VO_FIELDS)

    // A new request without victims, for the evolve screen to fill.
    static MercenaryEvolutionVO* create() { return createEmpty<MercenaryEvolutionVO>(); }

    Json::Value proxyForJson() override;
};

// The result of a high-grade evolution: the evolved mercenary, the owned items
// it used up (each of the class its local definition gives) and the item stacks
// it changed.
#define EVOLVE_MERCENARY_RESULT_FIELDS(F)               \
    F(Record<ActorMercenaryVO>, Mercenary, "mercenary") \
    F(ActorArticles, Removed, "removed")                \
    F(Records<ActorPropertyVO>, Modified, "modified")

class EvolveMercenaryResult : public JsonObject {
    JSON_RECORD(EvolveMercenaryResult, JsonObject, EVOLVE_MERCENARY_RESULT_FIELDS)
};

// An evolution result with its pack changes. No reply builds one.
#define MERCENARY_EVOLUTION_RESULT_VO_FIELDS(F)         \
    F(Record<ActorMercenaryVO>, Mercenary, "mercenary") \
    F(Record<PackArticleChangesVO>, Changes, "changes")

class MercenaryEvolutionResultVO : public JsonObject {
    JSON_RECORD_NO_CREATE(MercenaryEvolutionResultVO, JsonObject, MERCENARY_EVOLUTION_RESULT_VO_FIELDS)
};
