// What a touch on something of the map, or auto-play reaching it, does: an exit
// leads into a building panel, the arena, the world map or another map (after a
// confirmation or an entry purchase where the target asks for one); an NPC opens
// its dialogs or those of the task it offers; a monster group opens its dialog or
// a battle; an article is gathered for two seconds and then picked at the server.
// One such action runs at a time (CheckLink); every way out of one clears it.

#include <string>
#include <vector>

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ArticleBeanVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/Realm.h"
#include "Models/model/TaskVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/ArenaController.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MapNpcSprite.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

using engine::Point;

namespace {

constexpr float kFailureSeconds = 1.5f;
constexpr float kArenaInfoSeconds = 2.0f;
// Link types that lead into a building.
constexpr int kBuildingLink = 4;
// Shares the group of fixed building names in doCheckMapLink with kBuildingLink, but does not open
// a building panel: other targets of this type are entered as a map change.
constexpr int kBuildingLink2 = 5;
// The wild type of a target that fight groups may not enter.
constexpr int kGroupBlockedWild = 2;
// The lowest realm id that may enter the arena.
constexpr int kArenaRealm = 3;
// The VIP allowance of entry purchases.
constexpr int kPurchaseEffect = 5;
// Auto-play's step types that the interactions end: NPC, guided NPC, monster and
// gather steps.
constexpr int kGuidedNpcStep = 6;
// Also the upper end of the range of steps, 5 to 8, that doCheckCurrentSelectItem ends when the
// selected item is gone.
constexpr int kGatherStep = 8;
// The guided NPC action that opens the dialog's function at once.
constexpr int kGuidedNpcAction = 18;
// Statuses of an NPC's tasks that are no candidates.
constexpr int kTaskTaken = 1;
constexpr int kTaskOffered = 2;
constexpr int kTaskCompleted = 3;
// Dialog modes.
constexpr int kNpcDialog = 1;
constexpr int kMonsterDialog = 2;
constexpr int kTaskDialog = 3;

MultiLayerScene* gameScene() { return MultiLayerScene::instance(); }

// While this is true, neither an exit nor a selected item is acted on. Without a scene it is
// false.
bool worldMapOpen() {
    MultiLayerScene* scene = gameScene();
    return scene && scene->getWorldMapOpen();
}

void failure(const char* key) { ce::showFailMsg(LOC_TEXT(key), kFailureSeconds); }
void info(const std::string& text) { ce::showInfoMsg(text, kFailureSeconds); }

// Used for the price in the offer, the check against the purse and the local charge, so the three
// agree as long as the bean does not change. It is 0 when no InitialBean is there.
long long entryCost() {
    InitialBean* bean = GameData::getInstance()->getInitialBean();
    return bean ? bean->getFbzbyPurchaseCost() : 0;
}

// The link must not be null. The arrival cell comes from the link and the map id from its target,
// which stays empty if the link has none.
void changeMapThrough(MapLinkVO* link) {
    MapInfoVO* target = link->getTargetMapInfo();
    ZQPublicCtrl::getInstance()->doChangeMapByMapID(target ? target->getBaseMapId() : std::string(),
                                                    link->getTargetX(), link->getTargetY(), false);
}

// Gives -1 for a reply that is no GameServiceVO, which lands in the default case of the switches
// below.
int statusOf(engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    return envelope ? envelope->getStatus() : -1;
}

}  // namespace

// ---- exits

void GameLayer::onTouchMapLink(MapLinkVO* link) {
    // Touching an exit breaks off a gathering whose bar is still running, which also frees
    // checkLink_ for the action at the exit.
    doStopPickArticles();
    if (!link) return;
    const Point source(static_cast<float>(link->getSourceX()), static_cast<float>(link->getSourceY()));
    // Already standing on the exit's cell, he has nowhere to walk, so the exit is checked right
    // away. Otherwise the cells of exit and start are noted and the walk begins.
    if (source == startCell_) {
        doVerificationMapLink();
        return;
    }
    linkCellNumber_ = cellNumber(link->getSourceX(), link->getSourceY());
    currentCellNumber_ = cellNumber(static_cast<int>(startCell_.x), static_cast<int>(startCell_.y));
    doFindPathToPoint(0, 0, source, 1);
}

