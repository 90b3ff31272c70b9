#pragma once
// The session hub: session start, map entry, push subscriptions, the notice
// dispatcher, the online check and the remembered login. Reference-counted, so
// that it can be the target of the engine's callbacks; made on first use and alive
// for the whole process (LastingSingleton). GL thread only.

#include <map>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "engine/base/Object.h"

namespace ce {
class CEAlertPrompt;
}
namespace engine {
class Array;
class Dictionary;
}  // namespace engine
class BattleReportVO;
class MapInfoVO;
class MapMonsterVO;
class NoticeVO;

class ZQPublicCtrl : public engine::Object, public LastingSingleton<ZQPublicCtrl> {
public:

    // What the login scene asked for after the session start: -1 (the start
    // button: the account's last role may be entered at once) or 9 (the role
    // plate: role selection). -1 at first.
    virtual int getGotoType() const { return gotoType_; }
    virtual void setGotoType(int type) { gotoType_ = type; }
    // The looping sound effect that plays, by the id the audio engine gave it; 0
    // at first.
    virtual int getEffectLoopID() const { return effectLoopId_; }
    virtual void setEffectLoopID(int id) { effectLoopId_ = id; }
    // The start cell of a pending map change, current once the server accepts it;
    // (-1, -1) when the caller names none. 0 at first.
    virtual int getTempstPtx() const { return tempstPtx_; }
    virtual void setTempstPtx(int x) { tempstPtx_ = x; }
    virtual int getTempstPty() const { return tempstPty_; }
    virtual void setTempstPty(int y) { tempstPty_ = y; }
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
    // The pending map change was started from the world map. False at first.
    virtual bool getIsWorldChange() const { return isWorldChange_; }
    virtual void setIsWorldChange(bool fromWorldMap) { isWorldChange_ = fromWorldMap; }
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
    // The target of a pending map change; empty at first.
    virtual const std::string& getTempCurrentMapID() const { return tempCurrentMapId_; }
    virtual void setTempCurrentMapID(const std::string& id) { tempCurrentMapId_ = id; }
    // A map change that a notice asked for while a battle was open.
    virtual const std::string& getMsgChangeMapID() const { return msgChangeMapId_; }
    virtual void setMsgChangeMapID(const std::string& id) { msgChangeMapId_ = id; }
    virtual const std::string& getCurrentUserName() const { return currentUserName_; }
    virtual void setCurrentUserName(const std::string& name) { currentUserName_ = name; }
    virtual const std::string& getCurrentUserPawd() const { return currentUserPawd_; }
    virtual void setCurrentUserPawd(const std::string& password) { currentUserPawd_ = password; }
    // The base map id of the map the player stands on or enters; empty at first.
    virtual const std::string& getCurrentMapID() const { return currentMapId_; }
    virtual void setCurrentMapID(const std::string& id) { currentMapId_ = id; }
    virtual const std::string& getPreviousMapID() const { return previousMapId_; }
    virtual void setPreviousMapID(const std::string& id) { previousMapId_ = id; }
    virtual const std::string& getCurrentMapSrc() const { return currentMapSrc_; }
    virtual void setCurrentMapSrc(const std::string& name) { currentMapSrc_ = name; }
    // The sheet that the building panel has loaded.
    virtual const std::string& getCurrentCitySrc() const { return currentCitySrc_; }
    virtual void setCurrentCitySrc(const std::string& name) { currentCitySrc_ = name; }
    // The other players on the current map (MapPositionVO), as "enterMap" gave
    // them and the map's pushes keep them, one per player in arrival order; none at
    // first. Retained.
    virtual engine::Array* getMapRoleList() const { return mapRoleList_; }
    virtual void setMapRoleList(engine::Array* list);
    // The players the map layer puts on the map: a new array of the list's
    // elements; none while the list is missing or empty.
    engine::Array* getCurrentPlayerList() const;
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
    // Asks "mapInfo" for the current map, with the fresh flag. Its description
    // becomes the hub's map: on a first entry it is announced by "EnterMapSuccess";
    // after a change the map layer is rebuilt and the game scene enters the map
    // (and an open world map closes when the change came from it); after an online
    // check only the map's contents and the follower are renewed. A refusal 8100,
    // 8101 or 8000 of it where the game scene stands shows its own message and the
    // player stays (a change's curtain lifts); on the loading scene, which has no
    // way out of its own, it returns to role selection with that message, as every
    // other refusal of it or of "enterMap" does with "M_ZQPUBLICCTRL_002".
    void doGetMapInfoRequest();
    void getMapInfoResult(engine::Object* reply);
    void getMapInfoFault(engine::Object* fault);

