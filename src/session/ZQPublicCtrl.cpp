/*
 * Carries a player from the account's data to a map and back out again, as chains of requests
 * whose result handlers start the next step. A first entry, a map change and an online check share
 * the map-info reply; the fresh flag and the loading type, set before that request, tell its
 * handler which of the three it serves. A map change is held in temporary fields and becomes
 * current only when the server accepts it, so a refusal has nothing to undo. Failures end the
 * waiting displays and then either keep the player on the game scene or lead back to role
 * selection. The remembered login and the use counts of shared sprite sheets stand apart from
 * these chains.
 */
#include "session/ZQPublicCtrl.h"

#include <algorithm>

#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSPlayerVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSServerVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/ServiceVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/platform/Files.h"
#include "game/controller/ChatController.h"
#include "game/controller/ConfigController.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "platform/CryptoUtil.h"
#include "platform/GameLocalize.h"
#include "platform/PlatformUtil.h"
#include "scenes/login/HelloViewScene.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "scenes/login/ZQLoadingScene.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "scenes/map/WorldMap.h"
#include "services/GameService.h"
#include "services/MasterService.h"
#include "session/ZQAI.h"
#include "utils/ZQUtils.h"

namespace {

// The account session's source number for the game's own and guest accounts.
constexpr int kLoginSource = 1;
// A role on a server of this status or above cannot be entered directly.
constexpr int kClosedServerStatus = 2;
// Goto types from this value up open role selection even when the last role could be entered; -1,
// the start value, lies below it.
constexpr int kRolePlateGotoType = 1;
constexpr float kSceneFadeSeconds = 1.0f;
constexpr float kFailureSeconds = 1.5f;
constexpr const char* kGameConfig = "data/GameConfig.plist";

// The map entry's refusals that have their own text; none for the others.
const char* ownRefusalTextKey(int status) {
    // These statuses keep their own text because mapEntryRefused also uses a null answer here to
    // tell that the player cannot simply stay on the game scene.
    switch (status) {
        case 8100:
            return "M_ZQPUBLICCTRL_006";
        case 8101:
            return "M_ZQPUBLICCTRL_007";
        case 8000:
            return "M_ZQPUBLICCTRL_008";
        default:
            return nullptr;
    }
}

// Never null, so the result can go straight into LOC_TEXT: 8101 gives its own key, 500 the general
// one.
const char* refusalTextKey(int status) {
    const char* own = ownRefusalTextKey(status);
    return own ? own : "M_ZQPUBLICCTRL_001";
}

// A missing envelope counts as -1, which matches no status with its own text, so it ends in the
// general message.
int statusOf(GameServiceVO* envelope) { return envelope ? envelope->getStatus() : -1; }

// The key-store alias of the remembered password's key.
constexpr const char* kPasswordKeyAlias = "login";

// The key stays empty when the store yields none, and callers test for that. Only saving passes
// `create` as true: a key made while reading could not open a text sealed under an earlier one.
std::string passwordKey(bool create) {
    std::string key;
    engine::KeyStore::getKey(kPasswordKeyAlias, CryptoUtil::kAes256KeyLength, create, key);
    return key;
}

void replaceSceneWithFade(engine::Scene* scene) {
    if (!scene) return;
    engine::Director::getInstance()->replaceScene(engine::FadeTransition::create(kSceneFadeSeconds, scene));
}

// The first player of the account whose id is the last one played; none when no
// player has it (the list may hold placeholders for nulls).
MSPlayerVO* lastPlayer(MSGameUserInitDataVO* data) {
    engine::Array* players = data->getPlayers();
    if (!players) return nullptr;
    // Elements of another type fail the cast and are passed over, so a placeholder does not end
    // the search.
    for (engine::Object* element : *players) {
        MSPlayerVO* player = dynamic_cast<MSPlayerVO*>(element);
        if (player && player->getId() == data->getLastPlayerId()) return player;
    }
    return nullptr;
}

}  // namespace