void GameLayer::doVerificationMapLink() {
    if (checkLink_ || worldMapOpen()) return;
    // Taken before the exit is looked up and handed on to doCheckMapLink, which either releases it
    // or leaves that to the answer of an alert.
    checkLink_ = true;
    MapLinkSprite* exit = exitAt(static_cast<int>(startCell_.x), static_cast<int>(startCell_.y));
    if (!exit) {
        checkLink_ = false;
        return;
    }
    doCheckMapLink(exit->getMapLinkData());
}

// Decides what an exit does, and the order of the tests matters: the group ban comes first, then
// the fixed building names, then the world map, and only after these does it count whether the
// target is open. A fight group is therefore turned away from a banned target even if that target
// is open.
void GameLayer::doCheckMapLink(MapLinkVO* link) {
    // Stored first because the alerts below answer later, and their callbacks and doBuyFbzby have
    // only the current link to work from.
    setCurrentMapLink(link);
    MapInfoVO* target = link ? link->getTargetMapInfo() : nullptr;
    if (!target) {
        engine::warn("GameLayer: an exit without its target map; nothing to do");
        checkLink_ = false;
        return;
    }
    const std::string base = target->getBaseMapId();
    if (GameData::getInstance()->getFightGroup() && target->getWildType() == kGroupBlockedWild) {
        failure("M_ZQPUBLICCTRL_006");
        checkLink_ = false;
        return;
    }
    if (link->getType() == kBuildingLink || link->getType() == kBuildingLink2) {
        // These two targets end the action without opening anything.
        if (base == "bld_xiqi_fuben" || base == "bld_chaoge_fuben") {
            checkLink_ = false;
            return;
        }
        if (base == "bld_xiqi_jingjichang" || base == "bld_chaoge_jingjichang") {
            // The arena's screen covers the map; the action ends with its opening.
            checkLink_ = false;
            LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
            Realm* realm = actor ? actor->getRealm() : nullptr;
            // Realm id 3 gets in, 2 gets the message; an actor without a realm is treated like one
            // below the limit.
            if (realm && realm->getId() >= kArenaRealm) {
                ViewManager* screens = ViewManager::getInstance();
                TMView::getInstance()->showView(screens->createTabbar(kTabbarArena),
                                                viewOf(screens->getArenaController()));
            } else {
                ce::showInfoMsg(LOC_TEXT("M_GAMELAYER_001"), kArenaInfoSeconds);
            }
            return;
        }
    }
    if (base == "QUIT" || base == "world") {
        // The world map holds the map while it is open.
        checkLink_ = false;
        if (MultiLayerScene* scene = gameScene()) scene->onOpenWorldMap();
        return;
    }
    if (target->getOpen()) {
        // The target's own confirmation text is the question. checkLink_ stays set while the alert
        // stands, and onAlert8058CallBack clears it on either answer.
        if (!target->getConfirm().empty()) {
            ce::showAlert(target->getConfirm(), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                          ALERT_FN(GameLayer::onAlert8058CallBack));
            return;
        }
        // Only type 4 opens a panel here; an open target of type 5 goes on to the map change
        // below.
        if (link->getType() == kBuildingLink) {
            GameUtil::getInstance()->removeAllDialogView();
            // The panel swallows the map's touches while it stands, and its close
            // must not leave the map refusing every later action.
            checkLink_ = false;
            if (MultiLayerScene* scene = gameScene()) scene->doShowBuildingViewByID(base);
            return;
        }
        changeMapThrough(link);
        return;
    }
    // The target is closed, and its code picks the explanation. Code 4 brings its own text, code 6
    // offers to buy the entry, and an unknown code ends the action without a message.
    switch (target->getOpenFailCode()) {
        case 1:
            // The same code has three texts: one each for zby_26 and zby_51, and one for the other
            // targets.
            failure(base == "zby_26" ? "M_GAMELAYER_002" : base == "zby_51" ? "M_GAMELAYER_003" : "M_GAMELAYER_004");
            break;
        case 2:
            failure("M_GAMELAYER_027");
            break;
        case 3:
            failure("M_GAMELAYER_007");
            break;
        case 4:
            ce::showFailMsg(target->getOpenFailMsg(), kFailureSeconds);
            break;
        case 5:
            failure("M_GAMELAYER_028");
            break;
        case 6:
            ce::showAlert(LOC_FORMAT("M_GAMELAYER_005", entryCost()), LOC_TEXT("BTN_053"), LOC_TEXT("M_GAMELAYER_006"),
                          this, ALERT_FN(GameLayer::onAlert8059CallBack));
            return;  // the offer's answer ends the action
        default:
            break;
    }
    checkLink_ = false;
}

