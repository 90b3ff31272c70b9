/*
 * Builds the form body of each account, role, version and payment command and posts it to the
 * master server. All commands but createPlayer chain their fields on a CommandBody, then hand
 * path, text and convertor to `post`, which adds the base URL. The convertor is applied to the
 * reply text and makes the object the caller's listener gets. The store logins meet in
 * `sendInitData`, so they share one ending and one convertor. Nothing is kept here between calls:
 * what varies comes from the arguments and from GameData. The order of the `add` calls is part of
 * the request.
 */
#include "services/MasterService.h"

#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSPlayerVO.h"
#include "Models/model/MSServerListVO.h"
#include "Models/model/ServiceVO.h"
#include "Models/model/TopupOption.h"
#include "Models/model/TopupOrder.h"
#include "Models/model/Version.h"
#include "game/util/GameData.h"
#include "services/RequestParam.h"
#include "services/ServiceReply.h"

namespace {

// Each path begins with a slash because `post` joins it to the base URL without adding one.
const char* const kSessionPath = "/session/main";
const char* const kVersionPath = "/public/version";
const char* const kPaymentPath = "/payment/payment";
const char* const kAddOrderPath = "/addorder.jsp";
const char* const kRecall91Path = "/91recall.jsp";
const char* const kRecallAppleStorePath = "/appleStoreRecall.jsp";
const char* const kRecallMicrosoftPath = "/microsoftRecall.jsp";

const std::string& gameVersion() {
    return GameData::getInstance()->getGameVersion();
}

// How every account-session body begins.
CommandBody initDataFields() {
    CommandBody fields;
    fields.add("d", "mobile").add("cmd", "initData");
    return fields;
}

// The login token, then the game id before the source number.
CommandBody loginFields(const std::string& stoken, int g, int src) {
    // The public methods take `src` before `g`, this helper `g` before `src`. Both are int, so a
    // swapped pair compiles and sends the wrong numbers: for src 3 and g 7 the call must be
    // loginFields(stoken, 7, 3).
    CommandBody fields = initDataFields();
    fields.add("stoken", stoken).add("g", g).add("src", src);
    return fields;
}

// How the recall pages of the app stores begin: whose payment it was, and where.
CommandBody recallFields(int userId, int gameId, int serverId, int playerId) {
    CommandBody fields;
    // `userId` comes first here, whereas addOrder takes `gameId` first. All are ints, so an
    // argument list copied from one to the other compiles with the two swapped.
    fields.add("userId", userId).add("gameId", gameId).add("serverId", serverId).add("playerId", playerId);
    return fields;
}

}  // namespace

// ---- sending

void MasterService::post(const char* path, const std::string& body, DataConvertFn convertor) {
    // The callers pass text that lives no longer than their own call, so the pointer from c_str()
    // must not be relied on after it. `this` goes along as the object on which the convertor, a
    // member function, is called.
    submitData(GameData::getInstance()->getMasterServer() + path, body.c_str(), this, convertor);
}

// `fields` comes by value, so the closing fields go into this call's own copy. Anything specific
// to one login has to be added before calling here, as version, mac and dt end the body.
void MasterService::sendInitData(CommandBody fields, const std::string& mac, const std::string& dt) {
    fields.add("version", gameVersion()).add("mac", mac).add("dt", dt);
    post(kSessionPath, fields.toString(), DATA_CONVERT_FN(MasterService::initGameDataResultConvertor));
}

// ---- the account session

void MasterService::initGameData(const std::string& stoken, int src, int g, const std::string& channel,
                                 const std::string& mac, const std::string& dt) {
    // With src 3 and g 7 the body runs d, cmd, stoken, g=7, src=3, channel, version, mac, dt.
    sendInitData(loginFields(stoken, g, src).add("channel", channel), mac, dt);
}

// No field marks this store: the keys and their order are those of the game's own login, so the
// values alone can tell the server which login it is.
void MasterService::initQihoo360GameData(const std::string& stoken, int src, int g, const std::string& channel,
                                         const std::string& mac, const std::string& dt) {
    initGameData(stoken, src, g, channel, mac, dt);
}

