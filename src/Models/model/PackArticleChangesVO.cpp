/*
 * Merges a command's article changes into the bags the caller holds. Modified articles are placed
 * first and removals follow, both finding their bag by its id as decimal text.
 */
#include "Models/model/PackArticleChangesVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "engine/base/Values.h"
#include "platform/MyUtilities.h"

JSON_RECORD_DEFINE(PackArticleChangesVO, PACK_ARTICLE_CHANGES_VO_FIELDS)

void PackArticleChangesVO::applyToPacks(engine::Dictionary* packs) {
    if (!packs) return;
    // A missing bag and an object of another class both come out as null, so the callers need one
    // test.
    auto packOf = [packs](const std::string& key) { return dynamic_cast<ActorPackVO*>(packs->objectForKey(key)); };
    if (engine::Dictionary* modified = getModified()) {
        for (const auto& entry : *modified) {
            auto* article = dynamic_cast<ActorArticleVO*>(entry.object);
            if (!article) continue;
            if (ActorPackVO* pack = packOf(ActorPackVO::keyOf(article->getActorPackId()))) {
                pack->updateActorArticle(article);
            }
        }
    }
    // Removal is per bag: if article 17 moves from bag 1 to bag 2, the first pass puts it in bag 2
    // and a removed entry "1": ["17"] takes it out of bag 1 only.
    if (engine::Dictionary* removed = getRemoved()) {
        for (const auto& entry : *removed) {
            ActorPackVO* pack = packOf(entry.key);
            auto* ids = dynamic_cast<engine::Array*>(entry.object);
            if (!pack || !ids) continue;
            for (engine::Object* element : *ids) {
                auto* id = dynamic_cast<engine::String*>(element);
                if (!id || id->length() == 0) break;
                // An id is a number however the server wrote it: "17", 17.0 and "017" alike.
                pack->removeActorArticleById(MyUtilities::string2int(id->str()));
            }
        }
    }
}
