/*
 * Runs auto-play from a step code: `ai_doStartByCode` splits it into a queue, `ai_doNextStep`
 * takes one step at a time, and `runStep` starts the handler its keyword names. A handler
 * typically marks its step in `StepType` and starts a walk, a request or the guide. The game then
 * reports back through the `aiCallBack_` methods, where `StepType` decides whether the event
 * carries the step on, asks for the next one or ends the run. A "map" step also fetches a route
 * and follows its links one by one. `ai_Exit` clears the state that all of them share.
 */
#include "session/ZQAI.h"

#include <algorithm>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/NPCVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "game/controller/ChooseCountryController.h"
#include "game/controller/InstanceController.h"
#include "game/controller/MainUIController.h"
#include "game/view/MainUIBtn.h"
#include "game/controller/MercenaryInnController.h"
#include "game/controller/RoleInfoController.h"
#include "game/controller/TaskController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MiniChatView.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "session/ZQMaskView.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "scenes/map/WorldMap.h"
#include "services/GameService.h"
#include "session/ZQDialogView.h"
#include "session/SessionNodes.h"
#include "session/ZQPublicCtrl.h"

using engine::Point;
using session_nodes::closeScreenStack;
using session_nodes::hud;
using session_nodes::hudView;
using session_nodes::mapLayer;

namespace {

constexpr float kMessageSeconds = 2.0f;
constexpr float kShortMessageSeconds = 1.5f;
constexpr float kPointingDelay = 0.2f;
// The route's source map of a link that starts on the world map.
constexpr const char* kWorldMapId = "world";
// The HUD's tab-bar state and side of the modal screen stack.
constexpr TabbarState kMercenaryTabs = kTabbarMercenaryManage;
constexpr int kRightSide = 3;

MultiLayerScene* mapScene() { return MultiLayerScene::instance(); }

int currentMapType() {
    MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    return map ? map->getType() : 0;
}

// Instance maps: their exits show only once their monsters are beaten.
bool onInstanceMap() {
    const int type = currentMapType();
    // Both ends count: types 5, 6 and 7 are instances. Without a map the type is 0, which reads as
    // outside.
    return type >= 5 && type <= 7;
}

void stopWalk() {
    if (GameLayer* layer = mapLayer()) layer->ai_doStopMove();
}

void stopTimedFight() {
    if (MultiLayerScene* scene = mapScene()) {
        // The flag has to go with the time: `ai_Fight_Handle` returns early while `getIsFight` is
        // true, so a flag left set would keep the next "fight" step from starting its walk.
        scene->setFightTime(0);
        scene->setIsFight(false);
    }
}

// Takes the getter itself, as in `hudButton(&MainUIView::getMallBtn)`, so that one null test of
// the HUD view serves every button asked for this way. The result is null while the HUD is not
// there.
template <class Button>
engine::Node* hudButton(Button* (MainUIView::*button)() const) {
    MainUIView* view = hudView();
    return view ? (view->*button)() : nullptr;
}

// An element that is null or not a String gives an empty text, so callers have no null to test
// for.
std::string textOf(engine::Object* element) {
    const auto* text = dynamic_cast<engine::String*>(element);
    return text ? text->str() : std::string();
}

// Whether an exit stands on the link's source cell of the current map, shown or
// hidden.
bool exitStandsFor(GameLayer* layer, MapLinkVO* link) {
    engine::Dictionary* exits = layer->getMapLinkDictionary();
    // The exits are looked up by their cell as "x-y": a link from cell (12, 7) is searched as
    // "12-7". The format has to stay the same as that of the dictionary's keys.
    return exits && exits->objectForKey(engine::formatString("%d-%d", link->getSourceX(), link->getSourceY()));
}

}  // namespace

// The array exists from the start because `ai_Exit` and the route's methods use it without a null
// test. `setTransmissionRoute` therefore has to be given an array too, if only an empty one.
ZQAI::ZQAI() { transmissionRoute_.set(engine::Array::create()); }

ZQAI::~ZQAI() = default;

void ZQAI::setTransmissionRoute(engine::Array* route) { transmissionRoute_.set(route); }

// ---- the step machine

void ZQAI::ai_doStartByCode(const std::string& code) {
    // An empty code is ignored and leaves a run in progress as it is; any other code replaces that
    // run's queue.
    if (code.empty()) return;
    startedSteps_ = code;
    // A route requested by the run being replaced must not arrive in the new one, where its reply
    // would set `StepType` and start a walk of its own.
    forgetRoute();
    targetCell_ = Point(0, 0);
    treasureCell_ = Point(0, 0);
    stepQueue_.clear();
    // "map:7|npc:15,0" is queued as "map:7" and "npc:15,0"; the second waits until the first has
    // asked for the next step.
    for (engine::Object* part : *MyUtilities::split(code, "|")) {
        stepQueue_.push_back(textOf(part));
        engine::log("\n自动步骤定义字符串: %s", stepQueue_.back().c_str());
    }
    if (stepQueue_.empty()) {
        ai_Exit();
        return;
    }
    isAIStart_ = true;
    ai_doNextStep();
}

