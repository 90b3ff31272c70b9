/*
 * Defines the prompt record from the field list in its header.
 */
#include "Models/model/OnlinePrompt.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(OnlinePrompt, ONLINE_PROMPT_FIELDS)
