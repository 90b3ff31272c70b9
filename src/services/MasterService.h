#pragma once
// The client of the master server, which keeps the game accounts: the account
// session after a login with its roles, the server list, creating, switching and
// deleting roles, the version check, the top-up options and the payment orders.
//
// Every command posts a form body to the master server's base URL followed by its
// path, fields in the order the server has always read them, every value
// URL-encoded (the role creation alone sends its fields in key order). The reply
// is a `ServiceVO` envelope whose payload the command's convertor makes from the
// reply's "message"; a reply that is not a JSON object reaches the caller's fault
// handler. The service judges neither "ok" nor "error": the caller does.
//
// The caller registers with `addCurrentListener` right before each command.
// Texts go out as given; "version" is always the configured game version.
// GL thread only.

#include <cstdint>
#include <string>

#include "services/BaseService.h"
#include "services/CommandBody.h"
#include "services/ServiceSingleton.h"

class JsonObject;

class MasterService : public BaseService, public ServiceSingleton<MasterService> {
public:
    // ---- the account session ("initData"): an MSGameUserInitDataVO
    // The game's own and guest accounts.
    void initGameData(const std::string& stoken, int src, int g, const std::string& channel, const std::string& mac,
                      const std::string& dt);
    // The store logins, each with the identity its store delivered.
    void initQihoo360GameData(const std::string& stoken, int src, int g, const std::string& channel,
                              const std::string& mac, const std::string& dt);
    void init91GameDataWithToken(const std::string& stoken, int src, int g, const std::string& uin,
                                 const std::string& name, const std::string& channel, const std::string& mac,
                                 const std::string& dt);
    void initBaiduGameData(const std::string& stoken, int src, int g, const std::string& userID,
                           const std::string& userName, const std::string& sign, const std::string& channel,
                           const std::string& mac, const std::string& dt);
    void initXiaoMiGameData(const std::string& stoken, int src, int g, const std::string& uid,
                            const std::string& nikename, const std::string& channel, const std::string& mac,
                            const std::string& dt);
    void initWandoujiaGameData(const std::string& stoken, int src, int g, const std::string& uid,
                               const std::string& userName, const std::string& channel, const std::string& mac,
                               const std::string& dt);
    void initAnzhiGameData(const std::string& stoken, int src, int g, const std::string& uid,
                           const std::string& userName, const std::string& channel, const std::string& mac,
                           const std::string& dt);
    void initPadaGameData(const std::string& stoken, int src, int g, const std::string& uid,
                          const std::string& userName, const std::string& channel, const std::string& mac,
                          const std::string& dt);
    // The session opened straight on role `toPlayer` (action "switch").
    void initGameDataForNewPlayer(const std::string& stoken, const std::string& msid, int src, int g, int toPlayer,
                                  const std::string& channel, const std::string& mac, const std::string& dt);
    // A test account `test`, without login token or device.
    void initGameDataForTest(int src, int g, int test, const std::string& channel);

    // ---- roles and servers
    // The game servers in display order: an MSServerListVO.
    void getServerList(const std::string& language, const std::string& msid, int src, int g,
                       const std::string& channel);
    // The new role: an MSPlayerVO.
    void createPlayer(const std::string& msid, const std::string& name, int sex, int server, const std::string& image,
                      const std::string& avatar, const std::string& language, int src, int g, int profession,
                      const std::string& mac);
    // The account session opened on role `toPlayer`: an MSGameUserInitDataVO.
    void switchPlayer(int toPlayer, const std::string& msid, const std::string& stoken, int src, int g,
                      int profession);
    // The envelope alone.
    void deletePlayer(int player, const std::string& msid, int g);

    // ---- version, top-up and orders
    // The client version check of `channel`: a Version.
    void getVersionInfo(const std::string& channel);
    // The top-up options by gateway: a TopupOptionBoard.
    void paymentList(int game, const std::string& gateway, const std::string& mac, int uid);
    // A payment order for top-up option `serviceId`: a TopupOrder.
    void addOrder(int gameId, int userId, int serviceId, int playerId, int serverId, const std::string& msid,
                  const std::string& channel, const std::string& mac);
    // The confirmations of store payments: the reply's "message" as raw JSON.
    void reCallBy91OrderId(long long orderId, const std::string& uin, int16_t sourceId);
    void recallByAppleStore(int userId, int gameId, int serverId, int playerId, const std::string& input,
                            const std::string& prodIndex, const std::string& isSandbox, const std::string& channel,
                            const std::string& mac);
    void recallByMicrosoft(int userId, int gameId, int serverId, int playerId, const std::string& receipt,
                           const std::string& paymentGateway, const std::string& channel, const std::string& mac);

    // ---- convertors: reply text -> ServiceVO with its payload, or none
    JsonObject* initGameDataResultConvertor(const char* text);
    JsonObject* switchToPlayerResultConvertor(const char* text);
    JsonObject* serverListResultConvertor(const char* text);
    JsonObject* createPlayerResultConvertor(const char* text);
    // No payload, even when the reply has a "message".
    JsonObject* deletePlayerResultConvertor(const char* text);
    JsonObject* versionInfoResultConvertor(const char* text);
    JsonObject* addOrderResultConvertor(const char* text);
    // A JsonValue holding a copy of "message" (null when it has none).
    JsonObject* recallResultConvertor(const char* text);
    JsonObject* paymentListResultConvertor(const char* text);

private:
    friend class ServiceSingleton<MasterService>;
    MasterService() = default;

    // Posts `body` to the master server's base URL followed by `path`.
    void post(const char* path, const std::string& body, DataConvertFn convertor);
    // Closes an account-session body with the version and the device, and posts it.
    void sendInitData(CommandBody fields, const std::string& mac, const std::string& dt);
    // The three store logins that send their account as uid and userName.
    void initStoreUserGameData(const std::string& stoken, int src, int g, const std::string& uid,
                               const std::string& userName, const std::string& channel, const std::string& mac,
                               const std::string& dt);
};
