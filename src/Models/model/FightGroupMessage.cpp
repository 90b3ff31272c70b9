/*
 * Expands the shared record macro over the message's field list, with no hand-written code.
 */
#include "Models/model/FightGroupMessage.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(FightGroupMessage, FIGHT_GROUP_MESSAGE_FIELDS)
