#pragma once
// Article definitions: what an article is. Only the two kinds are ever created, an
// equipment definition (article type 1) and a property definition (type 2, a
// consumable or material); they come almost always from the local game database.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `singularity` is the quality grade; `packType` the bag type that holds the article.
#define ARTICLE_VO_FIELDS(F)               \
    F(Int, Id, "id")                       \
    F(Text, Name, "name")                  \
    F(Text, Description, "description")    \
    F(Int, PackMax, "packMax")             \
    F(Int, SexRestrict, "sexRestrict")     \
    F(Bool, Lockable, "lockable")          \
    F(Bool, Droppable, "droppable")        \
    F(Bool, Disposable, "disposable")      \
    F(Bool, Sellable, "sellable")          \
    F(Bool, Tradable, "tradable")          \
    F(Bool, Bankable, "bankable")          \
    F(Bool, Producable, "producable")      \
    F(Int64, Value, "value")               \
    F(Int64, ReturnValue, "returnValue")   \
    F(Int, MinActorLevel, "minActorLevel") \
    F(Int, MinActorRealm, "minActorRealm") \
    F(Int, Singularity, "singularity")     \
    F(Text, SmallIcon, "smallIcon")        \
    F(Text, Sfx, "sfx")                    \
    F(Int, Target, "target")               \
    F(Int, UsingOccasion, "usingOccasion") \
    F(Int, ArticleType, "articleType")     \
    F(Int, PackType, "packType")           \
    F(Text, Locality, "locality")

class ArticleVO : public JsonObject {
    JSON_RECORD_NO_CREATE(ArticleVO, JsonObject, ARTICLE_VO_FIELDS)

    // Takes the fields that a short form shares with a definition (its icon as the
    // small icon); the others keep their values. Returns itself.
    virtual ArticleVO* transformFromArticleBasicVO(ArticleBasicVO* basic);
};

// `profession` lists the professions that may wear the piece, as texts; `upgrade`
// is its upgrade recipe (none when it has none).
#define EQUIPMENT_VO_FIELDS(F)               \
    F(Int, Grade, "grade")                   \
    F(Int, Level, "level")                   \
    F(Int, HP, "hp")                         \
    F(Int, MP, "mp")                         \
    F(Int, MinMagicAttack, "minMagicAttack") \
    F(Int, MaxMagicAttack, "maxMagicAttack") \
    F(Int, MagicDefense, "magicDefense")     \
    F(Int, Position, "position")             \
    F(Texts, Profession, "profession")       \
    F(Int, MinRealm, "minRealm")             \
    F(Record<EquipmentUpgradeVO>, Upgrade, "upgrade")

class EquipmentVO : public ArticleVO {
    JSON_RECORD(EquipmentVO, ArticleVO, EQUIPMENT_VO_FIELDS)

    // Also shares the profession list and the upgrade recipe of an equipment's
    // short form (the same objects).
    ArticleVO* transformFromArticleBasicVO(ArticleBasicVO* basic) override;
};

// `groupId` and `priority` come from the local database only.
#define PROPERTY_VO_FIELDS(F)         \
    F(Int, Type, "type")              \
    F(Bool, Confirm, "confirm")       \
    F(IntNotRead, GroupId, "groupId") \
    F(IntNotRead, Priority, "priority")

class PropertyVO : public ArticleVO {
    JSON_RECORD(PropertyVO, ArticleVO, PROPERTY_VO_FIELDS)

    ArticleVO* transformFromArticleBasicVO(ArticleBasicVO* basic) override;
};
