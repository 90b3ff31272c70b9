/*
 * Posts game commands and turns their reply texts into envelopes. A command goes through
 * sendCommand or sendParams, which add the command name and the token, and then through post; the
 * initial calls go to post directly, since their reply is what supplies the token. Replies come
 * back through a convertor, and these share convertReply and differ in the reader they pass. The
 * token is the state that ties the two halves together: initialBeanResultConvertor writes it and
 * later commands read it.
 */
#include "services/GameService.h"

#include <cstring>

#include "Models/JsonAdapter.h"
#include "Models/ModelUtil.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/InitialBean.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "services/ServiceReply.h"

namespace {

const char* const kTag = "GameService";

std::string commandUrl() {
    return GameData::getInstance()->getGameServerUrl() + "/session/jsoncontr";
}

// The result is JSON text, not the bare value, so a string keeps its quotes. There is no null
// check here: a null value becomes text too, unlike in readTextMap.
engine::Object* readBasicValue(const Json::Value& value) {
    return engine::String::create(json::styledText(value));
}

engine::Object* readTextMap(const Json::Value& value) {
    return json::isNull(value) ? nullptr : JsonObject::getBasicMapWithJsonValues(value);
}

engine::Object* readArticle(const Json::Value& value) {
    return ModelUtil::getArticleWithJsonValue(value);
}

engine::Object* readActorArticle(const Json::Value& value) {
    return ModelUtil::getActorArticleWithJsonValue(value);
}

}  // namespace

GameService::GameService() {
    std::memset(token_, 0, sizeof(token_));
}

void GameService::resetToken() {
    std::memset(token_, 0, sizeof(token_));
}

// ---- sending

void GameService::post(const std::string& body, DataConvertFn convertor) {
    submitData(commandUrl(), body.c_str(), this, convertor);
}

void GameService::sendCommand(const char* cmd, DataConvertFn convertor, const CommandBody& fields) {
    CommandBody body;
    body.add("cmd", cmd).add("token", token_);
    std::string text = body.toString();
    // Joins the two bodies without encoding again, giving for example
    // "cmd=getNPC&token=abc&npcId=7". A command without fields gets no trailing "&".
    if (!fields.toString().empty()) text += '&' + fields.toString();
    post(text, convertor);
}

CommandBody GameService::pageFields(int pageNum, int totalCount) {
    return CommandBody().add("pageNum", pageNum).add("totalCount", totalCount);
}

// The fields are taken by value, so adding cmd and token leaves the caller's set unchanged.
void GameService::sendParams(const char* cmd, DataConvertFn convertor, RequestParam fields) {
    fields.addParam("cmd", cmd);
    fields.addParam("token", token_);
    post(fields.toString("&"), convertor);
}

void GameService::initialCallByActorId(int actorId, const std::string& msid) {
    RequestParam fields;
    fields.addParam("actorId", actorId);
    fields.addParam("cmd", "initialCall");
    fields.addParam("msid", msid);
    post(fields.toString("&"), DATA_CONVERT_FN(GameService::initialBeanResultConvertor));
}

void GameService::initialCallByActorId(int actorId) {
    post(CommandBody().add("cmd", "initialCall").add("actorId", actorId).toString(),
         DATA_CONVERT_FN(GameService::initialBeanResultConvertor));
}

// The token sent here is the caller's argument, not the stored token_.
void GameService::initialCallByActorId(int actorId, const std::string& msid, const std::string& token) {
    post(CommandBody()
             .add("cmd", "initialCall")
             .add("actorId", actorId)
             .add("msid", msid)
             .add("token", token)
             .toString(),
         DATA_CONVERT_FN(GameService::initialBeanResultConvertor));
}

void GameService::renewAdditions() {
    sendCommand("renewAdditions", voidResult());
}

// ---- converting

GameServiceVO* GameService::convertReply(const char* text, ResultReader reader) {
    Json::Value document;
    if (!ServiceReply::readDocument(text, document)) return nullptr;
    GameServiceVO* envelope = GameServiceVO::createWithJsonValue(document);
    // Without a reader the envelope is returned with no result set; the status can still be read
    // from it.
    if (envelope && reader) envelope->setResultData(reader(json::member(document, "resultData")));
    return envelope;
}

JsonObject* GameService::voidResultConvertor(const char* text) {
    return convertReply(text, nullptr);
}

JsonObject* GameService::jsonValueResultConvertor(const char* text) {
    return convertReply(text, &ServiceReply::jsonValue);
}

JsonObject* GameService::basicTypeResultConvertor(const char* text) {
    return convertReply(text, &readBasicValue);
}

JsonObject* GameService::basicMapResultConvertor(const char* text) {
    return convertReply(text, &readTextMap);
}

JsonObject* GameService::articleResultConvertor(const char* text) {
    return convertReply(text, &readArticle);
}

JsonObject* GameService::actorArticleResultConvertor(const char* text) {
    return convertReply(text, &readActorArticle);
}

JsonObject* GameService::initialBeanResultConvertor(const char* text) {
    GameServiceVO* envelope = convertReply(text, &ServiceReply::record<InitialBean>);
    if (!envelope) return nullptr;
    // A refused call returns before resetToken, so the token of an earlier session stays in place.
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        engine::androidLog(engine::kLogDebug, kTag, "initialCallResult status:%d", envelope->getStatus());
        return envelope;
    }
    const InitialBean* bean = dynamic_cast<InitialBean*>(envelope->getResultData());
    const std::string sessionId = bean ? bean->getSessionId() : std::string();
    // Clearing the whole buffer first matters twice: a shorter id leaves no tail of a longer one,
    // and the zero after the copied bytes ends the text. A reply without a bean or session id
    // leaves the token empty.
    resetToken();
    // The last byte is kept for the ending zero, so an id of 127 bytes fits and one of 128 is
    // refused.
    if (sessionId.size() >= kTokenCapacity) {
        // A session id that does not fit is no session: every command would carry a
        // token the server never issued. The caller hears of it as a failed call.
        engine::warn("[GameService::initialBeanResultConvertor] a session id of %zu bytes does not fit the token",
                     sessionId.size());
        return nullptr;
    }
    std::memcpy(token_, sessionId.data(), sessionId.size());
    return envelope;
}
