/*
 * Chooses the record class for article JSON, and converts between short forms and full
 * definitions. The single-value readers switch on a type number and give nullptr for a type they
 * do not handle. The list readers pass the matching single reader to readArticles, which collects
 * what it returns. The two converters create an empty record of the matching class and let it fill
 * itself from the source.
 */
#include "Models/ModelUtil.h"

#include "Models/JsonAdapter.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "database/GameDB.h"

namespace {

int articleTypeOf(const Json::Value& value) {
    return json::asInt(json::member(value, "articleType"));
}

template <class Read>
engine::Array* readArticles(const Json::Value& value, Read read) {
    // A null or non-array value gives nullptr, while an array with no usable elements gives an
    // empty list, so callers can meet both.
    if (json::isNull(value) || !json::isArray(value)) return nullptr;
    engine::Array* articles = engine::Array::createWithCapacity(json::size(value));
    json::forEachElement(value, [articles, &read](const Json::Value& element) {
        // This return skips one element, not the whole list. Through getArticlesWithJsonArray, the
        // array [5, {"articleType":1}, {"articleType":0}] gives one entry: 5 is no object, and
        // type 0 yields no definition.
        if (!json::isObject(element)) return;
        if (engine::Object* article = read(element)) articles->addObject(article);
    });
    return articles;
}

}  // namespace

ArticleBasicVO* ModelUtil::getArticleBasicVOWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return nullptr;
    switch (articleTypeOf(value)) {
    case 0:
        return ArticleBasicVO::createWithJsonValue(value);
    case 1:
        return EquipmentBasicVO::createWithJsonValue(value);
    case 2:
        return PropertyBasicVO::createWithJsonValue(value);
    default:
        return nullptr;
    }
}

ArticleVO* ModelUtil::getArticleWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return nullptr;
    switch (articleTypeOf(value)) {
    case 1:
        return EquipmentVO::createWithJsonValue(value);
    case 2:
        return PropertyVO::createWithJsonValue(value);
    default:
        return nullptr;
    }
}

ActorArticleVO* ModelUtil::getActorArticleWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return nullptr;
    // Owned items are typed by their definition, so an "articleType" in this JSON is not
    // consulted. The lookup must come first, because the class has to be known before the record
    // is created.
    ArticleVO* definition = GameDB::getInstance()->getArticleById(json::asInt(json::member(value, "articleId")));
    if (!definition) return nullptr;
    switch (definition->getArticleType()) {
    case 1:
        return ActorEquipmentVO::createWithJsonValue(value);
    case 2:
        return ActorPropertyVO::createWithJsonValue(value);
    default:
        return nullptr;
    }
}

engine::Array* ModelUtil::getActorArticlesWithJsonArray(const Json::Value& value) {
    return readArticles(value, getActorArticleWithJsonValue);
}

engine::Array* ModelUtil::getArticlesWithJsonArray(const Json::Value& value) {
    return readArticles(value, getArticleWithJsonValue);
}

ArticleVO* ModelUtil::articleBasicVOToArticle(ArticleBasicVO* basic) {
    if (!basic) return nullptr;
    ArticleVO* article = nullptr;
    switch (basic->getArticleType()) {
    case 1:
        article = JsonObject::createEmpty<EquipmentVO>();
        break;
    case 2:
        article = JsonObject::createEmpty<PropertyVO>();
        break;
    default:
        return nullptr;
    }
    // The concrete class is chosen above, so the transform runs on an equipment or property
    // object; its return value is what the caller gets.
    return article->transformFromArticleBasicVO(basic);
}

ArticleBasicVO* ModelUtil::articleToArticleBasicVO(ArticleVO* article) {
    if (!article) return nullptr;
    ArticleBasicVO* basic = nullptr;
    switch (article->getArticleType()) {
    case 1:
        basic = JsonObject::createEmpty<EquipmentBasicVO>();
        break;
    case 2:
        basic = JsonObject::createEmpty<PropertyBasicVO>();
        break;
    default:
        return nullptr;
    }
    return basic->transformFromArticle(article);
}
