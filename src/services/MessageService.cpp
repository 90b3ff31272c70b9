/*
 * Builds the form bodies of the push channel's requests and hands each to `submitData` with the
 * convertor for its reply. The poll and the topic commands share the helpers for the address, the
 * token and the topic list; both commands run through `sendTopicCommand` and differ only in the
 * command word and the convertor. The convertors leave the envelope to `GameService::convertReply`
 * and choose just how the result inside it is read.
 */
#include "services/MessageService.h"


#include "Models/JsonAdapter.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/Message.h"
#include "Models/model/MessageTopic.h"
#include "engine/base/Array.h"
#include "game/util/GameData.h"
#include "services/CommandBody.h"
#include "services/GameService.h"
#include "services/JsonUtil.h"
#include "services/ServiceReply.h"

namespace {

std::string serverUrl(const char* path) {
    return GameData::getInstance()->getGameServerUrl() + path;
}

const char* token() {
    return GameService::getInstance()->getToken();
}

// The topics as the server reads them; JSON null gives "[]", since the server
// expects a list.
Json::Value topicList(engine::Array* topics) {
    Json::Value list = JsonUtil::arrayToJsonValue(topics);
    return json::isNull(list) ? Json::Value(Json::arrayValue) : list;
}

}  // namespace

void MessageService::listenMessage(engine::Array* topics) {
    // The topics become text here, so a change to the array after this call shows only in the next
    // poll.
    const std::string body =
        CommandBody().add("token", token()).add("topics", json::compactText(topicList(topics))).toString();
    submitData(serverUrl("/session/jsonPoll"), body.c_str(), this,
               DATA_CONVERT_FN(MessageService::listenMessageResultConvertor));
}

void MessageService::addSubcribes(engine::Array* topics) {
    sendTopicCommand("addTopic", topics, DATA_CONVERT_FN(MessageService::addSubcribeResultConvertor));
}

void MessageService::addSubcribe(MessageTopic* topic) {
    // The single topic travels as a list of one, in the same body form as a larger batch.
    addSubcribes(engine::Array::createWithObject(topic));
}

void MessageService::removeSubcribe(MessageTopic* topic) {
    sendTopicCommand("removeTopic", engine::Array::createWithObject(topic),
                     DATA_CONVERT_FN(MessageService::removeSubcribeResultConvertor));
}

void MessageService::sendTopicCommand(const char* cmd, engine::Array* topics, DataConvertFn convertor) {
    const std::string body = CommandBody()
                                 .add("cmd", cmd)
                                 .add("token", token())
                                 .add("topics", json::styledText(topicList(topics)))
                                 .toString();
    // `body` is a named local so that the pointer from `c_str()` stays valid for the whole call.
    submitData(serverUrl("/session/jsoncontr"), body.c_str(), this, convertor);
}

JsonObject* MessageService::listenMessageResultConvertor(const char* text) {
    return GameService::convertReply(text, &ServiceReply::recordArray<Message>);
}

JsonObject* MessageService::addSubcribeResultConvertor(const char* text) {
    return GameService::convertReply(text, &ServiceReply::jsonValue);
}

JsonObject* MessageService::removeSubcribeResultConvertor(const char* text) {
    return GameService::convertReply(text, &ServiceReply::jsonValue);
}