// Button 1 goes through the stored link. Any other answer, or a link that is gone, makes auto-play
// leave its step, as the map change it was heading for does not take place.
void GameLayer::onAlert8058CallBack(ce::CEAlertPrompt*, int index) {
    checkLink_ = false;
    if (index == 1 && getCurrentMapLink()) {
        changeMapThrough(getCurrentMapLink());
    } else {
        ZQAI::getAI()->ai_Exit();
    }
}

// The answer to the entry offer. The action ends here if the player declines, lacks the gold or
// has used up his allowance; otherwise checkLink_ stays set until the purchase's reply or fault.
void GameLayer::onAlert8059CallBack(ce::CEAlertPrompt*, int index) {
    if (index != 1) {
        checkLink_ = false;
        return;
    }
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    // A purse that just covers the price is enough: at a cost of 50, 50 gold passes and 49 is
    // refused.
    if (!actor || entryCost() > actor->getGold()) {
        checkLink_ = false;
        failure("M_GAMELAYER_008");
        return;
    }
    if (LeadingActorUtil::getRemainCountByEffect(kPurchaseEffect) <= 0) {
        checkLink_ = false;
        failure("M_GAMELAYER_009");
        return;
    }
    doBuyFbzby();
}

void GameLayer::doBuyFbzby() {
    MapLinkVO* link = getCurrentMapLink();
    MapInfoVO* target = link ? link->getTargetMapInfo() : nullptr;
    // The link is read anew, as time has passed since the offer; without a target there is no
    // serial code to buy, and the action ends before the loading display appears.
    if (!target) {
        checkLink_ = false;
        return;
    }
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(GameLayer::onBuyFbzbyResult), SERVICE_FN(GameLayer::onBuyFbzbyFault));
    service->buyFbzby(target->getSerialCode());
}

// On success the local gold and the count of purchases follow, and the player goes straight
// through the exit he paid for. A refusal changes neither and only explains itself by status.
void GameLayer::onBuyFbzbyResult(engine::Object* reply) {
    ce::removeLoading();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) {
        // Down to 0 at most: the purse never shows less than nothing.
        LeadingActorUtil::consumeCurrency(entryCost(), LeadingActorUtil::kCurrencyGold);
        // Counted under the same effect that onAlert8059CallBack checks before it allows a
        // purchase.
        LeadingActorUtil::addVIPEffectCount(1, kPurchaseEffect);
        // If the stored link is gone, the purchase is still booked, and a message takes the place
        // of the map change.
        if (MapLinkVO* link = getCurrentMapLink()) {
            changeMapThrough(link);
        } else {
            info(LOC_TEXT("M_GAMELAYER_011"));
        }
    } else {
        switch (statusOf(reply)) {
            case 8020:
                info(LOC_TEXT("M_GAMELAYER_030"));
                break;
            case 8051:
                info(LOC_TEXT("M_GAMELAYER_031"));
                break;
            case 8043:
                info(LOC_TEXT("M_GAMELAYER_032"));
                break;
            default:
                info(LOC_TEXT("M_GAMELAYER_012"));
                break;
        }
    }
    checkLink_ = false;
}

// No reply came, so nothing is booked locally; only the loading display and the action are ended.
void GameLayer::onBuyFbzbyFault(engine::Object*) {
    ce::removeLoading();
    checkLink_ = false;
    failure("S_ABORTED_CONNECTION");
}

// ---- items

bool GameLayer::hasDialogDetails(DialogLineVO* line) {
    // A missing line, a missing list and an empty list all count as no dialog, so callers may pass
    // a null line.
    engine::Array* details = line ? line->getDialogDetails() : nullptr;
    return details && details->count() > 0;
}

void GameLayer::clearSelection() {
    setCurrentSelectArticle(nullptr);
    setCurrentSelectMonster(nullptr);
    setCurrentSelectNPC(nullptr);
}