void ZQAI::ai_doNextStep() {
    count("ai_doNextStep");
    // A step that ends at once asks for the next one from inside the loop; the
    // loop runs it when that step has returned.
    if (runningSteps_) {
        nextStepWanted_ = true;
        return;
    }
    runningSteps_ = true;
    do {
        nextStepWanted_ = false;
        // Idle until the new step's handler sets its own type, so that a late callback of the
        // finished step does not carry on with it.
        StepType = kIdle;
        if (stepQueue_.empty()) {
            engine::log("\nDoNextStep  - 自动步骤全部完成，结束自动。");
            ai_Exit();
            break;
        }
        isAIStart_ = true;
        // Copied and taken off the queue before it runs: a handler may call `ai_Exit`, which
        // clears the queue while the step's text is still in use.
        const std::string step = stepQueue_.front();
        stepQueue_.pop_front();
        mask_HidenMask();
        studySkillCode_.clear();
        packId_ = 0;
        articleId_ = 0;
        // When the step ends the run, `ai_Exit` has emptied the queue and cleared
        // `nextStepWanted_`, so the loop stops after it.
        runStep(step);
    } while (nextStepWanted_);
    runningSteps_ = false;
}

void ZQAI::runStep(const std::string& step) {
    // The keyword is the whole text before the first ":", so an argument can never
    // pick another keyword ("bld:bld_map" is a building, "fight " nothing).
    const std::string keyword = step.substr(0, step.find(':'));
    using Run = void (*)(ZQAI*, const std::string&);
    // Keywords are compared whole, so the order of the entries is free and "npcaction:15,2" cannot
    // end up at "npc". A step without ":" is its own keyword. The lambdas capture nothing, which
    // is what lets them be stored as plain function pointers; a new entry has to manage with its
    // two parameters as well.
    static const std::pair<const char*, Run> kKeywords[] = {
        {"map", [](ZQAI* ai, const std::string& s) { ai->ai_mapCode_Handle(s); }},
        {"fight", [](ZQAI* ai, const std::string& s) { if (s == "fight") ai->ai_Fight_Handle(); else ai->ai_Exit(); }},
        {"bld", [](ZQAI* ai, const std::string& s) { ai->ai_BldCode_Handle(s); }},
        {"npcaction", [](ZQAI* ai, const std::string& s) { ai->ai_NpcCode_Handle(s); }},
        {"npc", [](ZQAI* ai, const std::string& s) { ai->ai_NpcCode_Handle(s); }},
        {"learn", [](ZQAI* ai, const std::string& s) { ai->ai_LearnCode_Handle(s); }},
        {"monster", [](ZQAI* ai, const std::string& s) { ai->ai_MonsterCode_Handle(s); }},
        {"gather", [](ZQAI* ai, const std::string& s) { ai->ai_GatherCode_Handle(s); }},
        {"item", [](ZQAI* ai, const std::string& s) { ai->ai_ItemCode_Handle(s); }},
        {"joincountry", [](ZQAI* ai, const std::string& s) { ai->ai_JoincountryCode_Handle(s); }},
        {"chat", [](ZQAI* ai, const std::string&) { ai->ai_ChatCode_handle(); }},
        {"pack", [](ZQAI* ai, const std::string& s) { ai->ai_PackCode_handle(s); }},
        {"cultivate", [](ZQAI* ai, const std::string&) { ai->ai_CultivateCode_handle(); }},
        {"mall", [](ZQAI* ai, const std::string& s) { ai->ai_MallCode_handle(s); }},
        {"shop", [](ZQAI* ai, const std::string& s) { ai->ai_ShopCode_handle(s); }},
        {"hire", [](ZQAI* ai, const std::string&) { ai->ai_HireCode_handle(); }},
        {"mercenarylevelup", [](ZQAI* ai, const std::string&) { ai->ai_MercLevelUpCode_handle(); }},
        {"combine", [](ZQAI* ai, const std::string& s) { ai->ai_CombineCode_handle(s); }},
        {"compound", [](ZQAI* ai, const std::string&) { ai->ai_CompoundCode_handle(); }},
        {"position", [](ZQAI* ai, const std::string& s) { ai->ai_PositionCode_handle(s); }},
        {"treasure", [](ZQAI* ai, const std::string& s) { ai->ai_TreasureCode_handle(s); }},
        {"recruit",
         [](ZQAI* ai, const std::string&) {
             MyTabbar* tabs = ViewManager::getInstance()->createTabbar(kMercenaryTabs);
             DialogView* inn = viewOf(ViewManager::getInstance()->getMercenaryInnController());
             if (tabs && inn) TMView::getInstance()->showView(tabs, inn);
             // This ends the whole run and not just the step: whatever is queued behind "recruit"
             // is dropped. The same holds for "item", "joincountry" and "refreshtask", so such a
             // step belongs at the end of a code.
             ai->ai_Exit();
         }},
        {"fuben",
         [](ZQAI*, const std::string&) {
             // Auto-play stays marked running with no step until something ends it.
             InstanceController* instances = ViewManager::getInstance()->getInstanceController();
             if (!instances) return;
             instances->setState(InstanceController::kFirstKind);
             if (DialogView* view = instances->getView()) TMView::getInstance()->pushView(view, kRightSide);
         }},
        {"mercenarygradeup", [](ZQAI* ai, const std::string& s) { ai->ai_Mercenarygradeup_Handle(s); }},
        {"fbboss",
         [](ZQAI* ai, const std::string&) {
             ai->StepType = kInstanceBoss;
             ai->setIsAIStart(true);
             GameLayer* layer = mapLayer();
             MapMonsterVO* boss = layer ? layer->ai_doFindMonster() : nullptr;
             MapLinkVO* exit = layer ? layer->ai_doFindMapLink() : nullptr;
             if (boss) {
                 layer->onTouchMapNpc(boss, FDPixelSprite::kMonster);
                 return;
             }
             // Without a boss the run is over before the walk to the exit begins, so the arrival
             // is no longer taken for a step's. An exit can only have been found through the
             // layer, which is why the layer is not tested again.
             ai->ai_Exit();
             if (exit) layer->ai_doMoveToPoint(exit);
         }},
        {"refreshtask",
         [](ZQAI* ai, const std::string&) {
             // Only a task list that is there is reloaded.
             if (TaskController* tasks = ViewManager::getInstance()->cachedTaskController()) tasks->doGetTaskList();
             ai->ai_Exit();
         }},
        {"upgrade", [](ZQAI* ai, const std::string&) { ai->ai_UpgradeCode_handle(); }},
        {"checktask",
         [](ZQAI*, const std::string&) {
             // This entry itself neither ends the run nor asks for the next step.
             if (MainUIController* main = hud()) main->doGetTaskList();
         }},
    };
    for (const auto& entry : kKeywords) {
        if (keyword == entry.first) {
            entry.second(this, step);
            return;
        }
    }
    engine::log("ZQAI: step \"%s\" names no keyword; auto-play ends", step.c_str());
    ai_Exit();
}

