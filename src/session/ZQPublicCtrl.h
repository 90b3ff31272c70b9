#pragma once
// The session hub: session start, map entry, push subscriptions, the notice
// dispatcher, the online check and the remembered login. Reference-counted, so
// that it can be the target of the engine's callbacks; made on first use and alive
// for the whole process. GL thread only.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine
class BattleReportVO;
class MapInfoVO;

class ZQPublicCtrl : public engine::Object {
public:
    static ZQPublicCtrl* getInstance();

    // What the login scene asked for after the session start: -1 (the start
    // button: the account's last role may be entered at once) or 9 (the role
    // plate: role selection). -1 at first.
    virtual int getGotoType() const { return gotoType_; }
    virtual void setGotoType(int type) { gotoType_ = type; }
    // The looping sound effect that plays, by the id the audio engine gave it; 0
    // at first.
    virtual int getEffectLoopID() const { return effectLoopId_; }
    virtual void setEffectLoopID(int id) { effectLoopId_ = id; }
    // The start cell on the current map, which the map layer puts the player on
    // when it builds the map; (-1, -1) for the map's own start. 0 at first.
    virtual int getStPtx() const { return stPtx_; }
    virtual void setStPtx(int x) { stPtx_ = x; }
    virtual int getStPty() const { return stPty_; }
    virtual void setStPty(int y) { stPty_ = y; }
    // What the next map description is for: 0 the first entry from the loading
    // scene (it then posts "EnterMapSuccess"), 1 a map change. 0 at first.
    virtual int getLoadingType() const { return loadingType_; }
    virtual void setLoadingType(int type) { loadingType_ = type; }
    // The next map description only refreshes the current map (after an online
    // check). False at first.
    virtual bool getIsFresh() const { return isFresh_; }
    virtual void setIsFresh(bool fresh) { isFresh_ = fresh; }
    // The current map asks for other music than the one playing
    // (doChangeBackgroundMusic); false at first.
    virtual bool getIsChangeMusic() const { return isChangeMusic_; }
    virtual void setIsChangeMusic(bool change) { isChangeMusic_ = change; }
    // The name of the music the current map asks for.
    virtual const std::string& getChangeBGMusic() const { return changeBgMusic_; }
    virtual void setChangeBGMusic(const std::string& name) { changeBgMusic_ = name; }
    // The base map id of the map the player stands on or enters; empty at first.
    virtual const std::string& getCurrentMapID() const { return currentMapId_; }
    virtual void setCurrentMapID(const std::string& id) { currentMapId_ = id; }
    // The other players on the current map (MapPositionVO), as "enterMap" gave
    // them; none at first. Retained.
    virtual engine::Array* getMapRoleList() const { return mapRoleList_; }
    virtual void setMapRoleList(engine::Array* list);
    // The map the player stands on, as its map-info reply gave it; none before the
    // first map. Retained.
    virtual MapInfoVO* getMapInfo() const { return mapInfo_; }
    virtual void setMapInfo(MapInfoVO* info);
    // The name of the background music that plays; empty at first.
    virtual const std::string& getCurrentBGMusic() const { return currentBgMusic_; }
    virtual void setCurrentBGMusic(const std::string& name) { currentBgMusic_ = name; }

    // The "download" table of "data/GameConfig.plist": the resource package each
    // map needs. None at first; retained.
    virtual engine::Dictionary* getDialogNpcImage() const { return dialogNpcImage_; }
    virtual void setDialogNpcImage(engine::Dictionary* table);

    // ---- session start
    // Asks the master server for the account's data ("initData") with the login
    // token of the session state, source 1, the game id, the channel and the
    // device. The reply opens the loading scene for the account's last role when
    // the goto type is below 1 and that role's server has a status below 2, and
    // role selection otherwise; either way through a 1.0 s fade.
    void doRequestInitGameData();
    // Its handlers. A reply first posts "RemoveMessageView"; one that is no
    // successful envelope with the account's data is then a failure like a
    // transport fault: its error is logged as "[%d] - %s". A failure shows the
    // message "M_ZQPUBLICCTRL_005" for 1.5 s and posts "ResetMessageView", so that
    // the login scene gives its start button back.
    void initGameResult(engine::Object* reply);
    void initGameFault(engine::Object* fault);

    // ---- the first entry into the map
    // Asks "enterMap" for the current map; its players then lead to "mapInfo"
    // (doGetMapInfoRequest), whose description becomes the hub's map and, on a
    // first entry (loading type 0), is announced by "EnterMapSuccess".
    void doEnterMapRequest();
    void enterMapResult(engine::Object* reply);
    void enterMapFault(engine::Object* fault);
    // Asks "mapInfo" for the current map, with the fresh flag.
    void doGetMapInfoRequest();
    void getMapInfoResult(engine::Object* reply);
    void getMapInfoFault(engine::Object* fault);
    // Whether the current map asks for other music: the map's entry under "bgm" of
    // "data/GameConfig.plist" when it has one and it differs from the music that
    // plays (it then becomes ChangeBGMusic). The answer is kept as IsChangeMusic.
    bool doChangeBackgroundMusic();
    // Leaves for role selection after a failed role switch or map entry: auto-play
    // is told, the failure is logged with its title, text and code, and role
    // selection fades in with the message "M_ZQPUBLICCTRL_002".
    void onToSelectRoleView(const std::string& title, int code, const std::string& text);

