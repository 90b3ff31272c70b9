/*
 * Defines the base figure record, which nests the attribute sheet and the mounted equipment.
 */
#include "Models/model/FigureVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/FigureAddition.h"

JSON_RECORD_DEFINE(FigureVO, FIGURE_VO_FIELDS)
