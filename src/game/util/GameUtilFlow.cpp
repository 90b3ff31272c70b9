// The game flow of GameUtil: entering the game and its first map, the one-second
// game timer, the version check and the two ways out of the game.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Models/model/EffectState.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/FigureState.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Realm.h"
#include "Models/model/ServiceVO.h"
#include "Models/model/Version.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "game/controller/ChallengeController.h"
#include "game/controller/ChallengeDetailController.h"
#include "game/controller/CultivationController.h"
#include "game/controller/DailyTaskController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/MallController.h"
#include "game/controller/MeditationController.h"
#include "game/controller/MercenaryInnController.h"
#include "game/controller/OnlineEventController.h"
#include "game/controller/RealmUpgradeController.h"
#include "game/controller/RoleExtInfoController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/TMView.h"
#include "libs/libhttp/MyHttpClient.h"
#include "platform/GameLocalize.h"
#include "platform/PlatformUtil.h"
#include "scenes/login/HelloViewScene.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "services/MasterService.h"
#include "services/MessageManager.h"
#include "services/MessageService.h"
#include "services/MessageUtil.h"
#include "services/SimpleService.h"
#include "services/UserService.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

namespace {

const char* const kTag = "GameUtil";

// Every count-down loses this much per tick of the timer, whatever time passed.
constexpr long long kTickMs = 1000;
// Belongs with kTickMs: the scheduler calls once per second and each call takes 1000 ms off.
// Changing one alone would make the count-downs run faster or slower than the clock.
constexpr float kTimerInterval = 1.0f;
// A state that lasts until it is taken away, not for a time.
constexpr int kUntilRemoved = 4;
constexpr float kNoticeDelay = 0.6f;
constexpr float kLeaveFade = 1.0f;

// value - 1000, not below 0, for a value above 0.
long long tickedDown(long long value) { return value > 0 ? std::max(value - kTickMs, 0LL) : value; }

// The three dotted parts of a version text; missing or unreadable parts are 0.
std::vector<long> versionParts(const std::string& text) {
    // Starting from three zeros makes short texts comparable: "2.10" becomes 2, 10, 0. A fourth
    // part is ignored, and a part such as "3b" reads as 3, since strtol stops at the first
    // character that is no digit.
    std::vector<long> parts(3, 0);
    size_t start = 0;
    for (long& part : parts) {
        // substr throws for a start beyond the end, but accepts one equal to it. That happens
        // after a closing dot: "1." leaves an empty second piece, which reads as 0.
        if (start > text.size()) break;
        const size_t dot = text.find('.', start);
        const std::string piece = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        char* end = nullptr;
        const long value = std::strtol(piece.c_str(), &end, 10);
        part = (end != piece.c_str()) ? value : 0;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

void fadeTo(engine::Scene* scene) {
    // Without a scene the running one stays, as replaceScene is not called.
    if (scene) engine::Director::getInstance()->replaceScene(engine::FadeTransition::create(kLeaveFade, scene));
}

// What both ways out share before the scene changes.
void leaveGame(GameUtil* util) {
    // The battle is ended and the dialogs are taken down while the session's data is still in
    // place; clearData comes after both. The callers change the scene only once all of this is
    // done.
    ZQPublicCtrl::getInstance()->doEndBattleWithSession();
    util->removeAllDialogView();
    GameData::getInstance()->clearData();
    MessageManager::getInstance()->removeAllTopic();
}

}  // namespace

// Registers for the two notifications that drive the rest: enterGame starts the session's
// services, and enterMap does the work of the first map. Nothing else here calls those two
// methods.
void GameUtil::initGame() {
    configInit();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, OBSERVER_FN(GameUtil::enterGame), "NFN_GAME_ENTERED");
    center->addObserver(this, OBSERVER_FN(GameUtil::enterMap), "NFN_MAP_SCENE_ENTERED");
}

void GameUtil::configInit() {
    engine::Settings* settings = engine::Settings::getInstance();
    GameData* data = GameData::getInstance();
    // A device with no stored choice starts with music and sound effects on, because the default
    // of both reads is true.
    data->setBackgroundMusicFlag(settings->getBoolForKey("BackgroundMusic", true));
    data->setSoundEffectFlag(settings->getBoolForKey("SoundEffect", true));
}

// ---- entering the game and its first map

void GameUtil::enterGame(engine::Object*) {
    // The timer may start before the actor is there, since timerHandler does nothing until
    // GameData holds a leading actor.
    startTimer();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, OBSERVER_FN(GameUtil::realmUpgradedNotification), "NFN_REALM_UPGRADED");
    center->addObserver(this, OBSERVER_FN(GameUtil::leadingActorLevelUpNotification), "NFN_LEADINGACTOR_LEVEL_UP");
    MessageUtil::getInstance()->listenMyMessage();
    PlatformUtil::registerGameLocalNotification(GameData::getInstance()->getLocalNotifications());
}

