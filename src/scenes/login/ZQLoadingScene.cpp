/*
 * Carries the chosen role from the loading picture to the game scene as a chain of callbacks: a
 * method starts a package check or a request and returns, and a notification or a service reply
 * calls the next one. GameData holds the player, the account and the server address, and
 * ZQPublicCtrl holds the target map and cell, so a step must store its results before it starts
 * the next. stage_ names the package check that is open and is 0 between checks. A switch or
 * initial call that fails leaves the chain through ZQPublicCtrl::onToSelectRoleView.
 */
#include "scenes/login/ZQLoadingScene.h"

#include "Models/model/ActorPosition.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSPlayerVO.h"
#include "Models/model/MSServerVO.h"
#include "Models/model/ServiceVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/MainUIController.h"
#include "game/controller/MeditationController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/login/CheckUpdataView.h"
#include "scenes/login/RolePages.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "services/MasterService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using engine::Point;

namespace {

constexpr const char* kTips = "data/tip.plist";
constexpr const char* kPrison = "ZQ_Prison";
constexpr const char* kDefaultTown = "chaoge";
// Must name the same notifications that onEnterTransitionDidFinish observes, since onExit removes
// observers by this list; a name added only there would leave its observer behind when the scene
// goes.
constexpr const char* kObserved[] = {"RemoveFromParent", "EnterMapSuccess", "EndMeditation"};
constexpr int kOverlayZ = 10;
constexpr float kTipBelowCentre = 106;
constexpr float kDoubleCallSeconds = 3.0f;

// A random tip of "data/tip.plist"; "" when it holds none.
std::string randomTip() {
    engine::Files* files = engine::Files::getInstance();
    // A missing file and a file without strings end alike, with tips left empty. Entries of
    // another type are skipped before the pick, so the index runs over usable tips only.
    engine::Array* list = files->isFileExist(files->fullPath(kTips)) ? files->readArray(kTips) : nullptr;
    std::vector<std::string> tips;
    if (list) {
        for (engine::Object* element : *list) {
            if (auto* text = dynamic_cast<engine::String*>(element)) tips.push_back(text->str());
        }
    }
    size_t pick = 0;
    if (!engine::Random::pickIndex(tips.size(), pick)) {
        engine::log("ZQLoadingScene: \"%s\" holds no tip", kTips);
        return std::string();
    }
    return tips[pick];
}

// Profession 0 stands for a player without a property dictionary. The player itself must not be
// null.
int professionOf(MSPlayerVO* player) {
    engine::Dictionary* property = player->getProperty();
    return property ? property->valueForKey("profession")->intValue() : 0;
}

// The player of that id in the account's list; none when it is not listed.
MSPlayerVO* listedPlayer(MSGameUserInitDataVO* account, int id) {
    // Accepts a null account, which lets switchToPlayerResult pass on a refused reply without a
    // test of its own. Entries that are no players are passed over, and the first match wins.
    engine::Array* players = account ? account->getPlayers() : nullptr;
    if (!players) return nullptr;
    for (engine::Object* element : *players) {
        MSPlayerVO* player = dynamic_cast<MSPlayerVO*>(element);
        if (player && player->getId() == id) return player;
    }
    return nullptr;
}

// Only stores the target in the hub; the caller still has to send doEnterMapRequest, directly or
// through doCheckUpdata. A cell of -1, -1 means that no cell is chosen.
void enterMap(const std::string& map, int x, int y) {
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    hub->setCurrentMapID(map);
    hub->setStPtx(x);
    hub->setStPty(y);
}

}  // namespace

ZQLoadingScene* ZQLoadingScene::ZQscene(int type, const std::string& map) {
    ZQLoadingScene* scene = new ZQLoadingScene();
    return engine::autoreleased(scene, scene->ZQinit(type, map));
}

