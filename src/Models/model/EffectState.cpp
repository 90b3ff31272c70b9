/*
 * Defines the effect record's members from its field table.
 */
#include "Models/model/EffectState.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Attribute.h"

JSON_RECORD_DEFINE(EffectState, EFFECT_STATE_FIELDS)