    // ---- map change
    // Asks "enterMap" for `mapId` with the cell to arrive on ((-1, -1) for the
    // map's own start), showing the loading message, or the world map's loading
    // dots when the change comes from the open world map. Nothing changes until the
    // server accepts: then the target becomes current, its players the hub's list,
    // the map's topics move and the game scene runs its change.
    void doChangeMapByMapID(const std::string& mapId, int x, int y, bool fromWorldMap);
    void doChangeEnterMapRequest();
    // A refusal keeps map, cell and players: 8100, 8101 and 8000 show their own
    // message, any other status "M_ZQPUBLICCTRL_001"; the map layer's one-action
    // flag and every wait end and auto-play is told.
    void changeEnterMapResult(engine::Object* reply);
    void changeEnterMapFault(engine::Object* fault);
    // Whether the current map asks for other music: the map's entry under "bgm" of
    // "data/GameConfig.plist" when it has one and it differs from the music that
    // plays (it then becomes ChangeBGMusic). The answer is kept as IsChangeMusic.
    bool doChangeBackgroundMusic();
    // Leaves for role selection after a failed role switch or map entry: auto-play
    // is told, the failure is logged with its title, text and code, and role
    // selection fades in with the message "M_ZQPUBLICCTRL_002".
    void onToSelectRoleView(const std::string& title, int code, const std::string& text);

    // ---- push topics (ZQPublicCtrlPushes.cpp)
    // The topics of the current map, "map.%s" and "notice.%d-%s" (the leading
    // actor's id and the map id of the map description, not its base map id):
    // subscribed once the map's description is there, unsubscribed (for the map
    // the description still names) when a change is accepted.
    void doAddMessageSubscribe();
    void doRemoveMessageSubscribe();
    // The player's own topics, "notice.%d" and "fight.%d", subscribed once the game
    // is entered and again after each online check; never unsubscribed.
    void doAddNoticeAndFightSubscribe();
    // The handlers of the four topics, each given the body of one message (a
    // JsonValue). A body that is not its topic's record is ignored.
    // A map push: the player list is kept (enter, leave, move of other players),
    // the timed event map hears of it ("DTS_Updata_MapRole"), the nearby lists
    // refresh, and the map layer applies it.
    void onMapMessageCallBack(engine::Object* body);
    // A new description of the current map's NPCs: their quest icons.
    void onNoticeMessageCallBack(engine::Object* body);
    // A notice about the player: each field present acts, in the record's order of
    // changes (NoticeVO::Change). Values pushed as "unchanged", or left out, change
    // nothing; an "additions" key that is no number is skipped with a log line.
    void onNoticeCallBack(engine::Object* body);
    // A monster group attacks: the battle opens, unless another member leads the
    // player's fight group ("M_GAMELAYER_010").
    void onFightCallBack(engine::Object* body);
    // The monster groups of the current map description: a group is added, or
    // replaces the entry of the same id; the first entry of the id is removed.
    void doAddMonsterToMapInfo(MapMonsterVO* group);
    void doRemoveMonsterByMapInfo(MapMonsterVO* group);

    // ---- task texts and the tips queue (ZQPublicCtrlTips.cpp)
    // A task's text for the player: the highlight tags "{$hl:...$}" become their
    // inner text between two spaces, and the tags "{$task_monsters$}" and
    // "{$task_articles$}" the task's targets, "name (done/required)" joined by
    // ", ": from the monster dictionary when it holds any, else from the article
    // dictionary. With `kind` 1 the values are the player's progress records,
    // otherwise arrays of the task's requirements (done 0, and the list begins
    // with ", "). All tags are replaced in one pass from left to right; what is
    // put in is never searched again.
    std::string doFormatTaskTarget(const std::string& text, engine::Dictionary* monsters,
                                   engine::Dictionary* articles, int kind);
    std::string doFormatTag_HL(const std::string& text);
    std::string doFormatTag_Monsters(const std::string& text, const std::string& targets);
    std::string doFormatTag_Articles(const std::string& text, const std::string& targets);
    // A tip text: kept for later while a battle view is open or a dig is under way,
    // otherwise shown at once as a green line of the screen messages.
    void doAddTipsInfoToArray(const std::string& text);
    // Starts showing the queue, unless a battle view is open.
    void scheduleShowTips();
    // Shows the next tip and, when there was one, arms itself again for 0.8 s
    // later: "LEVEL_UP", "COMPLETED" and "ACCEPT" as their picture tips, any other
    // text as a green line.
    void doShowTipsInfoByArray(float dt = 0);
    // Plays the picture tip of `kind` (1 level up, 2 task accepted, 3 task
    // completed, 4 battle won, 5 check-in) on the running scene under tag 7079 +
    // kind, replacing one shown before. Nothing for another kind or without a
    // running scene.
    void doShowTipsViewByType(int kind);
    // The kinds of picture tips shown so far, in order.
    const std::vector<int>& getShownTips() const { return shownTips_; }
    // Observes the leading actor's level-up ("NFN_LEADINGACTOR_LEVEL_UP"), which
    // queues the "LEVEL_UP" tip and starts the queue.
    void doAddTipsNotification();
    void doNotificationCall(engine::Object* object);
    static constexpr float kTipsInterval = 0.8f;
    static constexpr int kTipsViewBaseTag = 7079;
    static constexpr int kTipsViewZOrder = 100;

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