// Both arrays exist from construction until the destructor releases them, so their getters need no
// null check, unlike those of the map info and the role list.
ZQPublicCtrl::ZQPublicCtrl() : tipsInfo_(new engine::Array()), publicSource_(new engine::Array()) {}

ZQPublicCtrl::~ZQPublicCtrl() {
    engine::safeRelease(mapInfo_);
    engine::safeRelease(mapRoleList_);
    engine::safeRelease(dialogNpcImage_);
    engine::safeRelease(publicSource_);
    engine::safeRelease(tipsInfo_);
}

void ZQPublicCtrl::setMapInfo(MapInfoVO* info) { engine::assignRetained(mapInfo_, info); }

void ZQPublicCtrl::setMapRoleList(engine::Array* list) { engine::assignRetained(mapRoleList_, list); }

engine::Array* ZQPublicCtrl::getCurrentPlayerList() const {
    if (!mapRoleList_ || mapRoleList_->count() == 0) return nullptr;
    // A copy of the list, not of its elements: the caller can walk it while the hub's own list
    // gains or loses players.
    return engine::Array::createWithArray(mapRoleList_);
}

void ZQPublicCtrl::setDialogNpcImage(engine::Dictionary* table) { engine::assignRetained(dialogNpcImage_, table); }

// ---- session start

void ZQPublicCtrl::doRequestInitGameData() {
    GameData* data = GameData::getInstance();
    MasterService* service = MasterService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQPublicCtrl::initGameResult),
                                SERVICE_FN(ZQPublicCtrl::initGameFault));
    service->initGameData(data->getLoginToken(), kLoginSource, data->getGameId(), data->getChannelSource(),
                          PlatformUtil::getMacAddress(), PlatformUtil::getDeviceType());
}

void ZQPublicCtrl::initGameResult(engine::Object* reply) {
    engine::NotificationCenter::getInstance()->postNotification("RemoveMessageView");
    ServiceVO* envelope = dynamic_cast<ServiceVO*>(reply);
    // A refused envelope, a reply of another type and a message that is no account data all end as
    // null here, so one test covers every failure.
    MSGameUserInitDataVO* account =
        envelope && envelope->getOK() ? dynamic_cast<MSGameUserInitDataVO*>(envelope->getMessage()) : nullptr;
    if (!account) {
        ServiceErrorVO* error = envelope ? envelope->getError() : nullptr;
        engine::log("[%d] - %s", error ? error->getErrorCode() : 0,
                    error ? error->getErrorMessage().c_str() : "no account data");
        initGameFailed();
        return;
    }

    GameData* data = GameData::getInstance();
    data->setGameUserData(account);
    MSPlayerVO* player = lastPlayer(account);
    // The last role becomes current even when its server is closed, so role selection opens with
    // it already set. Without such a role the current player and the server address stay as they
    // were.
    if (player) {
        data->setCurrentPlayer(player);
        data->setGameServerUrl(player->getServer() ? player->getServer()->getUrl() : std::string());
    }
    MSServerVO* server = player ? player->getServer() : nullptr;
    // With goto type -1 and server status 1 the loading scene opens. Status 2, goto type 9, or a
    // last role without a server each fall through to role selection.
    if (gotoType_ < kRolePlateGotoType && server && server->getStatus() < kClosedServerStatus) {
        data->setCurrentPlayer(player);
        replaceSceneWithFade(ZQLoadingScene::ZQscene(0, "Default"));
        return;
    }
    engine::Array* players = account->getPlayers();
    // The role plate's request is used up once an account with roles reaches role selection. An
    // account without roles keeps the type, for instance 9.
    if (players && players->count() > 0 && gotoType_ >= kRolePlateGotoType) gotoType_ = -1;
    replaceSceneWithFade(ZQCreateRoleScene::ZQscene(""));
}

void ZQPublicCtrl::initGameFault(engine::Object*) {
    engine::log("initGameFault");
    initGameFailed();
}

void ZQPublicCtrl::initGameFailed() {
    ce::showFailMsg(LOC_TEXT("M_ZQPUBLICCTRL_005"), kFailureSeconds);
    engine::NotificationCenter::getInstance()->postNotification("ResetMessageView");
}

