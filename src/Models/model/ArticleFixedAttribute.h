#pragma once
// A fixed attribute of an actor's article. No reply of the present command set
// carries one; it is part of the record set with its keys.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ARTICLE_FIXED_ATTRIBUTE_FIELDS(F) \
    F(Int, Id, "id")                      \
    F(Int, ActorId, "actorId")            \
    F(Int, GroupId, "groupId")            \
    F(Int, Priority, "priority")          \
    F(Record<Attribute>, Attribute, "attribute")

class ArticleFixedAttribute : public JsonObject {
    JSON_RECORD_NO_CREATE(ArticleFixedAttribute, JsonObject, ARTICLE_FIXED_ATTRIBUTE_FIELDS)
};