// Selects the touched item and sets off towards it. One selection stands at a time, so the former
// ones are cleared first; doCheckCurrentSelectItem later acts on what is selected here.
void GameLayer::onTouchMapNpc(engine::Object* data, int itemType) {
    itemTouchPending_ = false;
    clearSelection();
    if (!data) return;
    int column = 0, row = 0;
    std::string place;
    // Item type and class must both match. If they disagree, no branch is taken, and the method
    // returns with nothing selected and no walk started.
    if (auto* npc = itemType == FDPixelSprite::kNpc ? dynamic_cast<MapNPCVO*>(data) : nullptr) {
        setCurrentSelectNPC(npc);
        column = npc->getPtX();
        row = npc->getPtY();
        place = npc->getPosition();
    } else if (auto* group = itemType == FDPixelSprite::kMonster ? dynamic_cast<MapMonsterVO*>(data) : nullptr) {
        setCurrentSelectMonster(group);
        column = group->getPtX();
        row = group->getPtY();
        place = group->getLocation();
    } else if (auto* article = itemType == FDPixelSprite::kArticle ? dynamic_cast<MapArticleVO*>(data) : nullptr) {
        setCurrentSelectArticle(article);
        column = article->getPtX();
        row = article->getPtY();
        place = article->getLocation();
    } else {
        return;
    }
    int placedColumn = 0, placedRow = 0;
    // A cell given in the item's text goes before its PtX and PtY. It is read into separate
    // variables, so text that gives no cell leaves the first pair untouched.
    if (cellOfText(place, placedColumn, placedRow)) {
        column = placedColumn;
        row = placedRow;
    }
    // On arrival the item is to be acted on and not an exit, hence one flag is set and the other
    // cleared.
    checkItemOnArrival_ = true;
    itemTouchPending_ = true;
    checkLinkOnArrival_ = false;
    const std::vector<Point> path =
        doNewSearchPath(Point(static_cast<float>(column), static_cast<float>(row)), true, false);
    // This must come before the direct check below: a gathering under way holds checkLink_, and
    // doCheckCurrentSelectItem would return at its first line.
    doStopPickArticles();
    // No path means no walk and no arrival to wait for, so the marker goes and the item is acted
    // on from where he stands.
    if (path.empty()) {
        clickMarker_->setVisible(false);
        doCheckCurrentSelectItem();
    }
}

// Looks the selected item up again by id among those on the map. An NPC place without its NPC
// counts as gone, while no selection at all counts as standing, so the caller reaches its own end
// for that case.
bool GameLayer::selectionStands() const {
    if (MapNPCVO* place = getCurrentSelectNPC()) {
        return place->getNpc() && findItem(place->getNpc()->getId(), FDPixelSprite::kNpc);
    }
    if (MapMonsterVO* group = getCurrentSelectMonster()) return findItem(group->getId(), FDPixelSprite::kMonster);
    if (MapArticleVO* article = getCurrentSelectArticle()) return findArticle(article->getId());
    return true;
}

// Acts on the selected item, in the order NPC, monster group, article. The lookup comes before
// checkLink_ is taken, so the early exit for a vanished item has nothing to release.
void GameLayer::doCheckCurrentSelectItem() {
    if (checkLink_ || worldMapOpen()) return;
    ZQAI* ai = ZQAI::getAI();
    // The figure may have left the map while he walked there (a push took it
    // away): there is nothing left to act on, and nobody may wait for it.
    if (!selectionStands()) {
        engine::log("GameLayer: the selected map item left the map; nothing to act on");
        clearSelection();
        checkItemOnArrival_ = false;
        const int step = ai->ai_CurrentStepType();
        // Auto-play on an NPC, monster or gather step was heading for this item and would
        // otherwise wait for an end that does not come.
        if (step >= 5 && step <= kGatherStep) ai->ai_Exit();
        return;
    }
    checkLink_ = true;
    checkItemOnArrival_ = false;
    if (MapNPCVO* npc = getCurrentSelectNPC()) {
        ai->ai_ClearAutoFindNpcAndMonster();
        if (ai->ai_CurrentStepType() == kGuidedNpcStep && ai->getMaskNpcAction() == kGuidedNpcAction) {
            // The guided function opens at once; the window gets the NPC it is for.
            npc->retain();
            checkLink_ = false;
            clearSelection();
            if (MultiLayerScene* scene = gameScene()) scene->doShowDialogsView(nullptr, npc, kNpcDialog);
            npc->release();
            return;
        }
        doGetNpcDialogs();
        return;
    }
    if (MapMonsterVO* group = getCurrentSelectMonster()) {
        ai->ai_ClearAutoFindNpcAndMonster();
        // An opening dialog goes before the battle, and the action ends with its display. The
        // group stays selected, which lets onBattleEndCallBack find its success or failure dialog
        // after a battle.
        if (hasDialogDetails(group->getDialogBegin())) {
            checkLink_ = false;
            if (MultiLayerScene* scene = gameScene()) scene->doShowDialogsView(nullptr, group, kMonsterDialog);
            return;
        }
        // A group member who is not the leader cannot start the fight, so he gets a message and
        // the action ends.
        if (GameUtil::isStartBattle() == GameUtil::kGroupMember) {
            checkLink_ = false;
            failure("M_GAMELAYER_010");
            return;
        }
        // checkLink_ is left set on purpose: doStartPVCBattle clears it if no battle opens, and
        // onBattleEndCallBack clears it when the battle is over.
        doStartPVCBattle(group);
        return;
    }
    if (getCurrentSelectArticle()) {
        doStartPickArticles();
        return;
    }
    checkLink_ = false;
}

