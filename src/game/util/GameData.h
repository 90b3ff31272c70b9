#pragma once
// The session state: one process-wide holder of what the client knows about its
// configuration and the running game. Made on first use, it lives until the
// process ends (LastingSingleton). GL thread only.

#include <json/value.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/Singleton.h"

namespace engine {
class Array;
}
class ActorInfoVO;
class ActorMercenaryVO;
class EventNoticeVO;
class FightGroupVO;
class InitialBean;
class LeadingActorVO;
class MSGameUserInitDataVO;
class MSPlayerVO;
class Version;

class GameData final : public LastingSingleton<GameData> {
public:

    // ---- configuration, read from "data/cfg.plist"
    virtual int getGameId() const { return gameId_; }
    virtual const std::string& getGameName() const { return gameName_; }
    virtual const std::string& getGameVersion() const { return gameVersion_; }
    virtual const std::string& getShowVersion() const { return showVersion_; }
    virtual const std::string& getChannelSource() const { return channelSource_; }
    virtual const std::string& getMasterServer() const { return masterServer_; }
    virtual const std::string& getUserServer() const { return userServer_; }
    // Always ends in "/": package names are appended to it.
    virtual const std::string& getResourceServerUrl() const { return resourceServerUrl_; }
    // The full address of the server-status page that the login scene shows its
    // notice from ("SERVER_STATUS_URL").
    virtual const std::string& getServerStatusUrl() const { return serverStatusUrl_; }
    // The forum list pages the settings open: game 6 has its own ("FORUM_URL_6"),
    // every other game the common one ("FORUM_URL").
    virtual const std::string& getForumUrl() const { return forumUrl_; }
    virtual const std::string& getGame6ForumUrl() const { return game6ForumUrl_; }

    // ---- lookup tables built at construction
    // Mercenary slot of the role bar -> realm id that unlocks it.
    virtual const std::map<int, int>& getMercenaryTakeConfig() const { return mercenaryTakeConfig_; }
    // Reward target id -> display name / icon file. The names are resolved once, on
    // first use: the instance is first reached at start-up, before the screen that
    // picks the localization file is set up.
    virtual const std::map<int, std::string>& getTargetIdNameMap() const;
    virtual const std::map<int, std::string>& getTargetIdIconMap() const { return targetIdIconMap_; }

    // ---- login flow and session values
    virtual const std::set<int>& getSuggestionData() const { return suggestionData_; }
    virtual void setSuggestionData(const std::set<int>& codes) { suggestionData_ = codes; }
    virtual int getUpdataResc() const { return updataResc_; }
    virtual void setUpdataResc(int state) { updataResc_ = state; }
    virtual int getOneLogin() const { return oneLogin_; }
    virtual void setOneLogin(int value) { oneLogin_ = value; }
    virtual int getChangeUser() const { return changeUser_; }
    virtual void setChangeUser(int value) { changeUser_ = value; }
    virtual const std::string& getLoginToken() const { return loginToken_; }
    virtual void setLoginToken(const std::string& token) { loginToken_ = token; }
    // The download folder's full path: where downloaded resources are unpacked.
    virtual const std::string& getDocumentPath() const { return documentPath_; }
    virtual void setDocumentPath(const std::string& path) { documentPath_ = path; }
    virtual const std::string& getGameServerUrl() const { return gameServerUrl_; }
    virtual void setGameServerUrl(const std::string& url) { gameServerUrl_ = url; }

    // ---- records; setters retain the new record and release the old one
    virtual InitialBean* getInitialBean() const { return initialBean_; }
    virtual void setInitialBean(InitialBean* bean);
    virtual ActorInfoVO* getActorInfo() const { return actorInfo_; }
    virtual void setActorInfo(ActorInfoVO* info);
    virtual ActorMercenaryVO* getActorMercenary() const { return actorMercenary_; }
    virtual void setActorMercenary(ActorMercenaryVO* mercenary);
    virtual MSGameUserInitDataVO* getGameUserData() const { return gameUserData_; }
    virtual void setGameUserData(MSGameUserInitDataVO* data);
    virtual FightGroupVO* getFightGroup() const { return fightGroup_; }
    // A different group also reloads the main screen's team panel.
    virtual void setFightGroup(FightGroupVO* group);
    virtual MSPlayerVO* getCurrentPlayer() const { return currentPlayer_; }
    virtual void setCurrentPlayer(MSPlayerVO* player);

    virtual bool getCAInGameFlag() const { return caInGame_; }
    virtual void setCAInGameFlag(bool on) { caInGame_ = on; }
    virtual bool getMapEntered() const { return mapEntered_; }
    virtual void setMapEntered(bool entered) { mapEntered_ = entered; }