void GameUtil::enterMap(engine::Object*) {
    GameData* data = GameData::getInstance();
    // The flag makes this a one-time job: later map scenes send the same notification and end
    // here. It is set on the last line, after the whole set-up has run.
    if (data->getMapEntered()) return;
    const LeadingActorVO* actor = data->getLeadingActor();
    if (actor) LeadingActorUtil::updateFitness(actor->getFitness());
    if (MainUIController* main = ViewManager::getInstance()->getMainUIController()) {
        const InitialBean* bean = data->getInitialBean();
        // Without initial data the button state is still refreshed, with null in place of the
        // suggestions.
        main->refreshSuggestionButtonState(bean ? bean->getSuggestions() : nullptr);
        main->checkEventNoticeStatus();
    }
    // The notice is planned only for an actor whose novice value is below 1. It opens after 0.6
    // seconds, through delayOpenNoticeView, and not while this notification is being handled.
    if (actor && actor->getNovice() < 1) {
        engine::Director::getInstance()->getScheduler()->scheduleSelector(
            SCHEDULE_FN(GameUtil::delayOpenNoticeView), this, 0, 0, kNoticeDelay, false);
    }
    data->setMapEntered(true);
}

void GameUtil::delayOpenNoticeView(float) {
    // Unscheduled before any of the early returns, so that no path leaves the selector registered.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(SCHEDULE_FN(GameUtil::delayOpenNoticeView),
                                                                        this);
    const InitialBean* bean = GameData::getInstance()->getInitialBean();
    if (!bean || bean->getAperiodicityEvent() == 0) return;
    ViewManager* screens = ViewManager::getInstance();
    OnlineEventController* events = screens->getOnlineEventController();
    if (!events) return;
    TMView::getInstance()->showView(screens->createTabbar(kTabbarNotice), events->getView());
}

// The notification's object must be the Realm that was reached; anything else is ignored. The
// realm is given to the controller before its view is shown, and the sound plays only when the
// dialog does.
void GameUtil::realmUpgradedNotification(engine::Object* object) {
    auto* realm = dynamic_cast<Realm*>(object);
    if (!realm) return;
    RealmUpgradeController* upgrade = ViewManager::getInstance()->getRealmUpgradeController();
    if (!upgrade) return;
    upgrade->setRealm(realm);
    showDialog(upgrade->getView(), true);
    ZQUtils::doPlayEffectMusic("levelup");
}

void GameUtil::leadingActorLevelUpNotification(engine::Object*) {
    if (MainUIController* main = ViewManager::getInstance()->getMainUIController()) main->refreshView();
}

// ---- the one-second timer

void GameUtil::startTimer() {
    engine::Director::getInstance()->getScheduler()->scheduleSelector(SCHEDULE_FN(GameUtil::timerHandler), this,
                                                                      kTimerInterval, false);
}

void GameUtil::stopTimer() {
    // Has to name the same selector and target as startTimer, because the scheduler finds the
    // entry by that pair.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(SCHEDULE_FN(GameUtil::timerHandler), this);
}

