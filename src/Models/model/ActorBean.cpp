/*
 * Generates the player card's reader, with nested profession and country records.
 */
#include "Models/model/ActorBean.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Country.h"
#include "Models/model/Profession.h"

JSON_RECORD_DEFINE(ActorBean, ACTOR_BEAN_FIELDS)
