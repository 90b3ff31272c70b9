/*
 * Wraps results and refusals in the JSON envelopes the clients read; a null payload leaves its
 * member out instead of sending null.
 */
#include "server/Protocol.h"

namespace standin {

// The reply's detail is not copied: the reason for a refusal does not reach the client.
Json::Value gameEnvelope(const std::string& command, const GameReply& reply) {
    Json::Value envelope;
    envelope["name"] = command;
    envelope["status"] = reply.status;
    envelope["type"] = 0;
    if (!reply.result.isNull()) envelope["resultData"] = reply.result;
    return envelope;
}

Json::Value serviceOk(const Json::Value& message) {
    Json::Value envelope;
    envelope["ok"] = true;
    if (!message.isNull()) envelope["message"] = message;
    return envelope;
}

Json::Value serviceError(int code, const std::string& message) {
    Json::Value envelope;
    envelope["ok"] = false;
    envelope["error"]["errorCode"] = code;
    envelope["error"]["errorMessage"] = message;
    return envelope;
}

}  // namespace standin