    // ---- push topics and tips of a game entry
    // The notice and fight topics of the player, subscribed once the game is
    // entered; the tips queue's observers. The topics and the queue join the
    // library with the push dispatcher; until then the calls are only counted.
    void doAddNoticeAndFightSubscribe() { ++noticeAndFightSubscribes_; }
    unsigned getNoticeAndFightSubscribes() const { return noticeAndFightSubscribes_; }
    void doAddTipsNotification() { ++tipsNotifications_; }
    unsigned getTipsNotifications() const { return tipsNotifications_; }

    // ---- the remembered login
    // Stores "DefaultUserName", the password in protected form under
    // "DefaultUserPassword" and "DefaultUserType" (true for a guest account), then
    // flushes the settings store. The protected form is Base64 of an AES-256-GCM
    // text (nonce, cipher text, tag) under a key of the platform's key store, which
    // is made on first use; without a key the password is stored empty.
    void doSaveLoginInfo(const std::string& name, const std::string& password, bool guest);
    // The password as typed; "" for an empty text and for one that cannot be read
    // back (no key, not Base64, changed, or written under another key).
    std::string decryptPassword(const std::string& stored) const;

    // On return to the foreground: checks that the session still stands and brings
    // the player back to the login scene when it has gone. Nothing to check before
    // a session has been entered, and the session itself is not part of the
    // library yet.
    void doCheckOnline();

    // An array held by the hub, empty at first; the application empties it at
    // shutdown.
    engine::Array* getPublicSource() const { return publicSource_; }

    // Use counts of the sprite sheets that several figures share (by sheet name,
    // without extension): a sheet is loaded for its first user and unloaded after
    // its last. A name never counted counts 0; removing it does nothing.
    void addPvrCount(const std::string& name);
    // A count that reaches 0 (or was 0 already) stays 0 and unloads the sheet.
    void removePvrCount(const std::string& name);
    // Unloads every sheet still in use and forgets all counts.
    void clearPvrCount();

    // ---- the battle layer over the map
    // The battle scene is the running scene's child of this tag, at this z order,
    // while a battle is open; one at a time.
    static constexpr int kBattleLayerTag = 777;
    static constexpr int kBattleLayerZOrder = 5;
    // The server asked to skip the playback of the next battle that arrives with its
    // report; false at first, cleared whenever the battle layer closes.
    virtual bool getIsSkipBattle() const { return isSkipBattle_; }
    virtual void setIsSkipBattle(bool skip) { isSkipBattle_ = skip; }
    // A battle's playback has started (set by the battle scene); false at first,
    // cleared whenever the battle layer closes.
    virtual bool getIsBattleStart() const { return isBattleStart_; }
    virtual void setIsBattleStart(bool started) { isBattleStart_ = started; }
    // A map change asked for while a battle was open, made when the layer closes;
    // empty at first.
    virtual const std::string& getMsgChangeMapID() const { return msgChangeMapId_; }
    virtual void setMsgChangeMapID(const std::string& id) { msgChangeMapId_ = id; }
    // Opens a battle of `kind` (1 a monster group, 2 a player) with the two ids, or
    // of the ready `report` (may be none), over the running scene: the guide is told,
    // the music stops, screen messages and dialogs close, and the battle scene is
    // added. Nothing while a battle layer is open or without a running scene. The
    // map's part (stopping the walk, hiding its figures, closing the world map)
    // joins it with the map layer.
    void doStartBattleLayer(int kind, int pvpType, int targetId, BattleReportVO* report);
    // Closes the battle layer: the loading message goes, both battle flags clear, the
    // guide is told; when the layer is there the map's music plays again, the layer
    // is removed and screen messages open again; then a map change asked for
    // meanwhile is made. The map's part and the tips queue join it with the map layer.
    void doRemoveBattleLayer();
    // Plays a tip animation (4: the battle won) on the running scene. Until the tips
    // join the library the kinds asked for are only kept.
    void doShowTipsViewByType(int kind) { shownTips_.push_back(kind); }
    const std::vector<int>& getShownTips() const { return shownTips_; }
    // Changes to that map (x and y -1: the map's own start cell). Until the map
    // change joins the library the changes asked for are only kept.
    struct MapChange {
        std::string mapId;
        int x;
        int y;
        bool flag;
    };
    void doChangeMapByMapID(const std::string& mapId, int x, int y, bool flag) {
        mapChanges_.push_back({mapId, x, y, flag});
    }
    const std::vector<MapChange>& getMapChanges() const { return mapChanges_; }

    ~ZQPublicCtrl() override;

private:
    ZQPublicCtrl();

    // Shows the failure message and hands the start back to the login scene.
    void initGameFailed();
    // A refused first entry or description: back to role selection under `title`.
    void mapEntryRefused(const char* title, int status, const char* textKey);

    int gotoType_ = -1;
    int effectLoopId_ = 0;
    int stPtx_ = 0;
    int stPty_ = 0;
    int loadingType_ = 0;
    bool isFresh_ = false;
    bool isChangeMusic_ = false;
    unsigned noticeAndFightSubscribes_ = 0;
    unsigned tipsNotifications_ = 0;
    std::string currentMapId_;
    std::string currentBgMusic_;
    std::string changeBgMusic_;
    engine::Array* mapRoleList_ = nullptr;  // retained
    MapInfoVO* mapInfo_ = nullptr;  // retained
    engine::Dictionary* dialogNpcImage_ = nullptr;  // retained
    engine::Array* publicSource_;  // retained
    std::map<std::string, int> pvrCounts_;
    // The battle layer.
    bool isSkipBattle_ = false;
    bool isBattleStart_ = false;
    std::string msgChangeMapId_;
    std::vector<int> shownTips_;
    std::vector<MapChange> mapChanges_;
};
