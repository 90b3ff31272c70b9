#pragma once
// A bag (or bank) of a player with its content, and the bag's definition.
//
// The owned articles sit in two dictionaries keyed by their own ids in decimal:
// `equipments` and `properties`. Inside a bag the dictionary decides the class,
// so an owned equipment may carry a definition that is not an equipment.

#include <string>

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `size` is the number of cells; `cost` the price of the next unlock (64-bit, as
// every price).
#define PACK_FIELDS(F)                  \
    F(Int, Id, "id")                    \
    F(Text, Name, "name")               \
    F(Text, Description, "description") \
    F(Int, Size, "size")                \
    F(Int, PackMax, "packMax")          \
    F(Int64, Cost, "cost")

class Pack : public JsonObject {
    JSON_RECORD(Pack, JsonObject, PACK_FIELDS)
};

// `id` is the value of `actorPackId` of the articles in it; `type` the bag type
// that the definitions' `packType` names.
#define ACTOR_PACK_VO_FIELDS(F)                              \
    F(Int, Id, "id")                                         \
    F(Int, ActorId, "actorId")                               \
    F(Record<Pack>, Pack, "pack")                            \
    F(Int, Type, "type")                                     \
    F(RecordMap<ActorEquipmentVO>, Equipments, "equipments") \
    F(RecordMap<ActorPropertyVO>, Properties, "properties")

class ActorPackVO : public JsonObject {
    JSON_RECORD(ActorPackVO, JsonObject, ACTOR_PACK_VO_FIELDS)

    // Stores an owned article under its id in decimal, replacing the one of that id:
    // in `equipments` when its definition is an equipment (type 1), in `properties`
    // when it is a property (type 2). Without such a definition nothing changes.
    void updateActorArticle(ActorArticleVO* article);
    // Removes the owned article of this id, looked for in `properties` first, then
    // in `equipments`; false when neither holds it.
    bool removeActorArticleById(int id);

    static std::string keyOf(int id) { return std::to_string(id); }
};
