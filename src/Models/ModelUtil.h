#pragma once
// Picks the record class of an article. Definitions and short forms go by their
// JSON "articleType"; an owned article goes by the type of its definition in the
// local game database, found by its "articleId".

#include <json/value.h>

#include "Models/model/ModelForward.h"
#include "engine/base/Array.h"

class ModelUtil {
public:
    // Type 0 a plain short form, 1 equipment, 2 property; none for other types.
    static ArticleBasicVO* getArticleBasicVOWithJsonValue(const Json::Value& value);
    // Type 1 an equipment, 2 a property definition; none for other types (0 included).
    static ArticleVO* getArticleWithJsonValue(const Json::Value& value);
    // Owned equipment or property by the local definition's type; none when the
    // database does not know the article or its type is neither.
    static ActorArticleVO* getActorArticleWithJsonValue(const Json::Value& value);

    // Lists of the two readers above. None for a value that is not an array (here
    // a missing member too). Elements that are not objects, and those that give no
    // record, are left out.
    static engine::Array* getActorArticlesWithJsonArray(const Json::Value& value);
    static engine::Array* getArticlesWithJsonArray(const Json::Value& value);

    // The definition of a short form's type (1, 2), filled from it; none otherwise.
    static ArticleVO* articleBasicVOToArticle(ArticleBasicVO* basic);
    // The short form of a definition's type (1, 2), filled from it; none otherwise.
    static ArticleBasicVO* articleToArticleBasicVO(ArticleVO* article);
};