// ---- the first entry into the map

void ZQPublicCtrl::doEnterMapRequest() {
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQPublicCtrl::enterMapResult), SERVICE_FN(ZQPublicCtrl::enterMapFault));
    service->enterMap(currentMapId_);
}

void ZQPublicCtrl::enterMapResult(engine::Object* reply) {
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    engine::Array* players = envelope ? dynamic_cast<engine::Array*>(envelope->getResultData()) : nullptr;
    // The array is tested as well as the status, because a passing reply without a player list
    // gives nothing to build the map from. It is then treated as a refusal under its own status.
    if (!GameUtil::getInstance()->checkStatus(envelope) || !players) {
        mapEntryRefused("EnterMap", statusOf(envelope));
        return;
    }
    setMapRoleList(players);
    engine::log("\n\n-----> RoleList : enterMap 设置角色列表\n");
    doGetMapInfoRequest();
}

void ZQPublicCtrl::enterMapFault(engine::Object*) {
    onToSelectRoleView("EnterFault", 0, LOC_TEXT("M_ZQPUBLICCTRL_001"));
}

void ZQPublicCtrl::doGetMapInfoRequest() {
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQPublicCtrl::getMapInfoResult),
                                SERVICE_FN(ZQPublicCtrl::getMapInfoFault));
    // The fresh flag goes out with the request and stays set until the reply, where it also picks
    // the branch.
    service->getMapInfoByMapId(currentMapId_, isFresh_);
}

void ZQPublicCtrl::getMapInfoResult(engine::Object* reply) {
    ce::removeMsg();
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    MapInfoVO* info = envelope ? dynamic_cast<MapInfoVO*>(envelope->getResultData()) : nullptr;
    if (!GameUtil::getInstance()->checkStatus(envelope) || !info) {
        mapEntryRefused("MapInfo", statusOf(envelope));
        return;
    }
    // Copied before setMapInfo, which releases the old description; the chat needs the old id
    // further down. It is empty on a first entry.
    const std::string previous = mapInfo_ ? mapInfo_->getBaseMapId() : std::string();
    setMapInfo(info);
    // Looks the music up by the current map id, not by the description just stored.
    doChangeBackgroundMusic();
    MultiLayerScene* scene = MultiLayerScene::instance();
    // The fresh flag outranks the loading type: a refresh takes the last branch whether the type
    // is 0 or 1. The type is not reset here, so after one map change later descriptions count as
    // changes until someone sets it to 0 again.
    if (!isFresh_ && loadingType_ == 0) {
        engine::NotificationCenter::getInstance()->postNotification("EnterMapSuccess");
    } else if (!isFresh_) {
        if (scene) {
            scene->getGameLayer()->doChangeMapNode();
            scene->onResetChangeView();
            scene->onChangeMapEnter();
        }
        if (isWorldChange_) {
            // The world map may have closed while the request was under way, so the flag alone is
            // not enough.
            if (WorldMap* world = WorldMap::instance()) world->doCloseWorldMap(true);
        }
    } else {
        // An online check's refresh: the map stays, its contents come back.
        isFresh_ = false;
        if (scene) {
            scene->getGameLayer()->doCreateMapItemByMapInfo();
            scene->getGameLayer()->doReLoadFollowPlayerByLeader();
        }
        if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) main->refreshView();
    }
    if (ChatController* chat = ViewManager::getInstance()->cachedChatController()) {
        chat->updateMapMessageListen(previous, info->getBaseMapId());
    }
    // Has to follow setMapInfo, since the topics are named after the stored description.
    doAddMessageSubscribe();
}

void ZQPublicCtrl::getMapInfoFault(engine::Object*) {
    ce::removeMsg();
    onToSelectRoleView("MapInfoFault", 0, LOC_TEXT("M_ZQPUBLICCTRL_002"));
}