// Only builds what is shown and resets the state. No request starts here; the chain begins in
// onEnterTransitionDidFinish. The picture and the tip are both optional, and lacking either does
// not fail the scene.
bool ZQLoadingScene::ZQinit(int type, const std::string& map) {
    if (!Scene::init()) return false;
    initCallSent_ = false;
    stage_ = 0;
    loadingType_ = type;
    loadingMap_ = map;
    ZQPublicCtrl::getInstance()->setLoadingType(type);

    engine::Files* files = engine::Files::getInstance();
    if (files->isFileExist(files->fullPath("load0.png"))) {
        role_pages::place(this, engine::Sprite::create("load0.png"), VisibleRect::center());
    } else {
        engine::warn("ZQLoadingScene: no picture \"load0.png\"");
    }
    const std::string tip = randomTip();
    if (!tip.empty()) {
        tipLabel_ = GameUtil::createBoldLabelTTF(tip, 11, role_pages::kBoldFont);
        role_pages::place(this, tipLabel_, VisibleRect::center() - Point(0, kTipBelowCentre));
    }
    return true;
}

// The observers go in before the check because doCheckUpdata does not always wait: with no package
// listed for loadingMap_ it runs straight on into the session steps.
void ZQLoadingScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, OBSERVER_FN(ZQLoadingScene::onCheckUpdataCallBack), "RemoveFromParent");
    centre->addObserver(this, OBSERVER_FN(ZQLoadingScene::onEnterMapSuccess), "EnterMapSuccess");
    centre->addObserver(this, OBSERVER_FN(ZQLoadingScene::doEndMeditation), "EndMeditation");
    doCheckUpdata(kStageBeforeSession, loadingMap_);
}

void ZQLoadingScene::onExit() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    for (const char* name : kObserved) centre->removeObserver(this, name);
    // Replies that come after the scene went call nobody.
    BaseService::removeListenerEverywhere(this);
    Scene::onExit();
}

// ---- package checks

void ZQLoadingScene::doCheckUpdata(int stage, const std::string& map) {
    // The hub's dictionary maps a map id to the name of its package. A missing dictionary, a
    // missing entry and an empty name all count as nothing to fetch.
    engine::Dictionary* downloads = ZQPublicCtrl::getInstance()->getDialogNpcImage();
    const engine::String* package =
        downloads ? dynamic_cast<const engine::String*>(downloads->objectForKey(map)) : nullptr;
    // Set before either way on, since afterPackageCheck and onCheckUpdataCallBack both read it to
    // tell which check has ended.
    stage_ = stage;
    if (!package || package->str().empty()) {
        afterPackageCheck();
        return;
    }
    engine::Array* list = engine::Array::create();
    list->addObject(engine::String::create(package->str()));
    // With an overlay the chain rests until "RemoveFromParent" arrives. Without one it goes on at
    // once, so a failed overlay does not leave the player on the loading picture.
    if (CheckUpdataView* overlay = CheckUpdataView::createWithMsg(list, "bg_rect_002_9scale.png", "hud_loading.png",
                                                                  false, 0.0f)) {
        addChild(overlay, kOverlayZ);
    } else {
        engine::warn("ZQLoadingScene: no update overlay for \"%s\"", package->getCString());
        afterPackageCheck();
    }
}

// Answers "RemoveFromParent". While no check is open stage_ is 0, and the notice is ignored.
void ZQLoadingScene::onCheckUpdataCallBack(engine::Object*) {
    // Only the overlay of this scene's own check moves the road on.
    if (stage_ == kStageBeforeSession || stage_ == kStageBeforeMap) afterPackageCheck();
}

void ZQLoadingScene::afterPackageCheck() {
    // The stage is copied and cleared before the next step, because that step may lead to the
    // second check; clearing it afterwards could wipe the 90 set on the way and leave the
    // overlay's notice unanswered.
    const int stage = stage_;
    stage_ = 0;
    if (stage == kStageBeforeSession) {
        doStartLoadingMap();
    } else {
        ZQPublicCtrl::getInstance()->doEnterMapRequest();
    }
}

// ---- the session