// Brings the run's state back to rest, and may be called from inside a running step or with no run
// at all. It does not call `stopWalk`: a caller that wants the character to stand still does that
// itself.
void ZQAI::ai_Exit() {
    count("ai_Exit");
    mask_HidenMask();
    if (MainUIController* main = hud()) main->ai_doCloseAtuo();
    if (mapLayer()) stopTimedFight();
    isAIStart_ = false;
    articleId_ = packId_ = typeId1_ = typeId2_ = -1;
    treasureCell_ = Point(0, 0);
    TreasureSubStep = 0;
    StepType = kIdle;
    stepQueue_.clear();
    setAutoMapLink(nullptr);
    // Emptied and not replaced, so the array stays usable for the next route. The current link is
    // let go separately in the line before, because it may have left the route already.
    transmissionRoute_.get()->removeAllObjects();
    pickedArticles_.clear();
    nextStepWanted_ = false;
    forgetRoute();
}

void ZQAI::forgetRoute() {
    // Without this test every `ai_Exit` would call `removeLoading`, even when the loading sign was
    // raised by something other than a route request.
    if (!routePending_) return;
    routePending_ = false;
    GameService::getInstance()->removeListener(this);
    ce::removeLoading();
}

void ZQAI::exitWithMessage(const char* key, float seconds) {
    ai_Exit();
    ce::showFailMsg(LOC_TEXT(key), seconds);
}

void ZQAI::ai_StopAIQueue() {
    count("ai_StopAIQueue");
    if (!isAIStart_) return;
    // The listed steps stop for every player. For them the timed fight and the walk are halted
    // first, and the guide's map-load hook comes last, when `ai_Exit` has hidden the mask and
    // marked the run as ended.
    switch (StepType) {
        case kRoute:
        case kAutoFight:
        case kBuilding:
        case kNpcTalk:
        case kNpcFunction:
        case kMonster:
        case kGather:
        case kTaskPanelGuide:
        case kPosition:
            stopTimedFight();
            stopWalk();
            ai_Exit();
            maskCall_GameMapLoad();
            return;
        default:
            // The screens' guides go on for a player who is past the novice's road.
            if (!isNovice()) return;
            ai_Exit();
            maskCall_GameMapLoad();
    }
}

void ZQAI::ai_StopFight_Handle() {
    count("ai_StopFight_Handle");
    // Only a "fight" step is stopped here; a route or a gathering goes on undisturbed.
    if (!isAIStart_ || StepType != kAutoFight) return;
    ai_Exit();
    stopWalk();
}

// ---- queries

bool ZQAI::ai_isAIBldMap() const { return isAIStart_ && StepType == kBuilding; }

bool ZQAI::ai_isAutoBattle() const {
    // `isAIStart_` is left out on purpose of the result: `kFightEndedByTask` is set when the run
    // has already ended, and its last battle still counts as an automatic one.
    return StepType == kRoute || StepType == kAutoFight || StepType == kMonster || StepType == kGather ||
           StepType == kFightEndedByTask;
}

bool ZQAI::ai_isAutoFight(bool query) {
    // With `query` false this is a command and not a question: it ends the run and answers false.
    if (!query) {
        ai_Exit();
        return false;
    }
    if (isAIStart_ && (StepType == kRoute || StepType == kAutoFight || StepType == kGather)) return true;
    // These two count even when `isAIStart_` is false, unlike the three types above.
    return StepType == kMonster || StepType == kFightEndedByTask;
}

bool ZQAI::ai_isStartFight() const { return !(isAIStart_ && StepType == kTreasureTutorial); }

void ZQAI::ai_ClearAutoFindNpcAndMonster() {
    count("ai_ClearAutoFindNpcAndMonster");
    setAiToMapNpc(nullptr);
    setAiToMapMonster(nullptr);
}

// ---- callbacks

bool ZQAI::aiCallBack_RoleMoveEnd() {
    count("aiCallBack_RoleMoveEnd");
    if (!isAIStart_) return false;
    // True means that auto-play went on from this arrival. False means that it did not, which
    // includes a run that has just been ended here for want of a hot point.
    switch (StepType) {
        case kAutoFight: {
            GameLayer* layer = mapLayer();
            const Point hot = layer ? layer->ai_doGetHotPointByRandom() : Point(-1, -1);
            // A coordinate of 0 is refused along with the -1 that stands for a missing layer: (0,
            // 14) ends the run with a message, while (3, 14) is walked to. The arrival there comes
            // back to this case, which keeps the fight roaming until something else ends the step.
            if (hot.x > 0 && hot.y > 0) {
                layer->ai_doFightMove(hot);
                return true;
            }
            exitWithMessage("U_ZQAI_012", kMessageSeconds);
            return false;
        }
        case kPosition:
            if (MainUIController* main = hud()) main->ai_doCloseAtuo();
            ai_doNextStep();
            return true;
        case kTreasureTutorial:
            maskCall_TreasureStep(0);
            return true;
        default:
            return false;
    }
}

