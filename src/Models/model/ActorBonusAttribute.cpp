/*
 * Generates the reader that nests an Attribute under the player's bonus.
 */
#include "Models/model/ActorBonusAttribute.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Attribute.h"

JSON_RECORD_DEFINE(ActorBonusAttribute, ACTOR_BONUS_ATTRIBUTE_FIELDS)
