#include "Models/model/AdditionAttribute.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(AdditionAttribute, ADDITION_ATTRIBUTE_FIELDS)