void ZQAI::aiCallBack_GameMap() {
    count("aiCallBack_GameMap");
    MainUIController* main = hud();
    if (!isAIStart_ || StepType != kRoute) {
        if (main) main->ai_doCloseAtuo();
        return;
    }
    engine::Array* route = transmissionRoute_.get();
    if (route->count() > 0) {
        // The front link is the next one to walk. With a route A, B, C, A left the array when its
        // walk began, so the second map finds B at index 0, the third finds C, and the map after
        // that finds the route empty and goes on to the next step.
        setAutoMapLink(dynamic_cast<MapLinkVO*>(route->objectAtIndex(0)));
        doFindPathByMapInfo();
        return;
    }
    if (main) main->ai_doCloseAtuo();
    route->removeAllObjects();
    ai_doNextStep();
}

bool ZQAI::aiCallBack_WorldMap() {
    count("aiCallBack_WorldMap");
    if (!isAIStart_) return false;
    // A route already under way is answered with true, and no link is opened a second time.
    if (StepType == kRoute) return true;
    if (StepType != kWorldMapRoute) return false;
    WorldMap* world = WorldMap::instance();
    MapLinkVO* link = getAutoMapLink();
    if (!world || !link) {
        exitWithMessage("U_ZQAI_008", kMessageSeconds);
        return false;
    }
    // Changed before the map is opened, because `aiCallBack_GameMap` goes on with a route only
    // while the type is `kRoute`.
    StepType = kRoute;
    // The extra reference keeps the link alive while it leaves the route and for the whole of the
    // call below, even if the run should end in between and the current link be cleared. It is
    // given back right afterwards.
    link->retain();
    dropWalkedLink();
    world->ai_doOpengMapByLink(link);
    link->release();
    return true;
}

void ZQAI::aiCallBack_EnterMapFault() {
    count("aiCallBack_EnterMapFault");
    if (isAIStart_) exitWithMessage("U_ZQAI_010", kMessageSeconds);
}

void ZQAI::aiCallBack_BattleEnd(bool won) {
    count("aiCallBack_BattleEnd");
    // Recorded for every battle, whether or not a run is going on.
    lastBattleWon_ = won;
    if (isAIStart_) {
        GameLayer* layer = mapLayer();
        switch (StepType) {
            case kRoute:
                // On an ordinary map a battle only interrupted the walk, so the same link is
                // walked to again, won or lost. By then it has left the route and is known only as
                // the current link. In an instance a defeat ends the run, since the exit depends
                // on beaten monsters.
                if (!onInstanceMap()) {
                    if (layer && getAutoMapLink()) layer->ai_doMoveToPoint(getAutoMapLink());
                } else if (won) {
                    // The search is made anew: it goes to the exit if that has appeared, else to
                    // another monster.
                    doFindPathByMapInfo();
                } else {
                    exitWithMessage("U_ZQAI_011", kMessageSeconds);
                }
                break;
            case kAutoFight:
                aiCallBack_RoleMoveEnd();
                break;
            case kNpcTalk:
            case kNpcFunction:
                // The conversation has not been reached yet, so the same NPC is approached again,
                // whatever the result of the battle.
                if (getAiToMapNpc() && layer) {
                    layer->onTouchMapNpc(getAiToMapNpc(), FDPixelSprite::kNpc);
                } else {
                    ai_Exit();
                }
                break;
            case kMonster:
                // While a target is set it is approached again, won or lost. Only when
                // `ai_ClearAutoFindNpcAndMonster` or another caller has cleared it does the result
                // count: a win leads to the next step, a defeat ends the run.
                if (getAiToMapMonster() && layer) {
                    layer->onTouchMapNpc(getAiToMapMonster(), FDPixelSprite::kMonster);
                } else if (won) {
                    ai_doNextStep();
                } else {
                    ai_Exit();
                }
                maskCall_GameMapLoad();
                break;
            case kGather:
                // -1 says that nothing was picked, so no article is added to those left out and
                // another one is chosen.
                aiCallBack_PickArticle(-1);
                break;
            case kInstanceBoss:
                ai_Exit();
                break;
            default:
                break;
        }
    }
    // Stands outside the test of `isAIStart_`, because `aiCallBack_TaskCompleted` has already
    // ended the run when this battle finishes.
    if (StepType == kFightEndedByTask) {
        StepType = kIdle;
        isAIStart_ = false;
        maskCall_GameMapLoad();
    }
}

void ZQAI::aiCallBack_TaskCompleted() {
    if (!isAIStart_) return;
    if (StepType == kAutoFight) {
        // The order matters: stopping the fight goes through `ai_Exit`, which sets the type to
        // idle. The mark for the battle still being fought has to be set after that, or
        // `aiCallBack_BattleEnd` would not find it.
        ai_StopFight_Handle();
        StepType = kFightEndedByTask;
    } else if (StepType == kGather) {
        if (engine::Array* articles = getPickArticle()) articles->removeAllObjects();
        stopWalk();
        ai_Exit();
    }
}

