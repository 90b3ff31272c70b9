/*
 * Reads acquisitions and their amounts, completing article targets from the local database.
 * AcquisitionVO has a hand-written reader because of that lookup.
 */
#include "Models/model/AcquisitionVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "database/GameDB.h"

JSON_RECORD_DEFINE(AcquisitionValueBean, ACQUISITION_VALUE_BEAN_FIELDS)
JSON_RECORD_DEFINE_MEMBERS(AcquisitionVO, ACQUISITION_VO_FIELDS)

void AcquisitionVO::initWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return;
    RecordBase::initWithJsonValue(value);
    // The table goes first: it fills the target type and id that the lookup uses, and would
    // otherwise overwrite the looked-up article.
    JSON_RECORD_READ_FIELDS(ACQUISITION_VO_FIELDS)
    if (isArticleTarget(getTargetType())) setArticle(GameDB::getInstance()->getArticleBasicById(getTargetId()));
}
