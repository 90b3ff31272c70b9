/*
 * Defines the table row and the result that nests it.
 */
#include "Models/model/CompoundMatrix.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(CompoundMatrix, COMPOUND_MATRIX_FIELDS)
JSON_RECORD_DEFINE(CompoundResultVO, COMPOUND_RESULT_VO_FIELDS)
