#pragma once
// The client of the user server, which holds the game's own accounts: registering
// with an e-mail address, binding a guest account to one, and logging in with
// e-mail and password or as a guest. Every command posts its form to the user
// server's base URL followed by "/siteuser/user", every value URL-encoded; the
// reply is a `ServiceVO` envelope whose payload is made from the reply's
// "message", and a reply that is not a JSON object reaches the caller's fault
// handler. Refusals come back as envelopes with "ok" false and their error
// record, unjudged.
//
// The caller registers with `addCurrentListener` right before each command.
// GL thread only.

#include <string>

#include "services/BaseService.h"
#include "services/ServiceSingleton.h"

class JsonObject;
class RequestParam;

class UserService : public BaseService, public ServiceSingleton<UserService> {
public:
    // A new account; the payload is the message as text (basicTypeResultConvertor).
    void registerWithEmail(const std::string& email, const std::string& password, const std::string& mac);
    // Binds the guest account `guest` (its current `password`) to `email` with the
    // new password `newpass`; the payload as for registering.
    void bindWithEmail(const std::string& email, const std::string& newpass, const std::string& guest,
                       const std::string& password, const std::string& mac);
    // The logins; the payload is the login token as text (loginResultDataConvertor).
    void loginWithEmail(const std::string& email, const std::string& password, const std::string& mac);
    void loginWithGuest(const std::string& guest, const std::string& password, const std::string& mac);

    // ---- convertors: reply text -> ServiceVO with its payload, or none
    // A text "message" as it stands, a number printed ("%lld", "%lf"); no payload for
    // any other value.
    JsonObject* basicTypeResultConvertor(const char* text);
    // Always a text payload: the text of a text "message", else empty.
    JsonObject* loginResultDataConvertor(const char* text);

private:
    friend class ServiceSingleton<UserService>;
    UserService() = default;

    // Posts `fields` (key order, values URL-encoded) with the command `cmd`.
    void send(const char* cmd, RequestParam fields, DataConvertFn convertor);
    // Posts `body` as it stands.
    void post(const std::string& body, DataConvertFn convertor);
};
