/*
 * Defines the base state and its two kinds, which add no fields of their own.
 */
#include "Models/model/FigureState.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/EffectState.h"

JSON_RECORD_DEFINE(FigureState, FIGURE_STATE_FIELDS)
JSON_RECORD_DEFINE(ActorState, JSON_NO_FIELDS)
JSON_RECORD_DEFINE(MercenaryState, JSON_NO_FIELDS)
