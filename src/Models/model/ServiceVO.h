#pragma once
// The envelope of master-server and user-server replies: the OK flag, the error and
// the payload, which the reply's convertor stores from the member "message".

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define SERVICE_ERROR_VO_FIELDS(F)             \
    F(Int, ErrorCode, "errorCode")             \
    F(Text, ErrorMessage, "errorMessage")

class ServiceErrorVO : public JsonObject {
    JSON_RECORD(ServiceErrorVO, JsonObject, SERVICE_ERROR_VO_FIELDS)
};

#define SERVICE_VO_FIELDS(F)                   \
    F(Record<ServiceErrorVO>, Error, "error")  \
    F(Payload, Message, nullptr)               \
    F(Bool, OK, "ok")

class ServiceVO : public JsonObject {
    JSON_RECORD(ServiceVO, JsonObject, SERVICE_VO_FIELDS)
};
