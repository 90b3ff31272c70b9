/*
 * Defines the chat message and its outgoing JSON from one field list.
 */
#include "Models/model/ChatMessageVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ChatMessageVO, CHAT_MESSAGE_VO_FIELDS)
JSON_RECORD_DEFINE_PROXY(ChatMessageVO, CHAT_MESSAGE_VO_FIELDS)
