/*
 * Turns each account command into a form body, posts it to one address and has the reply text made
 * into an envelope. Registering, binding and the guest login fill a `RequestParam` and go through
 * `send`, which adds the command; the e-mail login builds its whole body itself and goes straight
 * to `post`. The two convertors differ only in the reader they give to `ServiceReply::convert`.
 */
#include "services/UserService.h"

#include <optional>
#include <utility>

#include "Models/JsonAdapter.h"
#include "Models/model/ServiceVO.h"
#include "engine/base/Values.h"
#include "game/util/GameData.h"
#include "services/CommandBody.h"
#include "services/RequestParam.h"
#include "services/ServiceReply.h"

namespace {

const char* const kUserPath = "/siteuser/user";

// A text as it stands, a number printed; a flag is no basic value here.
engine::Object* readBasicValue(const Json::Value& message) {
    // Tested before `plainText`, so that a flag gives no payload whatever that call would make of
    // it.
    if (message.isBool()) return nullptr;
    const std::optional<std::string> text = json::plainText(message);
    return text ? engine::String::create(*text) : nullptr;
}

engine::Object* readLoginToken(const Json::Value& message) {
    // Without a text "message" the envelope still gets an empty String, so its payload is not
    // null. A number is not printed here as it is in `readBasicValue`: 42 gives the empty text.
    return engine::String::create(json::isString(message) ? json::asString(message) : std::string());
}

}  // namespace

// ---- sending

void UserService::post(const std::string& body, DataConvertFn convertor) {
    submitData(GameData::getInstance()->getUserServer() + kUserPath, body.c_str(), this, convertor);
}

// `fields` is taken by value, so "cmd" goes into a copy of its own; callers move theirs in and
// must not use it afterwards.
void UserService::send(const char* cmd, RequestParam fields, DataConvertFn convertor) {
    fields.addParam("cmd", cmd);
    post(fields.toString("&"), convertor);
}

void UserService::registerWithEmail(const std::string& email, const std::string& password, const std::string& mac) {
    RequestParam fields("email", email);
    fields.addParam("password", password);
    fields.addParam("mac", mac);
    send("register", std::move(fields), DATA_CONVERT_FN(UserService::basicTypeResultConvertor));
}

void UserService::bindWithEmail(const std::string& email, const std::string& newpass, const std::string& guest,
                                const std::string& password, const std::string& mac) {
    RequestParam fields("email", email);
    fields.addParam("newpass", newpass);
    fields.addParam("guest", guest);
    fields.addParam("password", password);
    fields.addParam("mac", mac);
    send("bind", std::move(fields), DATA_CONVERT_FN(UserService::basicTypeResultConvertor));
}

void UserService::loginWithEmail(const std::string& email, const std::string& password, const std::string& mac) {
    // The server reads the password twice: as typed (opwd) and as "password".
    post(CommandBody()
             .add("cmd", "login")
             .add("email", email)
             .add("opwd", password)
             .add("password", password)
             .add("mac", mac)
             .toString(),
         DATA_CONVERT_FN(UserService::loginResultDataConvertor));
}

void UserService::loginWithGuest(const std::string& guest, const std::string& password, const std::string& mac) {
    RequestParam fields("guest", guest);
    fields.addParam("password", password);
    fields.addParam("mac", mac);
    send("guest", std::move(fields), DATA_CONVERT_FN(UserService::loginResultDataConvertor));
}

// ---- converting

JsonObject* UserService::basicTypeResultConvertor(const char* text) {
    return ServiceReply::convert(text, &readBasicValue);
}

JsonObject* UserService::loginResultDataConvertor(const char* text) {
    return ServiceReply::convert(text, &readLoginToken);
}