void ZQLoadingScene::doStartLoadingMap() {
    // Picks one of three ways. With no current player it returns to role selection; with current
    // player 7 and last player 5 it switches the session first; with 7 and 7 it goes directly to
    // the initial call. A missing account counts as a different player.
    ZQPublicCtrl::getInstance()->setIsFresh(false);
    MSPlayerVO* player = GameData::getInstance()->getCurrentPlayer();
    MSGameUserInitDataVO* account = GameData::getInstance()->getGameUserData();
    if (!player) {
        ZQPublicCtrl::getInstance()->onToSelectRoleView("Switch", 0, LOC_TEXT("M_ZQLOADINGSCENE_001"));
        return;
    }
    if (!account || player->getId() != account->getLastPlayerId()) {
        doSwitchToPlayer();
    } else {
        doInitCall();
    }
}

void ZQLoadingScene::doSwitchToPlayer() {
    // Needs a current player, which doStartLoadingMap has checked. The listener is added before
    // the request so that the reply finds it.
    MSPlayerVO* player = GameData::getInstance()->getCurrentPlayer();
    GameData* data = GameData::getInstance();
    MasterService* service = MasterService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQLoadingScene::switchToPlayerResult),
                                SERVICE_FN(ZQLoadingScene::httpRequestCallFault));
    service->switchPlayer(player->getId(), role_pages::sessionId(), data->getLoginToken(), 1, data->getGameId(),
                          professionOf(player));
}

void ZQLoadingScene::switchToPlayerResult(engine::Object* reply) {
    ServiceVO* envelope = dynamic_cast<ServiceVO*>(reply);
    GameData* data = GameData::getInstance();
    MSPlayerVO* current = data->getCurrentPlayer();
    // Each lookup yields null when the one before it did, so the single test of server below
    // covers a refused reply, a wrong type, an unlisted player and a player without a server.
    MSGameUserInitDataVO* account =
        envelope && envelope->getOK() ? dynamic_cast<MSGameUserInitDataVO*>(envelope->getMessage()) : nullptr;
    MSPlayerVO* listed = current ? listedPlayer(account, current->getId()) : nullptr;
    MSServerVO* server = listed ? listed->getServer() : nullptr;
    if (!server) {
        // A session that does not list the chosen player with its server is no
        // switch to it: nothing of it is kept.
        if (account) engine::warn("ZQLoadingScene: the switch reply does not list the player with its server");
        ZQPublicCtrl::getInstance()->onToSelectRoleView("Switch", role_pages::errorCode(reply),
                                                        LOC_TEXT("M_ZQLOADINGSCENE_001"));
        return;
    }
    // The account and the server address are stored before doInitCall, which opens the session on
    // the game server this reply names.
    data->setGameUserData(account);
    data->setGameServerUrl(server->getUrl());
    doInitCall();
}

void ZQLoadingScene::doInitCall() {
    // Lets one initial call through per scene. The flag is set before the request goes out and
    // only ZQinit clears it, so a second call shows a message and sends nothing.
    if (initCallSent_) {
        engine::log("doInitCall double");
        ce::showInfoMsg("doInitCall double", kDoubleCallSeconds);
        return;
    }
    initCallSent_ = true;
    MSPlayerVO* player = GameData::getInstance()->getCurrentPlayer();
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQLoadingScene::initCallResult),
                                SERVICE_FN(ZQLoadingScene::httpRequestCallFault));
    service->initialCallByActorId(player ? player->getId() : 0, role_pages::sessionId());
}