void ZQPublicCtrl::mapEntryRefused(const char* title, int status) {
    const char* own = ownRefusalTextKey(status);
    MultiLayerScene* scene = MultiLayerScene::instance();
    // Both conditions are needed to stay. Status 8100 on the game scene shows its text and
    // returns; 8100 without that scene, or 500 with it, goes on to role selection.
    if (own && scene) {
        // The description of a map change or of an online check: the player stays
        // on the game scene. A change's curtain lifts (the world map, when the change
        // came from it, stays open with its towns).
        isFresh_ = false;
        mapChangeFailed();
        // The curtain tells a map change from an online check, which reaches this point without
        // one.
        if (scene->getChildByTag(MultiLayerScene::kCurtainTag)) {
            scene->onCloseLoadingView();
            if (WorldMap::instance()) scene->setWorldMapOpen(true);
        }
        ce::showFailMsg(LOC_TEXT(own), kFailureSeconds);
        return;
    }
    // The first entry waits on the loading scene, which has no way out of its own:
    // role selection, which shows the refusal's own text where it has one.
    const std::string text = LOC_TEXT(refusalTextKey(status));
    // The log gets the text of the status, while role selection may show another. For 8000 both
    // are the same; for 500 the log has "M_ZQPUBLICCTRL_001" and the screen "M_ZQPUBLICCTRL_002".
    toSelectRoleView(title, status, text, own ? text : LOC_TEXT("M_ZQPUBLICCTRL_002"));
}

// ---- map change

void ZQPublicCtrl::doChangeMapByMapID(const std::string& mapId, int x, int y, bool fromWorldMap) {
    WorldMap* world = WorldMap::instance();
    // Without an open world map the plain loading message stands in, even when the caller says the
    // change came from there. mapChangeFailed ends either display.
    if (fromWorldMap && world) {
        world->doShowLoading();
    } else {
        ce::showLoadingMsg("");
    }
    isWorldChange_ = fromWorldMap;
    // Cleared so that the description following this change is not taken for the refresh of an
    // earlier online check, which would leave the old map standing.
    isFresh_ = false;
    tempCurrentMapId_ = mapId;
    tempstPtx_ = x;
    tempstPty_ = y;
    doChangeEnterMapRequest();
}

void ZQPublicCtrl::doChangeEnterMapRequest() {
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQPublicCtrl::changeEnterMapResult),
                                SERVICE_FN(ZQPublicCtrl::changeEnterMapFault));
    service->enterMap(tempCurrentMapId_);
}

void ZQPublicCtrl::changeEnterMapResult(engine::Object* reply) {
    ce::removeMsg();
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    engine::Array* players = envelope ? dynamic_cast<engine::Array*>(envelope->getResultData()) : nullptr;
    if (!GameUtil::getInstance()->checkStatus(envelope) || !players) {
        // The player stays where he stands: map, cell and players are kept.
        mapChangeFailed();
        // Shown after mapChangeFailed, because that call removes the screen's messages.
        ce::showFailMsg(LOC_TEXT(refusalTextKey(statusOf(envelope))), kFailureSeconds);
        return;
    }
    MultiLayerScene* scene = MultiLayerScene::instance();
    if (scene) scene->doRemoveNotification();
    GameUtil::getInstance()->removeAllDialogView();
    // The accepted target becomes current here. The lines below depend on it: the music is looked
    // up by this id, and the next description is requested for it.
    currentMapId_ = tempCurrentMapId_;
    stPtx_ = tempstPtx_;
    stPty_ = tempstPty_;
    setMapRoleList(players);
    engine::log("\n\n-----> RoleList : enterMap 设置角色列表\n");
    doChangeBackgroundMusic();
    // The stored description is still that of the old map, which is what names the topics to
    // leave. Once the new description has arrived, the old topics could no longer be named.
    doRemoveMessageSubscribe();
    // Set before the scene starts its change, so that the coming description rebuilds the map
    // instead of posting "EnterMapSuccess".
    loadingType_ = 1;
    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) actor->setActorTreasuerMap(nullptr);
    // With the game scene present the description is not requested here; the scene's change runs
    // first. Without it nothing else would continue the chain, so the request goes out directly.
    if (scene) {
        scene->onChangeMapClear();
    } else {
        engine::warn("ZQPublicCtrl: a map change without the game scene; the map's description is asked for at once");
        doGetMapInfoRequest();
    }
}

