/*
 * Defines the fixed attribute record; Attribute.h supplies its nested type.
 */
#include "Models/model/ArticleFixedAttribute.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Attribute.h"

JSON_RECORD_DEFINE(ArticleFixedAttribute, ARTICLE_FIXED_ATTRIBUTE_FIELDS)
