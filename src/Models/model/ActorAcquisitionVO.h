#pragma once
// Everything that one action gave the player, with the changes it caused.
//
// `attributes` holds the player's new attribute values by attribute code in
// decimal: texts, except a `Rank` under "7" and a `Realm` under "8".

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_ACQUISITION_VO_FIELDS(F)                      \
    F(Records<AcquisitionVO>, Acquisitions, "acquisitions") \
    F(DictionaryNotRead, Attributes, "attributes")          \
    F(Record<PackArticleChangesVO>, Articles, "articles")   \
    F(Record<ActorMercenaryChangesVO>, Mercenaries, "mercenaries")

class ActorAcquisitionVO : public JsonObject {
    JSON_RECORD(ActorAcquisitionVO, JsonObject, ACTOR_ACQUISITION_VO_FIELDS)
};