void ZQPublicCtrl::changeEnterMapFault(engine::Object*) {
    mapChangeFailed();
    GameUtil::getInstance()->alertViewForNetworkError(LOC_TEXT("M_ZQPUBLICCTRL_001").c_str());
}

// Shared by refused and lost requests, and by refused descriptions on the game scene. Scene and
// world map are each looked up anew, since either may be absent.
void ZQPublicCtrl::mapChangeFailed() {
    ce::removeMsg();
    if (MultiLayerScene* scene = MultiLayerScene::instance()) scene->getGameLayer()->setCheckLink(false);
    if (WorldMap* world = WorldMap::instance()) world->doStopLoading();
    ZQAI::getAI()->aiCallBack_EnterMapFault();
}

bool ZQPublicCtrl::doChangeBackgroundMusic() {
    isChangeMusic_ = false;
    engine::Files* files = engine::Files::getInstance();
    engine::Dictionary* config =
        files->isFileExist(files->fullPath(kGameConfig)) ? files->readDictionary(kGameConfig) : nullptr;
    engine::Dictionary* music = config ? dynamic_cast<engine::Dictionary*>(config->objectForKey("bgm")) : nullptr;
    const engine::String* name = music ? dynamic_cast<const engine::String*>(music->objectForKey(currentMapId_)) : nullptr;
    // When "a" plays and the map's entry is "b", the flag is set and "b" is kept as the wanted
    // music. If the entry is "a", empty or missing, or the file is absent, the flag is false and
    // the wanted name keeps its older value, so read the flag before the name.
    if (name && !name->str().empty() && name->str() != currentBgMusic_) {
        isChangeMusic_ = true;
        changeBgMusic_ = name->str();
    }
    return isChangeMusic_;
}

void ZQPublicCtrl::onToSelectRoleView(const std::string& title, int code, const std::string& text) {
    toSelectRoleView(title, code, text, LOC_TEXT("M_ZQPUBLICCTRL_002"));
}

// `text` only reaches the log; `shown` is what the player reads on role selection. Auto-play is
// told before the scene is replaced.
void ZQPublicCtrl::toSelectRoleView(const std::string& title, int code, const std::string& text,
                                    const std::string& shown) {
    ZQAI::getAI()->aiCallBack_EnterMapFault();
    engine::log("\n\n========= %s =========\n %s Code: %d\n======================\n", title.c_str(), text.c_str(),
                code);
    replaceSceneWithFade(ZQCreateRoleScene::ZQscene(shown));
}

// ---- the remembered login

void ZQPublicCtrl::doSaveLoginInfo(const std::string& name, const std::string& password, bool guest) {
    std::string protectedForm;
    const std::string key = passwordKey(true);
    CryptoUtil::Bytes sealed;
    // The key is tested first, so encryption is not tried without one. On either failure the
    // protected form stays empty and is still stored below, which replaces a password remembered
    // earlier; name and account type are saved regardless.
    if (!key.empty() &&
        CryptoUtil::encryptAES256(password.data(), password.size(), key.data(), key.size(), sealed)) {
        protectedForm = CryptoUtil::encodeBase64(sealed.data(), sealed.size());
        // One line: the settings store keeps the text as it stands.
        protectedForm.erase(std::remove(protectedForm.begin(), protectedForm.end(), '\n'), protectedForm.end());
    } else {
        engine::warn("ZQPublicCtrl: the password cannot be protected; it is not remembered");
    }
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setStringForKey("DefaultUserName", name);
    settings->setStringForKey("DefaultUserPassword", protectedForm);
    settings->setBoolForKey("DefaultUserType", guest);
    settings->flush();
}