void ZQAI::aiCallBack_PickArticle(int pickedArticleId) {
    count("aiCallBack_PickArticle");
    lastPickedArticle_ = pickedArticleId;
    if (!isAIStart_ || StepType != kGather) return;
    GameLayer* layer = mapLayer();
    // Listed afresh on each call from the argument of the "gather" step, so `stepArgs_` has to
    // last as long as the step does.
    engine::Array* articles = layer ? layer->ai_doGetMapArticles(MyUtilities::string2int(stepArgs_)) : nullptr;
    setPickArticle(articles);
    if (!articles || articles->count() == 0) {
        stopWalk();
        exitWithMessage("U_ZQAI_013", kShortMessageSeconds);
        return;
    }
    // An article stays on the map until its push takes it away: those picked in
    // this step are left out, so that the walk never goes back to one of them.
    if (pickedArticleId >= 1) pickedArticles_.push_back(pickedArticleId);
    // With articles 4, 7 and 9 on the map and 7 picked before, 4 and 9 remain to choose from.
    for (int picked : pickedArticles_) {
        for (unsigned i = 0; i < articles->count(); ++i) {
            auto* article = dynamic_cast<MapArticleVO*>(articles->objectAtIndex(i));
            if (article && article->getId() == picked) {
                articles->removeObjectAtIndex(i);
                // Leaving the loop right after the removal avoids going on with an index that has
                // shifted. One entry is removed for each picked number.
                break;
            }
        }
    }
    size_t index = 0;
    // Fails when every article listed has been picked already. The gathering is then finished and
    // ends without a message, unlike the case above where the map had none to offer.
    if (!engine::Random::pickIndex(articles->count(), index)) {
        stopWalk();
        ai_Exit();
        return;
    }
    layer->onTouchMapNpc(articles->objectAtIndex(static_cast<unsigned>(index)), FDPixelSprite::kArticle);
}

void ZQAI::aiCallBack_NpcAction(int state) {
    guideStep("aiCallBack_NpcAction", state);
    if (!isAIStart_ || StepType != kNpcFunction) return;
    // State 1 means that the step is done, and state 0 that the dialog is to be used now; other
    // values are recorded by `guideStep` and otherwise ignored.
    if (state == 1) {
        ai_doNextStep();
        return;
    }
    if (state != 0) return;
    MultiLayerScene* scene = mapScene();
    ZQDialogView* dialog = scene ? scene->ai_doGetDialogView() : nullptr;
    if (!dialog) {
        ai_Exit();
        return;
    }
    // The instances run at once; the warehouse and the country have a tip of their
    // own when the guide points at them.
    if (maskNpcAction_ == ZQDialogView::kInstances) {
        dialog->doAction(ZQDialogView::kInstances);
        maskNpcAction_ = -1;
        ai_Exit();
        return;
    }
    engine::Node* button = dialog->mask_getFunItemSpriteById(maskNpcAction_);
    if (!button) {
        ai_Exit();
        return;
    }
    closeScreenStack();
    // Functions other than these two are pointed at with an empty tip.
    const char* tip = maskNpcAction_ == ZQDialogView::kWarehouse     ? "U_ZQAI_043"
                      : maskNpcAction_ == ZQDialogView::kJoinCountry ? "U_ZQAI_044"
                                                                     : "";
    convertAnchorToPointZero(dialog, button, false, tip, 0, kPointingDelay);
}

void ZQAI::aiCallBack_DialogEnd() {
    count("aiCallBack_DialogEnd");
    maskCall_DialogViewClose();
}

void ZQAI::aiCallBack_BldMapLink() {
    count("aiCallBack_BldMapLink");
    if (isAIStart_ && StepType == kBuilding) ai_doNextStep();
}

void ZQAI::aiCallBack_NPCActionEnd() {
    count("aiCallBack_NPCActionEnd");
    if (isAIStart_ && StepType == kNpcFunction) ai_doNextStep();
}

void ZQAI::aiCallBack_ShowCityNpcDialogFault() {
    count("aiCallBack_ShowCityNpcDialogFault");
    if (isAIStart_ && StepType == kNpcTalk) exitWithMessage("U_ZQAI_014", kMessageSeconds);
}

// ---- step handlers

void ZQAI::keepArgs(const std::string& step) {
    const size_t colon = step.find(':');
    // Only the first ":" separates: "bld:a:b" keeps "a:b", and "map" alone keeps an empty text.
    stepArgs_ = colon == std::string::npos ? std::string() : step.substr(colon + 1);
}

// Fills `numbers` only when the step has exactly `count` arguments; the caller's array must have
// room for them. "pack:3,120" with a count of 2 gives 3 and 120, while "pack:3" gives false and
// leaves the array untouched. `stepArgs_` is replaced in both cases.
bool ZQAI::stepNumbers(const std::string& step, size_t count, int* numbers) {
    keepArgs(step);
    engine::Array* parts = MyUtilities::split(stepArgs_, ",");
    if (parts->count() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        numbers[i] = MyUtilities::string2int(textOf(parts->objectAtIndex(static_cast<unsigned>(i))));
    }
    return true;
}

void ZQAI::ai_mapCode_Handle(const std::string& step) {
    keepArgs(step);
    // The type stays idle while the route is being fetched; the reply's handler sets it.
    doTransmissionRoute();
}

void ZQAI::ai_Fight_Handle() {
    engine::log("\n-------->启动自动战斗");
    // Set before anything else, because `aiCallBack_RoleMoveEnd`, called below to start the
    // roaming, goes by it.
    StepType = kAutoFight;
    MultiLayerScene* scene = mapScene();
    // A timed fight that is already running keeps its remaining time; the step only takes it over
    // by its type.
    if (scene && scene->getIsFight()) return;
    GameLayer* layer = mapLayer();
    const Point hot = layer ? layer->ai_doGetHotPointByRandom() : Point(-1, -1);
    if (hot.x > 0 && hot.y > 0) {
        if (MainUIController* main = hud()) main->ai_doShowAutoFight();
        // The scene needs no test here: a hot point comes only from the layer, and the layer only
        // from the same scene.
        scene->setFightTime(kAutoFightSeconds);
        scene->setIsFight(true);
        // This picks a hot point of its own; the one found above only shows that the map has some.
        aiCallBack_RoleMoveEnd();
        return;
    }
    exitWithMessage("U_ZQAI_009", kMessageSeconds);
}

