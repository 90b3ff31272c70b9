#include "Models/JsonRecord.h"

#include "database/GameDB.h"

namespace field {

ArticleVO* Definition::attach(const Json::Value& object, const char* idKey) {
    return GameDB::getInstance()->getArticleById(json::asInt(json::member(object, idKey)));
}

}  // namespace field