// Reverses doSaveLoginInfo: Base64 first, then decryption under the same stored key. Each failure
// gives the same empty text, so a caller cannot tell an unreadable password from one that was
// never saved.
std::string ZQPublicCtrl::decryptPassword(const std::string& stored) const {
    if (stored.empty()) return std::string();
    const std::string key = passwordKey(false);
    if (key.empty()) return std::string();
    const CryptoUtil::Bytes sealed = CryptoUtil::decodeBase64(stored);
    CryptoUtil::Bytes plain;
    if (!CryptoUtil::decryptAES256(sealed.data(), sealed.size(), key.data(), key.size(), plain)) return std::string();
    return std::string(plain.begin(), plain.end());
}

// ---- online check

void ZQPublicCtrl::doCheckOnline() {
    ZQAI* ai = ZQAI::getAI();
    // Auto-play and the mask stop before the map's contents and the dialogs they may point at are
    // taken away.
    ai->ai_Exit();
    ai->mask_HidenMask();
    if (MultiLayerScene* scene = MultiLayerScene::instance()) {
        scene->getGameLayer()->doReLoadMapInfo();
        scene->doShowDigTreasuer(false);
    }
    GameUtil::getInstance()->removeAllDialogView();
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    // Without a leading actor no game has been entered, so there is no session to ask about and no
    // loading message to leave behind.
    if (!actor) return;
    if (actor->getMeditation()) {
        if (ConfigController* config = ViewManager::getInstance()->getConfigController()) config->changeRole();
        return;
    }
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQPublicCtrl::doCheckOnlineResult),
                                SERVICE_FN(ZQPublicCtrl::doCheckOnlineFault));
    service->checkOnline();
}

void ZQPublicCtrl::doCheckOnlineResult(engine::Object* reply) {
    if (!GameUtil::getInstance()->checkStatus(dynamic_cast<GameServiceVO*>(reply))) {
        unOnlineClear();
        return;
    }
    doAddNoticeAndFightSubscribe();
    // Set before the entry request because enterMapResult goes straight on to the description,
    // which must come back as a refresh. The current map id is unchanged, so the same map is
    // entered again.
    isFresh_ = true;
    doEnterMapRequest();
    MultiLayerScene* scene = MultiLayerScene::instance();
    // An open dialog keeps the guide from being told of the map load.
    if (scene && !scene->ai_doGetDialogView()) ZQAI::getAI()->maskCall_GameMapLoad();
}

void ZQPublicCtrl::doCheckOnlineFault(engine::Object*) {
    ce::removeMsg();
    // A lost check ends the session only where the game scene stands; elsewhere just the loading
    // message goes. A refused check ends it in both cases.
    if (MultiLayerScene::instance()) unOnlineClear();
}

void ZQPublicCtrl::unOnlineClear() {
    doEndBattleWithSession();
    // With the description gone, the next entry reports an empty previous map to the chat instead
    // of one from the ended session.
    setMapInfo(nullptr);
    GameData::getInstance()->clearData();
    replaceSceneWithFade(HelloViewScene::scene());
}

// ---- sheet use counts

void ZQPublicCtrl::addPvrCount(const std::string& name) {
    // A new name starts at 0 through the map's own insertion, and the reference lets the count be
    // raised in place. Two adds load the sheet once; the first remove leaves 1 and keeps it, the
    // second reaches 0 and unloads it.
    int& count = pvrCounts_[name];
    ++count;
    if (count <= 1) ZQUtils::addSpriteFramesByPlist(name);
}

void ZQPublicCtrl::removePvrCount(const std::string& name) {
    auto found = pvrCounts_.find(name);
    if (found == pvrCounts_.end()) return;
    // The entry stays in the table at 0 rather than being erased. A further remove would give -1,
    // so it is set back to 0; otherwise the next add would only reach 0 and the one after it would
    // load the sheet a second time.
    if (--found->second <= 0) {
        found->second = 0;
        ZQUtils::removeSpriteFramesByPlist(name, false);
    }
}

void ZQPublicCtrl::clearPvrCount() {
    for (const auto& entry : pvrCounts_) {
        // Names whose count is 0 have been unloaded already and are skipped.
        if (entry.second > 0) ZQUtils::removeSpriteFramesByPlist(entry.first, false);
    }
    pvrCounts_.clear();
}