void ZQAI::ai_BldCode_Handle(const std::string& step) {
    keepArgs(step);
    GameLayer* layer = mapLayer();
    MapLinkVO* link = layer ? layer->ai_doFindLinkByBli_MapID(stepArgs_) : nullptr;
    if (!link) {
        exitWithMessage("U_ZQAI_008", kMessageSeconds);
        return;
    }
    // Set before the walk starts, since `aiCallBack_BldMapLink` finishes the step only under this
    // type.
    StepType = kBuilding;
    layer->ai_doMoveToPoint(link);
}

void ZQAI::ai_NpcCode_Handle(const std::string& step) {
    int numbers[2] = {0, 0};
    if (!stepNumbers(step, 2, numbers)) {
        exitWithMessage("U_ZQAI_008", kMessageSeconds);
        return;
    }
    const int npcId = numbers[0], action = numbers[1];
    // Kept for `aiCallBack_NpcAction`, which is called once the dialog is there and no longer has
    // the step's text.
    maskNpcAction_ = action;
    MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    GameLayer* layer = mapLayer();
    MapNPCVO* found = nullptr;
    if (map && map->getNpcs() && layer) {
        for (engine::Object* element : *map->getNpcs()) {
            MapNPCVO* place = dynamic_cast<MapNPCVO*>(element);
            if (!place) break;
            if (place->getNpc() && place->getNpc()->getId() == npcId) {
                found = place;
                break;
            }
        }
    }
    if (!found) {
        exitWithMessage("U_ZQAI_008", kMessageSeconds);
        return;
    }
    // The number decides and not the keyword: "npc:15,0" talks to NPC 15, while "npc:15,2" and
    // "npcaction:15,2" both ask it for function 2.
    StepType = action >= 1 ? kNpcFunction : kNpcTalk;
    setAiToMapNpc(found);
    layer->onTouchMapNpc(found, FDPixelSprite::kNpc);
}

void ZQAI::ai_LearnCode_Handle(const std::string& step) {
    keepArgs(step);
    mask_ShowMask(true);
    if (ZQMaskView* mask = ViewManager::getInstance()->getMaskView()) mask->doHideTouchAndTip(true);
    StepType = kLearn;
    // `ai_doNextStep` has just cleared this, so it is filled in here, before the guide's step 0
    // runs.
    studySkillCode_ = stepArgs_;
    maskCall_LearnStep(0);
}

void ZQAI::ai_MonsterCode_Handle(const std::string& step) {
    keepArgs(step);
    GameLayer* layer = mapLayer();
    MapMonsterVO* group = layer ? layer->ai_doFindMonsterById(MyUtilities::string2int(stepArgs_)) : nullptr;
    if (!group) {
        exitWithMessage("U_ZQAI_007", kMessageSeconds);
        return;
    }
    StepType = kMonster;
    setAiToMapMonster(group);
    layer->onTouchMapNpc(group, FDPixelSprite::kMonster);
}

void ZQAI::ai_GatherCode_Handle(const std::string& step) {
    keepArgs(step);
    // Articles left out during an earlier "gather" step may be picked again in this one.
    pickedArticles_.clear();
    StepType = kGather;
    // The first article is chosen in the same way as all later ones, with -1 for nothing picked so
    // far.
    aiCallBack_PickArticle(-1);
}

void ZQAI::ai_ItemCode_Handle(const std::string& step) {
    keepArgs(step);
    ActorArticleVO* owned = LeadingActorUtil::getActorArticleByArticleId(MyUtilities::string2int(stepArgs_));
    // An article that is not owned, or is not a property, gives null here. Nothing is used then,
    // and the run ends without a message.
    auto* property = dynamic_cast<ActorPropertyVO*>(owned);
    if (RoleInfoController* roles = property ? ViewManager::getInstance()->getRoleInfoController() : nullptr) {
        roles->useProperty(property, 0);
    }
    ai_Exit();
}

void ZQAI::ai_JoincountryCode_Handle(const std::string& step) {
    keepArgs(step);
    if (DialogView* choice = viewOf(ViewManager::getInstance()->getChooseCountryController())) {
        showDialog(choice, true);
    }
    ai_Exit();
}

void ZQAI::ai_ChatCode_handle() {
    MiniChatView* chat = ViewManager::getInstance()->getMiniChatView();
    engine::Node* toggle = chat ? chat->getToggleButton() : nullptr;
    convertAnchorToPointZero(toggle, toggle, true, "U_ZQAI_045", 0, kPointingDelay);
    StepType = kChat;
}

void ZQAI::pointAtHeader(int stepType) {
    engine::Node* header = hudButton(&MainUIView::getHeaderBtn);
    convertAnchorToPointZero(header, header, true, "U_ZQAI_022", 2, kPointingDelay);
    StepType = stepType;
    closeScreenStack();
}

