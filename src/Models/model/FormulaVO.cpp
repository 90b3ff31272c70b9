/*
 * Defines the material line and the formula that holds a list of such lines.
 */
#include "Models/model/FormulaVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(FormulaMaterialVO, FORMULA_MATERIAL_VO_FIELDS)
JSON_RECORD_DEFINE(FormulaVO, FORMULA_VO_FIELDS)