// ---- NPC dialogs

void GameLayer::doGetNpcDialogs() {
    MapNPCVO* place = getCurrentSelectNPC();
    NPCVO* npc = place ? place->getNpc() : nullptr;
    if (!npc) {
        checkLink_ = false;
        setCurrentSelectNPC(nullptr);
        return;
    }
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(GameLayer::getNpcDialogsResult),
                                SERVICE_FN(GameLayer::getNpcDialogsFault));
    service->getNpc(npc->getId());
}

void GameLayer::getNpcDialogsResult(engine::Object* reply) {
    ce::removeLoading();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // Only status 0 with an NPCVO inside counts; everything else leaves npc null and goes to the
    // branches at the end.
    NPCVO* npc = envelope && envelope->getStatus() == 0 ? dynamic_cast<NPCVO*>(envelope->getResultData()) : nullptr;
    MultiLayerScene* scene = gameScene();
    if (npc && scene) {
        NPCTaskVO* chosen = nullptr;
        if (engine::Array* tasks = npc->getAcceptableTasks()) {
            const int preferred = ZQAI::getAI()->getAcceptTaskId();
            for (engine::Object* element : *tasks) {
                auto* task = dynamic_cast<NPCTaskVO*>(element);
                if (!task) continue;
                const int status = task->getStatus();
                // The offered task that auto-play wants to accept wins at once and ends the
                // search.
                if (status == kTaskOffered && task->getTask() && task->getTask()->getId() == preferred) {
                    chosen = task;
                    break;
                }
                // The last task decides.
                chosen = status != kTaskTaken && status != kTaskCompleted ? task : nullptr;
            }
        }
        if (chosen) {
            scene->doShowDialogsView(chosen->getTask() ? chosen->getTask()->getDialogs() : nullptr, chosen,
                                     kTaskDialog);
        } else {
            scene->doShowDialogsView(npc->getDialogs(), getCurrentSelectNPC(), kNpcDialog);
        }
    } else if (envelope && envelope->getStatus() != 0) {
        // A refusal is told, not only logged.
        GameUtil::getInstance()->alertViewForOperateFail(envelope->getStatus());
    } else {
        engine::warn("GameLayer: the NPC's reply holds no NPC; no dialog");
    }
    checkLink_ = false;
    // Cleared only now, since the NPC dialog above still needs the selected place.
    setCurrentSelectNPC(nullptr);
}

void GameLayer::getNpcDialogsFault(engine::Object*) {
    ce::removeLoading();
    checkLink_ = false;
    setCurrentSelectNPC(nullptr);
}

// ---- gathering

void GameLayer::doStartPickArticles() {
    pickTicks_ = 0;
    // pickState_ is 0 when idle, 1 while the bar runs and 2 while the server is asked;
    // doStopPickArticles relies on it to know whether a gathering can still be broken off.
    pickState_ = 1;
    MapArticleVO* article = getCurrentSelectArticle();
    engine::Array* beans = article ? article->getArticles() : nullptr;
    // Only the first of the article's beans decides which bag is checked for room. If there is
    // none, the check is skipped and the gathering starts.
    auto* first = beans && beans->count() > 0 ? dynamic_cast<ArticleBeanVO*>(beans->objectAtIndex(0)) : nullptr;
    ArticleVO* definition = first ? first->getArticle() : nullptr;
    if (definition && LeadingActorUtil::getActorPackEmptyNumByPackType(definition->getPackType()) == 0) {
        info(LOC_FORMAT("M_GAMELAYER_033", GameUtil::getPackNameByPackType(definition->getPackType())));
        // A full bag ends the gathering before it begins: nothing waits for it.
        pickState_ = 0;
        checkLink_ = false;
        ZQAI* ai = ZQAI::getAI();
        if (ai->ai_CurrentStepType() == kGatherStep) ai->ai_Exit();
        return;
    }
    // Kept apart from the selection, so the request and the report to auto-play name the article
    // that was gathered even if another item has been selected since.
    pickingArticleId_ = article ? article->getId() : 0;
    schedule(SCHEDULE_FN(GameLayer::onUpdataPickArticlesStatus), kPickTickSeconds);
}

