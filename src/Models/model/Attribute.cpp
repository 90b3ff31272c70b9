/*
 * Defines the Attribute record from the field list in its header.
 */
#include "Models/model/Attribute.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(Attribute, ATTRIBUTE_FIELDS)