void ZQLoadingScene::initCallResult(engine::Object* reply) {
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    const bool accepted = GameUtil::getInstance()->checkStatus(envelope);
    InitialBean* bean = accepted ? dynamic_cast<InitialBean*>(envelope->getResultData()) : nullptr;
    if (!bean || !bean->getActor()) {
        // Without the player's own character there is no game to enter.
        if (accepted) engine::warn("ZQLoadingScene: the initial call sent no leading actor");
        // The reply's status goes along to role selection, or 0 when the reply is not a
        // GameServiceVO at all.
        ZQPublicCtrl::getInstance()->onToSelectRoleView("GS InitialCall", envelope ? envelope->getStatus() : 0,
                                                        LOC_TEXT("M_ZQLOADINGSCENE_003"));
        return;
    }
    // All of the initial data is stored before "NFN_GAME_ENTERED" is posted, so its observers find
    // GameData filled. The tasks are handed over only when a main controller exists.
    GameData* data = GameData::getInstance();
    data->setInitialBean(bean);
    data->updateLeadingActor(bean->getActor());
    ZQAI::getAI()->setAperiodicityEvent(bean->getAperiodicityEvent());
    data->setFightGroup(bean->getFightGroup());
    if (MainUIController* main = ViewManager::getInstance()->getMainUIController()) {
        main->setMyTask(bean->getMyTask());
        main->setTask(bean->getTask());
    }
    ZQPublicCtrl::getInstance()->doAddNoticeAndFightSubscribe();
    engine::NotificationCenter::getInstance()->postNotification("NFN_GAME_ENTERED");

    // Stays null both when the actor does not meditate and when no controller is to be had. Either
    // way the map is chosen at once; otherwise the chain pauses on the meditation page until
    // doEndMeditation.
    MeditationController* meditation = nullptr;
    if (data->getLeadingActor()->getMeditation()) meditation = ViewManager::getInstance()->getMeditationController();
    if (meditation) {
        TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarMeditation),
                                        meditation->getView());
    } else {
        onStartEnterMapProcess();
    }
    ZQPublicCtrl::getInstance()->doAddTipsNotification();
}

// Shared by the switch and the initial call, so role selection gets the same code 0 and text for a
// fault in either.
void ZQLoadingScene::httpRequestCallFault(engine::Object*) {
    ZQPublicCtrl::getInstance()->onToSelectRoleView("LoadingFault", 0, LOC_TEXT("M_ZQLOADINGSCENE_002"));
}

void ZQLoadingScene::doEndMeditation(engine::Object*) { onStartEnterMapProcess(); }

// ---- the map

void ZQLoadingScene::onStartEnterMapProcess() {
    // The order of the tests is the rule: a penalty beats a stored position, and the default town
    // takes what is left, including a missing actor. Only the stored map goes through a package
    // check; the prison and the town are requested directly.
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    FigureAddition* addition = actor ? actor->getAddition() : nullptr;
    ActorPosition* position = actor ? actor->getPosition() : nullptr;
    if (addition && addition->getPenalty()) {
        enterMap(kPrison, -1, -1);
        ZQPublicCtrl::getInstance()->doEnterMapRequest();
    } else if (position && !position->getBaseMapId().empty()) {
        // One coordinate of at least 1 is enough to keep both: (0, 5) stays (0, 5), while (0, 0)
        // becomes (-1, -1).
        const bool cell = position->getX() >= 1 || position->getY() >= 1;
        // The target must be in the hub before the check, which sends the enter request
        // immediately when the map has no package.
        enterMap(position->getBaseMapId(), cell ? position->getX() : -1, cell ? position->getY() : -1);
        doCheckUpdata(kStageBeforeMap, position->getBaseMapId());
    } else {
        enterMap(kDefaultTown, -1, -1);
        ZQPublicCtrl::getInstance()->doEnterMapRequest();
    }
}

void ZQLoadingScene::onEnterMapSuccess(engine::Object*) {
    unscheduleUpdate();
    if (ZQPublicCtrl::getInstance()->getIsChangeMusic()) {
        ZQUtils::doSetBackgroundMusicValue(0);
        ZQUtils::doStopBackgroundMusic(false);
    }
    MSPlayerVO* player = GameData::getInstance()->getCurrentPlayer();
    MSServerVO* server = player ? player->getServer() : nullptr;
    // A missing player or server gives an empty name, so the log line and both settings are still
    // written.
    const std::string name = player ? player->getName() : std::string();
    const std::string serverName = server ? server->getName() : std::string();
    engine::log("ZQLoadingScene: entering the game as %s (%d) on %s", name.c_str(), player ? player->getId() : 0,
                serverName.c_str());
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setStringForKey("DefaultRoleType", name);
    settings->setStringForKey("DefaultRoleServer", serverName);
    // Written out before the fade, so the remembered role does not depend on what happens in the
    // game scene.
    settings->flush();
    role_pages::fadeTo(MultiLayerScene::scene());
}