void GameLayer::onUpdataPickArticlesStatus(float) {
    ++pickTicks_;
    // At the last tick the state moves to 2 and the timer stops before the request goes out, so
    // the article is asked for once.
    if (pickTicks_ >= kPickTicks) {
        pickState_ = 2;
        unschedule(SCHEDULE_FN(GameLayer::onUpdataPickArticlesStatus));
        MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
        GameService* service = GameService::getInstance();
        service->addCurrentListener(this, SERVICE_FN(GameLayer::pickArticlesResult),
                                    SERVICE_FN(GameLayer::pickArticlesFault));
        service->pickArticlesFromMap(map ? map->getBaseMapId() : std::string(), pickingArticleId_);
    }
    showPickBar(pickTicks_, "M_GAMELAYER_013");
}

// Shared by the dig and the gathering. Without a main screen no bar is drawn, but the callers'
// counters run on and their actions still finish.
void GameLayer::showPickBar(int ticks, const char* captionKey) {
    MainUIController* main = ViewManager::getInstance()->cachedMainUIController();
    if (!main) return;
    // The bar keeps the caption it opened with: the text is looked up once, not
    // at every tick.
    main->doSetPickArticlesProgress(static_cast<float>(ticks),
                                    main->isPickProgressShown() ? std::string() : LOC_TEXT(captionKey));
}

void GameLayer::closePickBar() {
    if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) {
        main->closePickArticlesProgress();
    }
}

// State, action and bar are cleared first, so success and failure alike leave the player free to
// act again.
void GameLayer::pickArticlesResult(engine::Object* reply) {
    pickState_ = 0;
    checkLink_ = false;
    closePickBar();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    const bool accepted = GameUtil::getInstance()->checkStatus(envelope);
    // A success without what the player got is no pick.
    auto* gain = accepted ? dynamic_cast<ActorAcquisitionVO*>(envelope->getResultData()) : nullptr;
    if (gain) {
        LeadingActorUtil::updateByActorAcquisition(gain);
        GameUtil::showScreenAwardEffectWithAcquisitions(gain->getAcquisitions());
        ZQAI::getAI()->aiCallBack_PickArticle(pickingArticleId_);
        return;
    }
    const char* key = "M_GAMELAYER_029";
    // Three statuses have their own text. Others get the general one, including status 0 whose
    // data is no ActorAcquisitionVO.
    switch (statusOf(reply)) {
        case 8028:
            key = "GAMELAYER_BIN_008";
            break;
        case 8091:
            key = "GAMELAYER_BIN_007";
            break;
        case 8095:
            key = "GAMELAYER_BIN_009";
            break;
        default:
            break;
    }
    failure(key);
    doStopPickArticles();
    ZQAI* ai = ZQAI::getAI();
    // Auto-play on its gather step leaves it here; aiCallBack_PickArticle, which reports a pick,
    // is reached only on success.
    if (ai->ai_CurrentStepType() == kGatherStep) ai->ai_Exit();
}

void GameLayer::pickArticlesFault(engine::Object*) {
    pickState_ = 0;
    checkLink_ = false;
    closePickBar();
    failure("S_ABORTED_CONNECTION");
}

// Breaks off a gathering while its bar runs. It returns true only when the request is already at
// the server: then nothing is touched, and checkLink_ waits for the reply. In state 0 it just
// closes the bar.
bool GameLayer::doStopPickArticles() {
    if (pickState_ == 2) return true;
    closePickBar();
    if (pickState_ == 1) {
        unschedule(SCHEDULE_FN(GameLayer::onUpdataPickArticlesStatus));
        pickTicks_ = 0;
        pickState_ = 0;
        // The gathering held the action, so breaking it off must give it back, or the next exit or
        // item would be ignored.
        checkLink_ = false;
    }
    return false;
}
