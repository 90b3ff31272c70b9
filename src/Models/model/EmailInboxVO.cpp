/*
 * Defines the inbox line and opened mail records from their tables.
 */
#include "Models/model/EmailInboxVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/EmailVO.h"

JSON_RECORD_DEFINE(EmailInboxLineVO, EMAIL_INBOX_LINE_VO_FIELDS)
JSON_RECORD_DEFINE(EmailInboxVO, EMAIL_INBOX_VO_FIELDS)
