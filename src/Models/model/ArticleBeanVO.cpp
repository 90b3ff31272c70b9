/*
 * Defines the id-and-count record from the field list in its header.
 */
#include "Models/model/ArticleBeanVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ArticleBeanVO, ARTICLE_BEAN_VO_FIELDS)
