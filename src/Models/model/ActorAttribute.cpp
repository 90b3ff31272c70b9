/*
 * Generates the attribute's destructor and its reader from the field table.
 */
#include "Models/model/ActorAttribute.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ActorAttribute, ACTOR_ATTRIBUTE_FIELDS)