    // On return to the foreground: auto-play and the guide stop, the map's contents
    // go, the dialogs close; a meditating player leaves the role through the
    // settings screen's role change; otherwise, once a game is entered, "checkOnline"
    // asks whether the session still stands. An accepted check re-enters the map
    // freshly (its contents come back); a refused one, and a lost one while the game
    // scene stands, end the session.
    void doCheckOnline();
    void doCheckOnlineResult(engine::Object* reply);
    void doCheckOnlineFault(engine::Object* fault);
    // Ends the session: the map and the session state go, the first scene fades in.
    void unOnlineClear();

    // The tips queue (texts), empty at first.
    engine::Array* getTipsInfo() const { return tipsInfo_; }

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
    // Opens a battle of `kind` (1 a monster group, 2 a player) with the two ids, or
    // of the ready `report` (may be none), over the running scene: picking stops;
    // then, unless a battle layer is open, the guide is told, the map stops the
    // walk, counts as in battle and hides its figures, the music stops, screen
    // messages and dialogs close, the battle scene is added, and a world map that
    // closes for battles closes. Nothing without a running scene.
    void doStartBattleLayer(int kind, int pvpType, int targetId, BattleReportVO* report);
    // Closes the battle layer: the loading message goes, both battle flags clear, the
    // guide is told; when the layer is there the map leaves the battle and shows its
    // figures, the map's music plays again, the layer is removed, screen messages
    // open again and the next tip shows; then a map change asked for meanwhile is
    // made.
    void doRemoveBattleLayer();
    // The session ends (unOnlineClear, GameUtil's ways out): a battle layer still
    // open goes with the game scene without closing, so what the battle set ends
    // here, and nothing of it reaches the next session: both battle flags, the
    // guide's open battle view, a map change asked for meanwhile and the tips kept
    // for the battle's end.
    void doEndBattleWithSession();

    // ---- answers to the NPC dialog that come after it closed
    // The gift-code prompt and the instance alert of the dialog answer here, not
    // to the window, which has closed by then: nothing is written into a window
    // that is gone (ZQPublicCtrlDialog.cpp).
    // Opens the gift-code prompt, answered by doConversionActivation.
    void doShowActivationView();
    // Index 0 cancels; 1 sends the typed code ("pickCheckCodeAward") behind the
    // loading message. An empty code shows "L_ZQDIALOGVIEW_BIN_003" for 1.0 s, after
    // which the prompt opens again.
    void doConversionActivation(ce::CEAlertPrompt* prompt, int index);
    // A passing reply with its awards applies them and says so; 8028 and 9003 have
    // their own messages; any other refusal, and a passing reply without awards,
    // shows the generic failure. A lost request shows "S_ABORTED_CONNECTION".
    void onConversionActivationResult(engine::Object* reply);
    void onConversionActivationFault(engine::Object* fault);
    // The instance alert of auto-play's instance action: index 1 changes to the
    // map and cell of the transmission point the instance screen still holds.
    void doAction18Call(ce::CEAlertPrompt* prompt, int index);

    ~ZQPublicCtrl() override;

private:
    friend class LastingSingleton<ZQPublicCtrl>;
    void reopenActivationView(float dt);

    ZQPublicCtrl();

    // Shows the failure message and hands the start back to the login scene.
    void initGameFailed();
    // A refused entry or description. 8100, 8101 and 8000 show their own message
    // where the game scene stands; on the loading scene, and for any other status,
    // the player goes back to role selection under `title`.
    void mapEntryRefused(const char* title, int status);
    // onToSelectRoleView with the message role selection shows.
    void toSelectRoleView(const std::string& title, int code, const std::string& text, const std::string& shown);
    // A refused or lost map change: every wait it started ends.
    void mapChangeFailed();

    int tempstPtx_ = 0;
    int tempstPty_ = 0;
    bool isWorldChange_ = false;
    std::string tempCurrentMapId_;
    std::string msgChangeMapId_;
    std::string currentUserName_;
    std::string currentUserPawd_;
    std::string previousMapId_;
    std::string currentMapSrc_;
    std::string currentCitySrc_;
    engine::Array* tipsInfo_;  // retained
    int gotoType_ = -1;
    int effectLoopId_ = 0;
    int stPtx_ = 0;
    int stPty_ = 0;
    int loadingType_ = 0;
    bool isFresh_ = false;
    bool isChangeMusic_ = false;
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
    std::vector<int> shownTips_;

    // The notice's fields, one by one (ZQPublicCtrlPushes.cpp).
    void applyNotice(NoticeVO* notice);
};
