#pragma once
// The owned articles that a command changed and removed.
//
// `modified`: new or changed owned articles keyed by their ids in decimal, each an
// equipment or a property by the type of its local definition (those the local
// database cannot place are left out). `removed`: per bag id in decimal, the ids
// of the owned articles that left that bag, as texts.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define PACK_ARTICLE_CHANGES_VO_FIELDS(F)    \
    F(ActorArticleMap, Modified, "modified") \
    F(TextListMap, Removed, "removed")

class PackArticleChangesVO : public JsonObject {
    JSON_RECORD(PackArticleChangesVO, JsonObject, PACK_ARTICLE_CHANGES_VO_FIELDS)

    // Applies the changes to bags keyed by bag id in decimal: every modified article
    // joins or replaces the one of its id in the bag of its `actorPackId`, then every
    // listed id leaves its bag (a list ends at its first entry that is not a
    // non-empty text). Changes for bags that `packs` does not hold are skipped.
    void applyToPacks(engine::Dictionary* packs);
};