// The pack's steps ("pack", "combine", "treasure"): the pack and the item, then
// the guide points at the header that opens the pack.
void ZQAI::packStepByCode(const std::string& step, int stepType) {
    int numbers[2] = {0, 0};
    if (!stepNumbers(step, 2, numbers)) {
        exitWithMessage("U_ZQAI_007", kMessageSeconds);
        return;
    }
    // "pack:2,305" keeps 2 as the pack and 305 as the article. They are stored only once both
    // numbers are there, and stay until the next step or the end of the run resets them.
    packId_ = numbers[0];
    articleId_ = numbers[1];
    pointAtHeader(stepType);
}

void ZQAI::ai_PackCode_handle(const std::string& step) { packStepByCode(step, kPack); }

void ZQAI::ai_CombineCode_handle(const std::string& step) { packStepByCode(step, kCombine); }

void ZQAI::ai_TreasureCode_handle(const std::string& step) { packStepByCode(step, kTreasure); }

void ZQAI::ai_CultivateCode_handle() { pointAtHeader(kCultivate); }

void ZQAI::ai_CompoundCode_handle() { pointAtHeader(kCompound); }

void ZQAI::ai_MallCode_handle(const std::string& step) {
    keepArgs(step);
    articleId_ = MyUtilities::string2int(stepArgs_);
    engine::Node* mall = hudButton(&MainUIView::getMallBtn);
    convertAnchorToPointZero(mall, mall, true, "U_ZQAI_045", 0, kPointingDelay);
    StepType = kMall;
}

void ZQAI::ai_ShopCode_handle(const std::string& step) {
    int numbers[3] = {0, 0, 0};
    if (!stepNumbers(step, 3, numbers)) {
        exitWithMessage("U_ZQAI_007", kMessageSeconds);
        return;
    }
    typeId1_ = numbers[0];
    typeId2_ = numbers[1];
    articleId_ = numbers[2];
    // The handler only stores its three numbers: "shop:1,4,208" keeps 1 and 4 as the types and 208
    // as the article. Nothing is pointed at or moved here.
    StepType = kShop;
}

void ZQAI::ai_HireCode_handle() {
    // The type is set before step 0 of the guide is called, here as in the two upgrade handlers
    // below.
    StepType = kHire;
    maskCall_Hire(0);
}

void ZQAI::ai_MercLevelUpCode_handle() {
    engine::Node* mercenaries = hudButton(&MainUIView::getMercenaryBtn);
    convertAnchorToPointZero(mercenaries, mercenaries, true, "U_ZQAI_045", 2, kPointingDelay);
    StepType = kMercenaryLevelUp;
}

void ZQAI::ai_PositionCode_handle(const std::string& step) {
    int numbers[2] = {0, 0};
    GameLayer* layer = mapLayer();
    // The arguments are read first, so `stepArgs_` is up to date even when there is no layer.
    if (!stepNumbers(step, 2, numbers) || !layer) {
        exitWithMessage("U_ZQAI_007", kMessageSeconds);
        return;
    }
    targetCell_ = Point(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
    StepType = kPosition;
    if (MainUIController* main = hud()) main->ai_doShowAutoPath();
    // "position:24,31" walks to cell (24, 31); the arrival comes back through
    // `aiCallBack_RoleMoveEnd`, which starts the next step.
    layer->ai_doPositionByPoint(targetCell_);
}

void ZQAI::ai_Mercenarygradeup_Handle(const std::string& step) {
    keepArgs(step);
    StepType = kMercenaryGradeUp;
    maskCall_MercUp(0);
}

void ZQAI::ai_UpgradeCode_handle() {
    StepType = kUpgrade;
    maskCall_UpgradeEquipment(0);
}

// ---- the route of a "map" step

void ZQAI::doTransmissionRoute() {
    // Withdraws a request still waiting, so that at most one route reply is expected at a time.
    forgetRoute();
    // Marked before the request is sent, so that an answer arriving during the call would clear
    // the mark and not be overwritten by it.
    routePending_ = true;
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQAI::doTransmissionRouteResult),
                                SERVICE_FN(ZQAI::doTransmissionRouteFault));
    service->transmissionRoute(stepArgs_);
}

void ZQAI::doTransmissionRouteResult(engine::Object* reply) {
    // Cleared first, here and in the fault handler: the `ai_Exit` that may follow then finds
    // nothing pending and does not remove the listener and the loading sign once more.
    routePending_ = false;
    ce::removeLoading();
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        ai_Exit();
        // `ai_Exit` does not touch `stepArgs_`, so the target can still be named after the run has
        // ended.
        engine::log("\n不能找到目标 %s，自动完成已取消。", stepArgs_.c_str());
        ce::showFailMsg(LOC_TEXT("U_ZQAI_005"), kMessageSeconds);
        return;
    }
    // A copy: ending auto-play empties the route, never the reply's list.
    engine::Array* links = dynamic_cast<engine::Array*>(envelope->getResultData());
    transmissionRoute_.get()->removeAllObjects();
    if (links) transmissionRoute_.get()->addObjectsFromArray(links);
    // An empty route means that there is nothing to walk, so the step counts as done.
    if (transmissionRoute_.get()->count() == 0) {
        ai_doNextStep();
        return;
    }
    setAutoMapLink(dynamic_cast<MapLinkVO*>(transmissionRoute_.get()->objectAtIndex(0)));
    MapLinkVO* first = getAutoMapLink();
    if (first && first->getSourceMapId() == kWorldMapId) {
        if (!onInstanceMap()) {
            // Set before the world map opens, because `aiCallBack_WorldMap` takes up the link only
            // under this type.
            StepType = kWorldMapRoute;
            if (MultiLayerScene* scene = mapScene()) {
                scene->onOpenWorldMap();
            } else {
                exitWithMessage("U_ZQAI_004", kMessageSeconds);
            }
            return;
        }
        // Leaving an instance for the world map is put to the player first. Until the answer comes
        // the route and its first link are kept, and the type stays idle.
        ce::showAlert(LOC_TEXT("U_ZQAI_003"), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                      ALERT_FN(ZQAI::onAlertWorldCallBack));
        return;
    }
    // Null when the first element is not a `MapLinkVO`, since the cast above then fails.
    if (!first) {
        exitWithMessage("U_ZQAI_004", kMessageSeconds);
        return;
    }
    StepType = kRoute;
    doFindPathByMapInfo();
}

