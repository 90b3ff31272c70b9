/*
 * Declares a record of one integer and one text, both named in a single field list.
 */
#pragma once
// An article's id and name.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ARTICLE_INFO_VO_FIELDS(F) \
    F(Int, Id, "id")              \
    F(Text, Name, "name")

class ArticleInfoVO : public JsonObject {
    JSON_RECORD(ArticleInfoVO, JsonObject, ARTICLE_INFO_VO_FIELDS)
};
