/*
 * Defines the contribution record; Rank.h supplies its nested rank type.
 */
#include "Models/model/ContributationVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Rank.h"

JSON_RECORD_DEFINE(ContributationVO, CONTRIBUTATION_VO_FIELDS)