void MasterService::init91GameDataWithToken(const std::string& stoken, int src, int g, const std::string& uin,
                                            const std::string& name, const std::string& channel,
                                            const std::string& mac, const std::string& dt) {
    // The channel stands before the account fields here, while the logins that send `uid` put it
    // after them. Sharing one helper between the two forms would change the order sent.
    sendInitData(loginFields(stoken, g, src).add("channel", channel).add("uin", uin).add("name", name), mac, dt);
}

void MasterService::initBaiduGameData(const std::string& stoken, int src, int g, const std::string& userID,
                                      const std::string& userName, const std::string& sign,
                                      const std::string& channel, const std::string& mac, const std::string& dt) {
    // The key is `userID` here but `userId` in the payment bodies; each spelling is a different
    // field, so the capitals must stay. `sign` is passed on as the caller gave it.
    sendInitData(loginFields(stoken, g, src)
                     .add("channel", channel)
                     .add("userID", userID)
                     .add("userName", userName)
                     .add("sign", sign),
                 mac, dt);
}

void MasterService::initXiaoMiGameData(const std::string& stoken, int src, int g, const std::string& uid,
                                       const std::string& nikename, const std::string& channel,
                                       const std::string& mac, const std::string& dt) {
    // Differs from initStoreUserGameData in one key, `nikename` instead of `userName`, and so
    // builds its own body. The spelling goes over the wire as it stands, so renaming the key
    // changes the request.
    sendInitData(loginFields(stoken, g, src).add("uid", uid).add("nikename", nikename).add("channel", channel), mac,
                 dt);
}

void MasterService::initStoreUserGameData(const std::string& stoken, int src, int g, const std::string& uid,
                                          const std::string& userName, const std::string& channel,
                                          const std::string& mac, const std::string& dt) {
    sendInitData(loginFields(stoken, g, src).add("uid", uid).add("userName", userName).add("channel", channel), mac,
                 dt);
}

void MasterService::initWandoujiaGameData(const std::string& stoken, int src, int g, const std::string& uid,
                                          const std::string& userName, const std::string& channel,
                                          const std::string& mac, const std::string& dt) {
    // Three stores forward here unchanged. If one of them needs another field, give it its own
    // body, because a change in the shared helper reaches the other two as well.
    initStoreUserGameData(stoken, src, g, uid, userName, channel, mac, dt);
}

void MasterService::initAnzhiGameData(const std::string& stoken, int src, int g, const std::string& uid,
                                      const std::string& userName, const std::string& channel,
                                      const std::string& mac, const std::string& dt) {
    initStoreUserGameData(stoken, src, g, uid, userName, channel, mac, dt);
}

void MasterService::initPadaGameData(const std::string& stoken, int src, int g, const std::string& uid,
                                     const std::string& userName, const std::string& channel,
                                     const std::string& mac, const std::string& dt) {
    initStoreUserGameData(stoken, src, g, uid, userName, channel, mac, dt);
}

void MasterService::initGameDataForNewPlayer(const std::string& stoken, const std::string& msid, int src, int g,
                                             int toPlayer, const std::string& channel, const std::string& mac,
                                             const std::string& dt) {
    // Starts from initDataFields rather than loginFields because `action` stands before the token
    // and `msid` between the token and the game id.
    sendInitData(initDataFields()
                     .add("action", "switch")
                     .add("stoken", stoken)
                     .add("msid", msid)
                     .add("g", g)
                     .add("src", src)
                     .add("channel", channel)
                     .add("toPlayer", toPlayer),
                 mac, dt);
}

void MasterService::initGameDataForTest(int src, int g, int test, const std::string& channel) {
    // Posts directly instead of through sendInitData, which would append mac and dt; the version
    // therefore has to be added by hand.
    post(kSessionPath,
         initDataFields()
             .add("g", g)
             .add("src", src)
             .add("test", test)
             .add("channel", channel)
             .add("version", gameVersion())
             .toString(),
         DATA_CONVERT_FN(MasterService::initGameDataResultConvertor));
}

