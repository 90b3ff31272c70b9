/*
 * Applies the record definition macro to both title records' field lists.
 */
#include "Models/model/Title.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(Title, TITLE_FIELDS)
JSON_RECORD_DEFINE(ActorTitle, ACTOR_TITLE_FIELDS)
