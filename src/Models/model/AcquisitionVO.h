#pragma once
// One thing that a player acquires, and its amount.
//
// Target types: 1 or 2 an article (2 a property, 1 any other article), 3 an
// attribute or currency named by the target id, 6 a mercenary. For articles the
// local database's short form of the target id replaces whatever "article" held
// (none when the database has no short form of it).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `catValues`: further values by member name, as texts.
#define ACQUISITION_VALUE_BEAN_FIELDS(F) \
    F(Int64, BaseValue, "baseValue")     \
    F(TextMap, CatValues, "catValues")

class AcquisitionValueBean : public JsonObject {
    JSON_RECORD(AcquisitionValueBean, JsonObject, ACQUISITION_VALUE_BEAN_FIELDS)

    // The category value of what an apprentice brings in besides the base value.
    static constexpr const char* AVB_APPRENTICE = "APPRENTICE";
};

#define ACQUISITION_VO_FIELDS(F)                      \
    F(Int, Id, "id")                                  \
    F(Int, TargetType, "targetType")                  \
    F(Int, TargetId, "targetId")                      \
    F(Record<AcquisitionValueBean>, Amount, "amount") \
    F(ArticleBasic, Article, "article")               \
    F(Record<MercenaryBasicVO>, Mercenary, "mercenary")

class AcquisitionVO : public JsonObject {
    JSON_RECORD(AcquisitionVO, JsonObject, ACQUISITION_VO_FIELDS)

    static bool isArticleTarget(int targetType) { return targetType == 1 || targetType == 2; }
};