// ---- roles and servers

void MasterService::getServerList(const std::string& language, const std::string& msid, int src, int g,
                                  const std::string& channel) {
    // No login token goes along, just `msid`. The path is the one the logins use, so `cmd` is what
    // tells this command apart.
    post(kSessionPath,
         CommandBody()
             .add("cmd", "serverList")
             .add("msid", msid)
             .add("language", language)
             .add("g", g)
             .add("src", src)
             .add("channel", channel)
             .add("version", gameVersion())
             .toString(),
         DATA_CONVERT_FN(MasterService::serverListResultConvertor));
}

void MasterService::createPlayer(const std::string& msid, const std::string& name, int sex, int server,
                                 const std::string& image, const std::string& avatar, const std::string& language,
                                 int src, int g, int profession, const std::string& mac) {
    // The order of the addParam calls does not reach the server, since the fields go out by key:
    // `avatar` comes first and `cmd` second, although `cmd` is set first here.
    RequestParam fields("cmd", "createPlayer");
    fields.addParam("msid", msid);
    fields.addParam("name", name);
    fields.addParam("sex", sex);
    fields.addParam("server", server);
    fields.addParam("image", image);
    fields.addParam("avatar", avatar);
    fields.addParam("language", language);
    fields.addParam("g", g);
    fields.addParam("src", src);
    fields.addParam("profession", profession);
    fields.addParam("mac", mac);
    fields.addParam("version", gameVersion());
    post(kSessionPath, fields.toString("&"), DATA_CONVERT_FN(MasterService::createPlayerResultConvertor));
}

void MasterService::switchPlayer(int toPlayer, const std::string& msid, const std::string& stoken, int src, int g,
                                 int profession) {
    // Has the `cmd` and `action` of initGameDataForNewPlayer, but adds `from` and `profession` and
    // leaves out `d`, channel, mac and dt. That is why it does not end in sendInitData.
    post(kSessionPath,
         CommandBody()
             .add("cmd", "initData")
             .add("msid", msid)
             .add("stoken", stoken)
             .add("action", "switch")
             .add("from", "game")
             .add("toPlayer", toPlayer)
             .add("g", g)
             .add("src", src)
             .add("profession", profession)
             .add("version", gameVersion())
             .toString(),
         DATA_CONVERT_FN(MasterService::switchToPlayerResultConvertor));
}

void MasterService::deletePlayer(int player, const std::string& msid, int g) {
    // The convertor makes no payload, so the caller must read the outcome from the envelope
    // itself.
    post(kSessionPath,
         CommandBody().add("cmd", "deletePlayer").add("player", player).add("msid", msid).add("g", g).toString(),
         DATA_CONVERT_FN(MasterService::deletePlayerResultConvertor));
}

// ---- version, top-up and orders

void MasterService::getVersionInfo(const std::string& channel) {
    // The body has no version field: the server is not told which version is asking, and comparing
    // it with the reply is left to the caller.
    post(kVersionPath, CommandBody().add("cmd", "check").add("channel", channel).toString(),
         DATA_CONVERT_FN(MasterService::versionInfoResultConvertor));
}

void MasterService::paymentList(int game, const std::string& gateway, const std::string& mac, int uid) {
    post(kPaymentPath,
         CommandBody()
             .add("cmd", "topupOptionsEx")
             .add("gateway", gateway)
             .add("game", game)
             .add("mac", mac)
             .add("uid", uid)
             .toString(),
         DATA_CONVERT_FN(MasterService::paymentListResultConvertor));
}

void MasterService::addOrder(int gameId, int userId, int serviceId, int playerId, int serverId,
                             const std::string& msid, const std::string& channel, const std::string& mac) {
    // There is no `cmd`, nor in the recalls below: the page named by the path selects the action.
    post(kAddOrderPath,
         CommandBody()
             .add("gameId", gameId)
             .add("userId", userId)
             .add("serviceId", serviceId)
             .add("playerId", playerId)
             .add("serverId", serverId)
             .add("msid", msid)
             .add("channel", channel)
             .add("mac", mac)
             .toString(),
         DATA_CONVERT_FN(MasterService::addOrderResultConvertor));
}

