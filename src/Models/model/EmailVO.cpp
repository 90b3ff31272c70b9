/*
 * Defines the mail records, two of them with a JSON proxy for sending, and builds receivers from
 * player names.
 */
#include "Models/model/EmailVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(EmailReceiverBean, EMAIL_RECEIVER_BEAN_FIELDS)
JSON_RECORD_DEFINE_PROXY(EmailReceiverBean, EMAIL_RECEIVER_BEAN_FIELDS)
JSON_RECORD_DEFINE(EmailVO, EMAIL_VO_FIELDS)
JSON_RECORD_DEFINE_PROXY(EmailVO, EMAIL_VO_FIELDS)
JSON_RECORD_DEFINE(EmailLineVO, EMAIL_LINE_VO_FIELDS)

EmailReceiverBean* EmailReceiverBean::createWithPlayerName(const char* name) {
    EmailReceiverBean* receiver = createEmpty<EmailReceiverBean>();
    // The result can be ignored because the init has no failing path.
    receiver->initWithPlayerName(name);
    return receiver;
}

bool EmailReceiverBean::initWithPlayerName(const char* name) {
    // A null name is stored as empty text. The name "Ann" gives type "actor", identityType "name"
    // and indentity "Ann".
    setIndentity(name ? name : "");
    setType("actor");
    setIdentityType("name");
    return true;
}
