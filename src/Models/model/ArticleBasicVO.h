#pragma once
// Short forms of articles (types 0 plain, 1 equipment, 2 property): the few fields
// that awards, lists and tiles show. They come as JSON inside award records or are
// made from a definition; a plain article exists only as a short form.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `icon` is the definition's small icon.
#define ARTICLE_BASIC_VO_FIELDS(F)      \
    F(Int, Id, "id")                    \
    F(Text, Name, "name")               \
    F(Text, Description, "description") \
    F(Int, ArticleType, "articleType")  \
    F(Int, Singularity, "singularity")  \
    F(Text, Icon, "icon")

class ArticleBasicVO : public JsonObject {
    JSON_RECORD(ArticleBasicVO, JsonObject, ARTICLE_BASIC_VO_FIELDS)

    // Takes the fields that a definition shares with a short form; the others keep
    // their values. Returns itself.
    virtual ArticleBasicVO* transformFromArticle(ArticleVO* article);
};

#define EQUIPMENT_BASIC_VO_FIELDS(F)   \
    F(Texts, Profession, "profession") \
    F(Int, Position, "position")       \
    F(Record<EquipmentUpgradeVO>, Upgrade, "upgrade")

class EquipmentBasicVO : public ArticleBasicVO {
    JSON_RECORD(EquipmentBasicVO, ArticleBasicVO, EQUIPMENT_BASIC_VO_FIELDS)

    // Also shares an equipment definition's profession list and upgrade recipe.
    ArticleBasicVO* transformFromArticle(ArticleVO* article) override;
};

#define PROPERTY_BASIC_VO_FIELDS(F) F(Int, Type, "type")

class PropertyBasicVO : public ArticleBasicVO {
    JSON_RECORD(PropertyBasicVO, ArticleBasicVO, PROPERTY_BASIC_VO_FIELDS)

    ArticleBasicVO* transformFromArticle(ArticleVO* article) override;
};
