/*
 * Defines the value-pair record and the attribute sheet that nests it.
 */
#include "Models/model/FigureAddition.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(AdditionValueBean, ADDITION_VALUE_BEAN_FIELDS)
JSON_RECORD_DEFINE(FigureAddition, FIGURE_ADDITION_FIELDS)
