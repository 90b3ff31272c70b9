/*
 * Builds the meditation place record from its field list.
 */
#include "Models/model/MeditationPlace.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(MeditationPlace, MEDITATION_PLACE_FIELDS)
