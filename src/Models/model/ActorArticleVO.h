#pragma once
// Owned articles: one item that a player holds, an equipment piece or a stack of a
// property. `id` is the owned item's own id, `articleId` that of its definition,
// `actorPackId` that of the bag holding it. The definition is looked up in the
// local game database right after the shared keys are read, before a subclass
// reads its own; readers of `getArticle()` allow for none.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_ARTICLE_VO_FIELDS(F)     \
    F(Int, Id, "id")                   \
    F(Int, ActorId, "actorId")         \
    F(Int, ArticleId, "articleId")     \
    F(Int, ActorPackId, "actorPackId") \
    F(Bool, Frozen, "frozen")          \
    F(Int64, Energy, "energy")         \
    F(Definition, Article, "articleId")

// Only its subclasses are read from JSON.
class ActorArticleVO : public JsonObject {
    JSON_RECORD_NO_CREATE(ActorArticleVO, JsonObject, ACTOR_ARTICLE_VO_FIELDS)

    // Fills the zone's object, or a new owned article, with the shared fields; the
    // copy holds the same definition object. Not autoreleased.
    engine::Object* copyWithZone(engine::Zone* zone) override;
};

#define ACTOR_EQUIPMENT_VO_FIELDS(F)                                      \
    F(Int, EnhancementLevel, "enhancementLevel")                          \
    F(Int, EnhancementStep, "enhancementStep")                            \
    F(Records<AdditionAttribute>, EnchantAttributes, "enchantAttributes") \
    F(Records<AdditionAttribute>, InlayAttributes, "inlayAttributes")

// Copying one gives a plain owned article with the shared fields.
class ActorEquipmentVO : public ActorArticleVO {
    JSON_RECORD(ActorEquipmentVO, ActorArticleVO, ACTOR_EQUIPMENT_VO_FIELDS)

    // The attached definition when it is an equipment, otherwise none (a piece
    // read inside a bag can carry any definition).
    EquipmentVO* getEquipment() const;
    void setEquipment(EquipmentVO* equipment);
};

#define ACTOR_PROPERTY_VO_FIELDS(F) \
    F(Int, Level, "level")          \
    F(Int, Count, "count")

class ActorPropertyVO : public ActorArticleVO {
    JSON_RECORD(ActorPropertyVO, ActorArticleVO, ACTOR_PROPERTY_VO_FIELDS)

    // The attached definition when it is a property, otherwise none.
    PropertyVO* getProperty() const;
    void setProperty(PropertyVO* property);

    engine::Object* copyWithZone(engine::Zone* zone) override;
};
