/*
 * Applies the record definition macro to the invitation's field table.
 */
#include "Models/model/InvitationMessage.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(InvitationMessage, INVITATION_MESSAGE_FIELDS)
