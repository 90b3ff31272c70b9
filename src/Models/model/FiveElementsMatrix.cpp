/*
 * Defines the table row and the addition record, each from its own field list.
 */
#include "Models/model/FiveElementsMatrix.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(FiveElementsMatrix, FIVE_ELEMENTS_MATRIX_FIELDS)
JSON_RECORD_DEFINE(FiveElementAddition, FIVE_ELEMENT_ADDITION_FIELDS)