// One tick of the session. Data is counted down before the screen that goes with it is told, so a
// screen sees the values of this second. Without a leading actor nothing is ticked, not even the
// notice and the reward times further down.
void GameUtil::timerHandler(float) {
    GameData* data = GameData::getInstance();
    LeadingActorVO* actor = data->getLeadingActor();
    if (!actor) return;
    // Screens are ticked only when they are made: a tick builds none.
    const ViewManager* screens = ViewManager::getInstance();

    if (ActorCultivationVO* cultivation = actor->getCultivation()) {
        // Not held at 0, unlike tickedDown: 2500 goes to 1500, 500 and -500 and then stays,
        // because only values above 0 are lowered. The end shows as 0 or less, not as exactly 0.
        if (cultivation->getCooldown() > 0) cultivation->setCooldown(cultivation->getCooldown() - kTickMs);
    }
    if (CultivationController* screen = screens->cachedCultivationController()) screen->timerHandler();

    for (engine::Object* entry : engine::each<engine::Object>(actor->getStates())) {
        auto* state = dynamic_cast<FigureState*>(entry);
        // A foreign entry ends the walk, so states behind it are not counted down in this tick. A
        // state without an effect is merely passed over.
        if (!state) break;
        EffectState* effect = state->getState();
        // Effects that last until removed keep their remaining time untouched. The others stop at
        // the first value of 0 or less, which may be negative, as with the cooldown above.
        if (effect && effect->getDurationType() != kUntilRemoved && effect->getRemain() > 0) {
            effect->setRemain(effect->getRemain() - static_cast<int>(kTickMs));
        }
    }
    if (RoleExtInfoController* screen = screens->cachedRoleExtInfoController()) screen->timerHandler();
    if (DailyTaskController* screen = screens->cachedDailyTaskController()) screen->timerHandler();
    if (MallController* screen = screens->cachedMallController()) screen->doUpdateTime();
    if (MeditationController* screen = screens->cachedMeditationController()) screen->doUpdateTime();
    if (MultiLayerScene* map = MultiLayerScene::instance()) map->timerHandler();

    // These three counts stop at 0: 1500 becomes 500 and then 0. They are lowered before the main
    // screen's handler runs below.
    if (EventNoticeVO* notice = data->getEventNotice()) notice->setCountDown(tickedDown(notice->getCountDown()));
    if (InitialBean* bean = data->getInitialBean()) {
        bean->setCreditEventRemainTime(tickedDown(bean->getCreditEventRemainTime()));
        bean->setOnlineRewardRemainTime(tickedDown(bean->getOnlineRewardRemainTime()));
    }
    if (MainUIController* screen = screens->cachedMainUIController()) screen->timerHandler();
    if (MercenaryInnController* screen = screens->cachedMercenaryInnController()) {
        screen->updateInnViewItemsPerSecond();
    }
    if (ChallengeController* screen = screens->cachedChallengeController()) screen->timerHandler();
    if (ChallengeDetailController* screen = screens->cachedChallengeDetailController()) screen->timerHandler();
}

// ---- the version check

void GameUtil::checkGameUpdate() {
    MasterService* master = MasterService::getInstance();
    // The listeners are set before the request goes out, so the reply finds its handler. One of
    // the two methods then takes the outcome, and the channel sent along tells the server which
    // build is asking.
    master->addCurrentListener(this, SERVICE_FN(GameUtil::getVersionInfoResult),
                               SERVICE_FN(GameUtil::getVersionInfoFault));
    master->getVersionInfo(GameData::getInstance()->getChannelSource());
}

void GameUtil::getVersionInfoResult(engine::Object* reply) {
    const auto* envelope = dynamic_cast<ServiceVO*>(reply);
    if (!envelope || !envelope->getOK()) return;
    GameData* data = GameData::getInstance();
    auto* version = dynamic_cast<Version*>(envelope->getMessage());
    // Stored before the null check, so a reply without a version also replaces the one held so
    // far. The confirm handlers read the download address from this stored version, not from the
    // reply.
    data->setVersion(version);
    if (!version) {
        ce::showInfoMsg(LOC_TEXT("U_GAME_011"), 1.5f);
        return;
    }
    const std::string& current = version->getCurrentVersion();
    // versionCompare gives 1 only when its second argument is newer, so below 1 means that the
    // game is up to date or ahead. Game 1.2.0 against current 1.3.0 gives 1 and goes on to the
    // prompt.
    if (versionCompare(data->getGameVersion(), current) < 1) {
        engine::androidLog(engine::kLogDebug, kTag, "%s", "无可用更新！");
        return;
    }
    // The minimum version decides whether the update can be put off. Game 1.2.0 with minimum 1.1.0
    // gives -1 and a prompt with two buttons; with minimum 1.2.5 it gives 1 and the one-button
    // prompt, whose handler ends the game.
    if (versionCompare(data->getGameVersion(), version->getMinVersion()) < 1) {
        ce::showAlert(LOC_FORMAT("U_GAME_013", current), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                      ALERT_FN(GameUtil::update2ConfirmHandler));
    } else {
        ce::showAlert(LOC_FORMAT("U_GAME_012", current), LOC_TEXT("BTN_006"), this,
                      ALERT_FN(GameUtil::update1ConfirmHandler));
    }
}

