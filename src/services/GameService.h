#pragma once
// The client's one channel to the game server. It holds the game session's token
// and has one request method per game command. Every command is posted to the
// game server's "/session/jsoncontr" as "cmd=<name>&token=<token>" followed by its
// own fields (CommandBody: in order, values URL-encoded), and its reply is read by
// the convertor of its result kind into a `GameServiceVO` envelope whose result
// record is made from the reply's "resultData":
//
//   none          no record, whatever "resultData" holds      voidResult()
//   JSON value    a JsonValue holding a copy (null if absent)  jsonValueResult()
//   basic value   the styled JSON text of the value            basicResult()
//   record T      T::createWithJsonValue                       recordResult<T>()
//   array of T    JsonObject::getJsonArrayWithJsonValues<T>    arrayResult<T>()
//   map of T      JsonObject::getJsonMapWithJsonValues<T>      mapResult<T>()
//   map of texts  JsonObject::getBasicMapWithJsonValues        textMapResult()
//   page of T     PaginationSupport::createWithTemplate<T>     pageResult<T>()
//
// Most commands name their own convertor, one of these kinds with a fixed record
// class (GameServiceConvertors.h): getLeadingActor reads its reply with
// leadingActorVOResultConvertor, which is objectDataConvertor<LeadingActorVO>.
//
// A reply that does not parse, or is not a JSON object, gives no envelope and so
// reaches the caller's fault handler. The caller registers with
// `addCurrentListener` right before calling a command. GL thread only.

#include <json/value.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Models/JsonObject.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/PaginationSupport.h"
#include "services/BaseService.h"
#include "services/CommandBody.h"
#include "services/GameServiceConvertors.h"
#include "services/RequestParam.h"
#include "services/ServiceReply.h"
#include "services/ServiceSingleton.h"

class GameService : public BaseService, public ServiceSingleton<GameService> {
public:
    // The session token; empty text while there is no session.
    const char* getToken() const { return token_; }
    void resetToken();
    // The longest session id the token holds; a longer one is not a session.
    static constexpr size_t kTokenCapacity = 128;

    // ---- the initial call, which opens a game session and fills the token
    void initialCallByActorId(int actorId, const std::string& msid);
    void initialCallByActorId(int actorId);
    void initialCallByActorId(int actorId, const std::string& msid, const std::string& token);
    void renewAdditions();

    // ---- the game commands, one method each, by area
#include "services/GameServiceCommands_Core.inl"
#include "services/GameServiceCommands_Social.inl"

    // ---- convertors: reply text -> envelope, or none
    JsonObject* voidResultConvertor(const char* text);
    JsonObject* jsonValueResultConvertor(const char* text);
    JsonObject* basicTypeResultConvertor(const char* text);
    JsonObject* basicMapResultConvertor(const char* text);
    JsonObject* articleResultConvertor(const char* text);
    JsonObject* actorArticleResultConvertor(const char* text);
    JsonObject* initialBeanResultConvertor(const char* text);
    template <class T>
    JsonObject* objectDataConvertor(const char* text) {
        return convertReply(text, &ServiceReply::record<T>);
    }
    template <class T>
    JsonObject* arrayDataConvertor(const char* text) {
        return convertReply(text, &ServiceReply::recordArray<T>);
    }
    template <class T>
    JsonObject* mapDataConvertor(const char* text) {
        return convertReply(text, &ServiceReply::recordMap<T>);
    }
    template <class T>
    JsonObject* paginationResultConvertor(const char* text) {
        return convertReply(text, &readPage<T>);
    }
    // The convertors that the commands name, each one of the kinds above.
#define GAME_SERVICE_DECLARE_CONVERTOR(name, kind, Record) JsonObject* name(const char* text);
    GAME_SERVICE_NAMED_CONVERTORS(GAME_SERVICE_DECLARE_CONVERTOR)
#undef GAME_SERVICE_DECLARE_CONVERTOR

    // The convertor of each result kind, as the command methods name them.
    static DataConvertFn voidResult() { return DATA_CONVERT_FN(GameService::voidResultConvertor); }
    static DataConvertFn jsonValueResult() { return DATA_CONVERT_FN(GameService::jsonValueResultConvertor); }
    static DataConvertFn basicResult() { return DATA_CONVERT_FN(GameService::basicTypeResultConvertor); }
    static DataConvertFn textMapResult() { return DATA_CONVERT_FN(GameService::basicMapResultConvertor); }
    template <class T>
    static DataConvertFn recordResult() { return DATA_CONVERT_FN(GameService::objectDataConvertor<T>); }
    template <class T>
    static DataConvertFn arrayResult() { return DATA_CONVERT_FN(GameService::arrayDataConvertor<T>); }
    template <class T>
    static DataConvertFn mapResult() { return DATA_CONVERT_FN(GameService::mapDataConvertor<T>); }
    template <class T>
    static DataConvertFn pageResult() { return DATA_CONVERT_FN(GameService::paginationResultConvertor<T>); }

    // What a convertor does with the reply's "resultData": the result record, or none.
    typedef ServiceReply::MemberReader ResultReader;
    // Parses `text` into an envelope and sets its result with `reader` (none: no
    // result). None when the text is not a JSON object.
    static GameServiceVO* convertReply(const char* text, ResultReader reader);

protected:
    // Posts "cmd=<cmd>&token=<token>" followed by `fields` to the command path.
    void sendCommand(const char* cmd, DataConvertFn convertor, const CommandBody& fields = CommandBody());
    // The same as sorted, URL-encoded pairs: cmd, token and `fields` together.
    void sendParams(const char* cmd, DataConvertFn convertor, RequestParam fields = RequestParam());
    // Posts `body` as it stands to the command path.
    void post(const std::string& body, DataConvertFn convertor);
    // The page fields of the paged lists: the page asked for and the count the
    // caller already holds.
    static CommandBody pageFields(int pageNum, int totalCount);

private:
    friend class ServiceSingleton<GameService>;
    GameService();

    template <class T>
    static engine::Object* readPage(const Json::Value& value) {
        return PaginationSupport::createWithTemplate<T>(value);
    }

    char token_[kTokenCapacity];
};