void MasterService::reCallBy91OrderId(long long orderId, const std::string& uin, int16_t sourceId) {
    // The order id is 64 bits wide: 5000000000 fits, while a 32-bit int ends at 2147483647. Keep
    // the wide type all the way from the caller.
    post(kRecall91Path, CommandBody().add("orderId", orderId).add("uin", uin).add("sourceId", sourceId).toString(),
         DATA_CONVERT_FN(MasterService::recallResultConvertor));
}

void MasterService::recallByAppleStore(int userId, int gameId, int serverId, int playerId, const std::string& input,
                                       const std::string& prodIndex, const std::string& isSandbox,
                                       const std::string& channel, const std::string& mac) {
    // URL-encoding matters for `input`: a raw `+` in a form body would be read as a space.
    // `isSandbox` is text, not a bool, so "1" and "true" go out as different values.
    post(kRecallAppleStorePath,
         recallFields(userId, gameId, serverId, playerId)
             .add("input", input)
             .add("prodIndex", prodIndex)
             .add("isSandbox", isSandbox)
             .add("channel", channel)
             .add("mac", mac)
             .toString(),
         DATA_CONVERT_FN(MasterService::recallResultConvertor));
}

void MasterService::recallByMicrosoft(int userId, int gameId, int serverId, int playerId, const std::string& receipt,
                                      const std::string& paymentGateway, const std::string& channel,
                                      const std::string& mac) {
    // Shares its first four fields with the Apple recall, and mac and channel close both bodies;
    // what lies between belongs to the store.
    post(kRecallMicrosoftPath,
         recallFields(userId, gameId, serverId, playerId)
             .add("receipt", receipt)
             .add("paymentGateway", paymentGateway)
             .add("channel", channel)
             .add("mac", mac)
             .toString(),
         DATA_CONVERT_FN(MasterService::recallResultConvertor));
}

// ---- converting

JsonObject* MasterService::initGameDataResultConvertor(const char* text) {
    // `record` is passed as a function that makes the payload, and its template argument fixes the
    // class the listener can cast to. Changing the class here needs the same change in the
    // listeners.
    return ServiceReply::convert(text, &ServiceReply::record<MSGameUserInitDataVO>);
}

JsonObject* MasterService::switchToPlayerResultConvertor(const char* text) {
    return ServiceReply::convert(text, &ServiceReply::record<MSGameUserInitDataVO>);
}

JsonObject* MasterService::serverListResultConvertor(const char* text) {
    return ServiceReply::convert(text, &ServiceReply::record<MSServerListVO>);
}

JsonObject* MasterService::createPlayerResultConvertor(const char* text) {
    return ServiceReply::convert(text, &ServiceReply::record<MSPlayerVO>);
}

JsonObject* MasterService::deletePlayerResultConvertor(const char* text) {
    return ServiceReply::convert(text, nullptr);
}

JsonObject* MasterService::versionInfoResultConvertor(const char* text) {
    return ServiceReply::convert(text, &ServiceReply::record<Version>);
}

JsonObject* MasterService::addOrderResultConvertor(const char* text) {
    return ServiceReply::convert(text, &ServiceReply::record<TopupOrder>);
}

JsonObject* MasterService::recallResultConvertor(const char* text) {
    // Serves all three recall commands. The message stays plain JSON, so a listener has to check
    // its type before reading members.
    return ServiceReply::convert(text, &ServiceReply::jsonValue);
}

JsonObject* MasterService::paymentListResultConvertor(const char* text) {
    // The options arrive as one board object rather than an array, so listeners cast the payload
    // to TopupOptionBoard.
    return ServiceReply::convert(text, &ServiceReply::record<TopupOptionBoard>);
}
