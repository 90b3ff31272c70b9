/*
 * Builds the recruit list and its offer record from their field lists.
 */
#include "Models/model/MercenaryListVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/MercenaryVO.h"

JSON_RECORD_DEFINE(MercenaryListVO, MERCENARY_LIST_VO_FIELDS)
JSON_RECORD_DEFINE(MercenaryMatrix, MERCENARY_MATRIX_FIELDS)
