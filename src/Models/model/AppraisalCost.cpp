#include "Models/model/AppraisalCost.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(AppraisalCost, APPRAISAL_COST_FIELDS)