// A failed check is only logged and play goes on. The fault may be something other than a string,
// in which case the log line has an empty reason.
void GameUtil::getVersionInfoFault(engine::Object* fault) {
    const auto* text = dynamic_cast<const engine::String*>(fault);
    engine::androidLog(engine::kLogDebug, kTag, "检测版本信息失败：%s", text ? text->getCString() : "");
}

void GameUtil::update1ConfirmHandler(ce::CEAlertPrompt*, int) {
    // The download opens only as a web address (PlatformUtil::openURL refuses others).
    if (const Version* version = GameData::getInstance()->getVersion()) PlatformUtil::openURL(version->getDownloadUrl());
    // Runs with or without a stored version: a game below the minimum does not continue after this
    // prompt. The address is opened first, while the game is still running.
    engine::Director::getInstance()->end();
}

void GameUtil::update2ConfirmHandler(ce::CEAlertPrompt*, int index) {
    // Only button index 1 opens the download. With any other the prompt closes without effect, and
    // in both cases the game keeps running.
    if (index != 1) return;
    if (const Version* version = GameData::getInstance()->getVersion()) PlatformUtil::openURL(version->getDownloadUrl());
}

// The sign is the reverse of strcmp: 1 when b is newer, -1 when a is newer, 0 when equal. Parts
// are compared as numbers from the left, so "1.9" against "1.10" gives 1, and "1.2" against
// "1.2.0" gives 0 although the texts differ.
int GameUtil::versionCompare(const std::string& a, const std::string& b) {
    if (a == b) return 0;
    const std::vector<long> first = versionParts(a);
    const std::vector<long> second = versionParts(b);
    for (size_t i = 0; i < first.size(); ++i) {
        if (second[i] > first[i]) return 1;
        if (first[i] > second[i]) return -1;
    }
    return 0;
}

// ---- the ways out

void GameUtil::switchToSelectRoleView() {
    leaveGame(this);
    fadeTo(ZQCreateRoleScene::ZQscene(""));
}

void GameUtil::switchToHelloView(bool flag) {
    leaveGame(this);
    // Written after leaveGame, so that clearData can't touch the value the next scene is to find.
    GameData::getInstance()->setCAInGameFlag(flag);
    fadeTo(HelloViewScene::scene());
}

void GameUtil::removeAllDialogView() {
    // Dismissed even when no scene is running; the dialogs below need one to be found in.
    TMView::getInstance()->dismiss();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // Collected first and removed in a second loop, because removal changes the child list that
    // the first loop walks. Only direct children of the running scene are looked at, not dialogs
    // nested deeper.
    std::vector<engine::Node*> dialogs;
    for (engine::Node* child : engine::each<engine::Node>(scene->getChildren())) {
        if (dynamic_cast<DialogViewL*>(child)) dialogs.push_back(child);
    }
    for (engine::Node* dialog : dialogs) dialog->removeFromParentAndCleanup(true);
}

// Tears down the service singletons and, after them, the HTTP client. It belongs at the very end
// of the program, not in leaveGame, since the scenes that follow a way out still need the services
// to log in again.
void GameUtil::gameRelease() {
    UserService::destroyInstance();
    MasterService::destroyInstance();
    MessageService::destroyInstance();
    GameService::destroyInstance();
    SimpleService::destroyInstance();
    MyHttpClient::destroyInstance();
}
