/*
 * Defines the id-and-name record from the header's field list.
 */
#include "Models/model/ArticleInfoVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ArticleInfoVO, ARTICLE_INFO_VO_FIELDS)