    virtual Version* getVersion() const { return version_; }
    virtual void setVersion(Version* version);
    virtual EventNoticeVO* getEventNotice() const { return eventNotice_; }
    virtual void setEventNotice(EventNoticeVO* notice);

    virtual bool getNonstopFB() const { return nonstopFB_; }
    virtual void setNonstopFB(bool on) { nonstopFB_ = on; }
    virtual bool getNeedRefreshPaymentList() const { return needRefreshPaymentList_; }
    virtual void setNeedRefreshPaymentList(bool on) { needRefreshPaymentList_ = on; }

    // The player's two sound settings (true = on); false until the game flow loads
    // them from the settings store at launch. A changed value is stored
    // ("BackgroundMusic", "SoundEffect") at once; changed or not, the music is
    // restarted or stopped, and the click sounds switched, to match.
    virtual bool getBackgroundMusicFlag() const { return backgroundMusic_; }
    virtual void setBackgroundMusicFlag(bool on);
    virtual bool getSoundEffectFlag() const { return soundEffect_; }
    virtual void setSoundEffectFlag(bool on);

    // ---- derived values and helpers
    // The initial bean's actor: the player's own character; none without a bean.
    LeadingActorVO* getLeadingActor() const;

    // Replaces the installed resource versions with the JSON object in `json`.
    void setResourcesVersion(const std::string& json);
    // The version text of resource `name`; empty when unknown. A name looked up is
    // remembered (with no version) and from then on listed by getAllResourcesName.
    std::string getResourceVersion(const std::string& name);
    std::vector<std::string> getAllResourcesName() const;

    // Makes the held leading actor take the values of `fresh` (it keeps its identity,
    // so every screen holding it sees them), then posts "NFN_LEADINGACTOR_LEVEL_UP"
    // when the level rose and "NFN_LEADINGACTOR_UPDATED" with the held actor.
    void updateLeadingActor(LeadingActorVO* fresh);

    // Empties the per-login part of the session: suggestions, the initial bean, the
    // actor and mercenary records, fight group and chosen player, the map-entered
    // flag, the local database's cache and the game session's token.
    void clearData();

    // Applies the server's suggestion codes, texts in order: "n" adds n, "-n"
    // removes n, "0" is ignored; the first element that is not a text ends the walk.
    void updateSuggestions(engine::Array* codes);

    // Daily-task code -> display name, built on first use.
    const std::map<std::string, std::string>& getDailyTaskCodeName();

    // Seconds after local midnight -> reminder text, built once per process from the
    // leading actor (its level and rank). Stays empty while no leading actor is held;
    // an actor without a level counts as below level 21, one without a rank as
    // unranked.
    const std::map<long long, std::string>& getLocalNotifications();

    // Reads the eleven configuration keys of "data/cfg.plist" again, from the
    // engine's current resource root. Construction does this once; a missing file
    // or key leaves that value empty (0 for the game id) with a log line.
    void loadConfiguration();

private:
    friend class LastingSingleton<GameData>;
    GameData();
    ~GameData();

    int gameId_ = 0;
    std::string gameName_;
    std::string gameVersion_;
    std::string showVersion_;
    std::string channelSource_;
    std::string masterServer_;
    std::string userServer_;
    std::string resourceServerUrl_;
    std::string serverStatusUrl_;
    std::string forumUrl_;
    std::string game6ForumUrl_;

    std::map<int, int> mercenaryTakeConfig_;
    mutable std::map<int, std::string> targetIdNameMap_;
    std::map<int, std::string> targetIdIconMap_;

    std::set<int> suggestionData_;
    int updataResc_ = -1;
    int oneLogin_ = -1;
    int changeUser_ = -1;
    std::string loginToken_;
    std::string documentPath_;
    std::string gameServerUrl_;

    InitialBean* initialBean_ = nullptr;
    ActorInfoVO* actorInfo_ = nullptr;
    ActorMercenaryVO* actorMercenary_ = nullptr;
    MSGameUserInitDataVO* gameUserData_ = nullptr;
    FightGroupVO* fightGroup_ = nullptr;
    MSPlayerVO* currentPlayer_ = nullptr;
    Version* version_ = nullptr;
    EventNoticeVO* eventNotice_ = nullptr;

    bool caInGame_ = false;
    bool mapEntered_ = false;
    bool nonstopFB_ = false;
    bool needRefreshPaymentList_ = false;
    bool backgroundMusic_ = false;
    bool soundEffect_ = false;

    Json::Value resourcesVersion_;
    std::map<std::string, std::string> dailyTaskCodeName_;
    std::map<long long, std::string> localNotifications_;
};