void ZQAI::doTransmissionRouteFault(engine::Object*) {
    routePending_ = false;
    ce::removeLoading();
    ai_Exit();
    GameUtil::getInstance()->alertViewForNetworkError(LOC_TEXT("U_ZQAI_006").c_str());
}

void ZQAI::onAlertWorldCallBack(ce::CEAlertPrompt*, int index) {
    // Button 1 agrees to leave and goes on as outside an instance; any other index gives up the
    // run.
    if (index == 1) {
        StepType = kWorldMapRoute;
        if (MultiLayerScene* scene = mapScene()) scene->onOpenWorldMap();
        return;
    }
    ai_Exit();
}

void ZQAI::dropWalkedLink() {
    // Only the link being walked to leaves the route, once: a second walk to the
    // same link (after a battle on the way) keeps the rest of the route whole.
    engine::Array* route = transmissionRoute_.get();
    // With a route A, B the walk to A leaves B. When a battle interrupts it and A is walked to
    // again, the front is B and not the current link, so B stays.
    if (route->count() > 0 && route->objectAtIndex(0) == getAutoMapLink()) route->removeObjectAtIndex(0);
}

void ZQAI::walkToAutoMapLink(GameLayer* layer) {
    if (MainUIController* main = hud()) main->ai_doShowAutoPath();
    // The link stays the current one after it has left the route, so that `aiCallBack_BattleEnd`
    // can send the character to it again.
    MapLinkVO* link = getAutoMapLink();
    dropWalkedLink();
    layer->ai_doMoveToPoint(link);
}

void ZQAI::doFindPathByMapInfo() {
    // Reached for each new link, and again after each battle won on the way through an instance.
    // Set here so that the battles and arrivals that follow are taken as part of the route.
    StepType = kRoute;
    MapLinkVO* link = getAutoMapLink();
    GameLayer* layer = mapLayer();
    const bool instance = onInstanceMap();
    // Outside instances a link whose exit does not stand on this map would be
    // walked to for ever; an instance's exit comes once its monsters are beaten.
    if (!link || !layer || (!instance && !exitStandsFor(layer, link))) {
        exitWithMessage("U_ZQAI_008", kMessageSeconds);
        return;
    }
    // An instance is left as soon as the exit's sprite can be found on the link's source cell.
    // Until then the method falls through to the monsters, and each win brings it back to this
    // test.
    if (!instance || layer->ai_doFindLinkSprite(link->getSourceX(), link->getSourceY())) {
        walkToAutoMapLink(layer);
        return;
    }
    MapMonsterVO* monster = layer->ai_doFindMonster();
    // No exit and no monster left to bring one out: the route cannot go on, and the run ends with
    // a message.
    if (!monster) {
        exitWithMessage("U_ZQAI_007", kMessageSeconds);
        return;
    }
    layer->onTouchMapNpc(monster, FDPixelSprite::kMonster);
}

// ---- the guide's hooks

void ZQAI::mask_HidenMask() {
    count("mask_HidenMask");
    // Asking about the mask does not make it.
    ZQMaskView* mask = ViewManager::getInstance()->cachedMaskView();
    if (mask && mask->getIsMaskOpen()) mask->doHideTouchAndTip(false);
}

// ---- the guide mask

void ZQAI::mask_SetView(const engine::Rect& rect, const std::string& arrowText, bool block, const std::string& info) {
    // Unlike `mask_HidenMask`, this asks for the mask through `getMaskView` and not for the cached
    // one, because it is about to be used.
    ZQMaskView* mask = ViewManager::getInstance()->getMaskView();
    if (!mask) return;
    mask->doSetTipInfo(info);
    mask->setIsMask(block);
    mask->doSetMaskPosition(rect, arrowText, block);
    // Shown last, when the tip, the blocking and the position are already those of the new target.
    mask_ShowMask(true);
}

void ZQAI::mask_ShowMask(bool show) {
    guideStep("mask_ShowMask", show ? 1 : 0);
    // False hides nothing: it is only recorded as guide step 0. Hiding is done by
    // `mask_HidenMask`.
    if (!show) return;
    ZQMaskView* mask = ViewManager::getInstance()->getMaskView();
    // A mask that is already open is not shown a second time.
    if (!mask || mask->getIsMaskOpen()) return;
    if (MultiLayerScene* scene = MultiLayerScene::instance()) scene->mask_doShowMaskView();
}

int ZQAI::lastGuideStep(const std::string& hook) const {
    auto found = guideSteps_.find(hook);
    // -1 tells a hook without an entry from one whose last step was 0. Searching with `find` adds
    // no entry for an unknown hook.
    return found == guideSteps_.end() ? -1 : found->second;
}

void ZQAI::maskCall_BattleViewOpen() {
    setIsBattleView_Open(true);
    mask_HidenMask();
}

void ZQAI::maskCall_BattleViewClose() {
    count("maskCall_BattleViewClose");
    // The flag is cleared before the map-load hook is called, so that the hook finds the battle
    // view marked as closed.
    setIsBattleView_Open(false);
    maskCall_GameMapLoad();
}

