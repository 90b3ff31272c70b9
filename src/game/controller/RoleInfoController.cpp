/*
 * Runs the character screen and the player's item actions against the game server. The screen half
 * turns the head selected in the role bar into a name, bars and a matching page on the right. In
 * the action half a method checks its input, keeps in a Sent what the reply will need, and lets
 * send() issue the command. The handler gets null for a refused reply and shows a text by status;
 * otherwise it updates the shared player data first and then redraws the pages that read it.
 */
#include "game/controller/RoleInfoController.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/ChestOpenCost.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/HpMpRefillResultVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/Profession.h"
#include "Models/model/ActorTreasureMapVO.h"
#include "Models/model/Title.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CETouchEvent.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/MercenaryFeatureController.h"
#include "game/controller/RoleExtInfoController.h"
#include "game/controller/RolePackController.h"
#include "game/controller/ScreenCommand.h"
#include "game/controller/TrumpController.h"
#include "game/controller/WarehouseController.h"
#include "game/model_addition/FigureAddition.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/RIControl.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "utils/ZQUtils.h"

namespace {

constexpr const char* kTag = "RoleInfoController";
constexpr float kShort = 1.0f;
constexpr float kMedium = 1.5f;
constexpr float kLong = 3.0f;
// The button index with which the rename prompt reports a confirmed name.
constexpr int kConfirm = 1;
constexpr int kArticleEquipment = 1;
constexpr int kArticleProperty = 2;
// The only target type of a chest's cost that is deducted here after opening.
constexpr int kChestCostTargetCurrency = 4;
constexpr int kOtherPlayerEquipmentState = 2;
constexpr int kPackTypeEquipment = 1;
constexpr int kPackTypeBank = 5;

namespace status {
constexpr int kPackFull = 8016;
constexpr int kUse9 = 8020;
constexpr int kUse10 = 8021;
// A status can mean different things to different actions: 8022 has a text of its own when a
// property is used, but shows the chest's cost when a chest is opened. That is why each handler
// brings its own list of texts.
constexpr int kUse11 = 8022;
constexpr int kRefillEmpty = 8026;
constexpr int kUse12 = 8031;
constexpr int kNoSuchPlayer = 8032;
constexpr int kGoldShort = 8043;
constexpr int kTreasureMapInUse = 8057;
constexpr int kMapNotAllowed = 8018;
constexpr int kCost8058 = 8058;
constexpr int kCost8060 = 8060;
constexpr int kNameRefused8065 = 8065;
constexpr int kNothingToMerge = 8067;
constexpr int kNameRefused8070 = 8070;
constexpr int kCost8072 = 8072;
constexpr int kNameTaken = 1062;
constexpr int kNameRefused8000 = 8000;
}  // namespace status

GameService* game() { return GameService::getInstance(); }
GameUtil* util() { return GameUtil::getInstance(); }
ViewManager* screens() { return ViewManager::getInstance(); }

// A failure text per status; `generic` sends the rest to the operation's failure.
struct FailText {
    int status;
    // The localisation key, looked up only when its row matches.
    const char* key;
    float seconds;
};

// The first row with the status wins. With the single row {8016, "S_NOSPACE_PACK", 1}, status 8016
// shows that text, while 8031 falls through to the general failure alert. An empty list sends
// every status there, including the -1 that send() passes for a reply of an unexpected type.
void showFailure(int status, std::initializer_list<FailText> texts, bool generic = true) {
    for (const FailText& text : texts) {
        if (text.status == status) {
            ce::showFailMsg(LOC_TEXT(text.key), text.seconds);
            return;
        }
    }
    if (generic) util()->alertViewForOperateFail(status);
}

// A reply that counts as a success but lacks what the next step needs.
void unusableReply(const char* command) {
    // The command name completes the wording, so "mountEquipment" gives "the record of
    // mountEquipment". The joined string lives until the call returns, which keeps the pointer
    // valid for that long.
    ScreenCommand::showMissingResult(kTag, (std::string("the record of ") + command).c_str());
}

// The slot the figure wears the piece in (the first key holding it); -1 when it
// does not wear it.
int slotOf(FigureVO* figure, const ActorEquipmentVO* equipment) {
    const engine::Dictionary* mounted = figure ? figure->getMountedEquipments() : nullptr;
    if (!mounted || !equipment) return -1;
    for (const auto& entry : *mounted) {
        const auto* piece = dynamic_cast<const ActorEquipmentVO*>(entry.object);
        // Pieces are compared by id, because the worn record and the one passed in may be
        // different objects for the same piece.
        if (!piece || piece->getId() != equipment->getId()) continue;
        // The slot's key comes from the server: only a number names a slot.
        char* end = nullptr;
        // The end pointer shows how much was read: "7" is read whole and gives 7, "7a" stops at
        // the letter and an empty key reads nothing, so both give -1. The limits of 0 and 100 are
        // tested on the long, before it is narrowed to int.
        const long slot = std::strtol(entry.key.c_str(), &end, 10);
        return (end != entry.key.c_str() && *end == '\0' && slot >= 0 && slot <= 100) ? static_cast<int>(slot) : -1;
    }
    return -1;
}

// The record the packs hold now for an item sent with a request; none when it has
// left them (a push may have replaced the pack with new records meanwhile).
template <class T>
T* heldNow(const T* sent) {
    if (!sent) return nullptr;
    // The search covers only the pack the record names, so an item that has since moved to another
    // pack counts as gone.
    ActorPackVO* pack = LeadingActorUtil::getActorPackById(sent->getActorPackId());
    if (!pack) return nullptr;
    // The packs key their items by the record id written as decimal text.
    const std::string key = std::to_string(sent->getId());
    for (engine::Dictionary* items : {pack->getEquipments(), pack->getProperties()}) {
        // A missing entry and a record of the wrong type both come out of the cast as null, and
        // the search goes on to the properties.
        if (auto* held = items ? dynamic_cast<T*>(items->objectForKey(key)) : nullptr) return held;
    }
    return nullptr;
}

// An article without a definition is worth 0, so selling it credits nothing.
long long returnValueOf(const ActorArticleVO* article) {
    const ArticleVO* definition = article ? article->getArticle() : nullptr;
    return definition ? definition->getReturnValue() : 0;
}

// The inventory and the warehouse repaint through their own operations: reload the
// items from the packs, or rebuild the whole page.
void reloadInventory() {
    if (RolePackController* pack = screens()->cachedRolePackController()) pack->reloadData();
}
void rebuildInventory() {
    if (RolePackController* pack = screens()->cachedRolePackController()) pack->refreshView();
}
void refreshWarehouse() {
    if (WarehouseController* bank = screens()->cachedWarehouseController()) bank->refreshView();
}
void refreshEquipment() {
    if (EquipmentController* equipment = screens()->cachedEquipmentController()) equipment->refreshView();
}
void refreshTrump() {
    if (TrumpController* trump = screens()->cachedTrumpController()) trump->refreshView();
}

bool hasWhiteSpace(const std::string& name) {
    for (const char ch : name) {
        // The cast is required: isspace is undefined for negative values, and the bytes of
        // non-ASCII characters are negative where char is signed.
        if (std::isspace(static_cast<unsigned char>(ch))) return true;
    }
    return false;
}

// The numbers arrive as strings. A missing array or an entry of another type reads as 0; callers
// check the length before they ask for an index.
int entryInt(engine::Array* entries, unsigned index) {
    const auto* text = entries ? dynamic_cast<const engine::String*>(entries->objectAtIndex(index)) : nullptr;
    return text ? text->intValue() : 0;
}

// Costs belong to a kind of chest, so the lookup uses the article id and not the id of the stack.
// Null means that the kind has no cost entry.
ChestOpenCost* chestCostOf(const ActorArticleVO* chest) {
    const InitialBean* initial = GameData::getInstance()->getInitialBean();
    return initial && chest ? initial->chestOpenCostOf(chest->getArticleId()) : nullptr;
}

}  // namespace

// What an action was sent for; retained with its request until the reply.
class RoleInfoController::Sent : public engine::Object {
public:
    // The new object is autoreleased, so it outlives the current turn only once a request retains
    // it. Fill it and hand it to send() straight away.
    static Sent* create() {
        Sent* sent = new Sent();
        sent->autorelease();
        return sent;
    }

    // The item an action works on (the item leaving the pack, the article sold, the
    // property used, the chest, the rename card), and the one entering the pack
    // when a mercenary changes equipment.
    KeptRecord<ActorArticleVO> first;
    // Null when the mercenary wore nothing of that kind, and the same record as `first` when a
    // piece is taken off.
    KeptRecord<ActorArticleVO> second;
    // The pack as it was when its upgrade was requested; the price is read from it later.
    KeptRecord<ActorPackVO> pack;
    // The title to put on the character after the server accepts, as the reply itself is not read
    // for it.
    KeptRecord<ActorTitle> title;
    // A batch of sold articles, held so that their value can still be worked out after they have
    // left the packs.
    KeptRecord<engine::Array> articles;
    // The name as it was sent; the handler applies this one.
    std::string name;
    // Tells the reply handler which of the player's mercenaries the returned record replaces.
    int mercenaryId = 0;
    int packId = 0;
    // The pieces of the stack in `first` that are thrown away.
    int amount = 0;
};

RoleInfoController::RoleInfoController(RoleInfoView* view) : ScreenController(view) {}

RoleInfoController::~RoleInfoController() {
    // Cancels a refresh that is still waiting, since the scheduler would otherwise call into a
    // destroyed controller.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        SCHEDULE_FN(RoleInfoController::delayRefreshView), this);
}

bool RoleInfoController::init() {
    if (!ScreenController::init()) return false;
    RoleInfoView* view = getView();
    // The view is required, the role bar is not: without a bar no figure can be selected, and the
    // refresh methods return early.
    if (!view) return false;
    view->addEventListener(this, CEEVENT_FN(RoleInfoController::onTouchBegan), CETouchEvent::EVENT_TOUCHED_BEGAN);
    view->addEventListener(this, CEEVENT_FN(RoleInfoController::onTouchMoved), CETouchEvent::EVENT_TOUCHED_MOVED);
    view->addEventListener(this, CEEVENT_FN(RoleInfoController::onTouchEnd), CETouchEvent::EVENT_TOUCHED_END);
    view->addEventListener(this, CEEVENT_FN(RoleInfoController::onTouchCancel), CETouchEvent::EVENT_TOUCHED_CANCEL);
    if (RoleBar* bar = view->getRoleBar()) {
        bar->addEventListener(this, CEEVENT_FN(RoleInfoController::onRoleBarItemSelected), RoleBar::Event_ItemSelected);
    }
    return true;
}

// ---- the screen

void RoleInfoController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // The first drawing is left to the scheduler, because refreshView does nothing until the view
    // is running.
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        SCHEDULE_FN(RoleInfoController::delayRefreshView), this, 0, 0, 0.0f, false);
}

void RoleInfoController::onViewExit(CEEvent* event) { ScreenController::onViewExit(event); }

void RoleInfoController::delayRefreshView(float) {
    refreshView();
    engine::androidLog(engine::kLogDebug, kTag, "RoleInfoController---------delayRefreshView------->do once");
}

void RoleInfoController::refreshView() {
    RoleInfoView* view = getView();
    RoleBar* bar = view ? view->getRoleBar() : nullptr;
    // The actor has to be set before the delayed call comes, or the screen stays undrawn until the
    // next refresh.
    if (!view || !view->isRunning() || !bar || !getActor()) return;
    // The team goes in before the index, which counts within that list. The index is kept in
    // GameUtil and not here, so the head chosen last is selected again when the screen returns.
    bar->setData(addition::role::teamRoles(getActor()));
    bar->setSelectedIndex(GameUtil::getRoleBarIndex(), true);
}

// Decides which bars go with the kind of figure shown. Going from kStateOwn to kStateBattle, for
// instance, hides the role bar, the experience bar and both fitness controls and shows the
// profession label. A repeated state returns at once, so visibility changed elsewhere is not
// restored by setting the same state again.
void RoleInfoController::setViewState(int state) {
    if (state == viewState_) return;
    viewState_ = state;
    RoleInfoView* view = getView();
    // The state is stored before this check, so changeRightView can read it even while there is no
    // view.
    if (!view) return;
    bool roleBar = true;
    bool ownBars = false;
    switch (state) {
    case kStateOwn:
        ownBars = true;
        break;
    case kStateOtherPlayer:
    case kStateMercenary:
        break;
    case kStateBattle:
        roleBar = false;
        break;
    default:
        // An unknown state leaves every control as it was.
        return;
    }
    if (view->getRoleBar()) view->getRoleBar()->setVisible(roleBar);
    if (view->getExpBar()) view->getExpBar()->setVisible(ownBars);
    if (view->getFitnessTL()) view->getFitnessTL()->setVisible(ownBars);
    if (view->getFitnessBar()) view->getFitnessBar()->setVisible(ownBars);
    if (view->getProLabel()) view->getProLabel()->setVisible(!ownBars);
}

void RoleInfoController::onRoleBarItemSelected(CEEvent* event) {
    RoleInfoView* view = getView();
    auto* bar = event ? dynamic_cast<RoleBar*>(event->getEventTarget()) : nullptr;
    if (!view || !view->isRunning() || !bar) return;
    // Stored before the figure is looked at, so that refreshView comes back to this head.
    GameUtil::setRoleBarIndex(bar->getSelectedIndex());
    FigureVO* figure = bar->selectedRole();
    if (!figure) return;
    if (view->getRIControl()) view->getRIControl()->refreshByFigure(figure);
    const std::string level = LOC_TEXT("S_LEVEL");
    if (auto* own = dynamic_cast<LeadingActorVO*>(figure)) {
        // A missing level record leaves both maximums at 0 and the level shown as 0.
        const ActorLevel* record = own->getLevel();
        const long long needed = record ? record->getExp() : 0;
        const int maxFitness = record ? record->getFitness() : 0;
        if (view->getNameLabel()) view->getNameLabel()->setString(own->getName());
        if (ce::CEProgress* exp = view->getExpBar()) {
            exp->setProgressWithValue(static_cast<float>(own->getExp()), static_cast<float>(needed));
            const std::string profession = own->getProfession() ? own->getProfession()->getName() : "";
            // Level, level word and profession are joined with one space: level 12, word "L" and
            // profession "P" give "12L P".
            exp->setTitle(engine::formatString("%d%s %s", record ? record->getLevel() : 0, level.c_str(), profession.c_str()));
        }
        if (ce::CEProgress* fitness = view->getFitnessBar()) {
            fitness->setProgressWithValue(static_cast<float>(own->getFitness()), static_cast<float>(maxFitness));
            fitness->setTitle(engine::formatString("%d/%d", own->getFitness(), maxFitness));
        }
    } else if (auto* other = dynamic_cast<ActorInfoVO*>(figure)) {
        if (view->getNameLabel()) view->getNameLabel()->setString(other->getName());
        if (view->getProLabel()) {
            const ActorLevel* record = other->getLevel();
            // Another player's record carries only the id of the profession, so its name is looked
            // up; the own character holds the whole record.
            view->getProLabel()->setString(
                engine::formatString("%d%s %s", record ? record->getLevel() : 0, level.c_str(),
                                     GameUtil::getProfessionNameById(other->getProfession()).c_str()));
        }
    } else if (auto* mercenary = dynamic_cast<ActorMercenaryVO*>(figure)) {
        // Name, level and element of a mercenary come from its monster definition, two records
        // away, and either of them may be absent.
        MonsterVO* monster = mercenary->getMercenary() ? mercenary->getMercenary()->getMonster() : nullptr;
        if (view->getNameLabel()) view->getNameLabel()->setString(addition::role::getStarName(monster));
        if (view->getProLabel() && monster) {
            view->getProLabel()->setString(
                engine::formatString("%d%s %s", monster->getLevel(), level.c_str(),
                               GameUtil::getFiveElementNameByCode(monster->getFeCode()).c_str()));
        }
    }
    // Comes last because it sets the view state, which decides whether the labels and bars filled
    // above are visible.
    changeRightView();
}

void RoleInfoController::changeRightView() {
    RoleInfoView* view = getView();
    RoleBar* bar = view ? view->getRoleBar() : nullptr;
    FigureVO* figure = bar ? bar->selectedRole() : nullptr;
    // Also guards calls from outside the selection event, when no head may be selected yet.
    if (!view || !view->isRunning() || !figure) return;
    if (view->getRIControl()) view->getRIControl()->refreshByFigure(figure);
    DialogView* right = nullptr;
    if (dynamic_cast<LeadingActorVO*>(figure)) {
        setViewState(kStateOwn);
        right = viewOf(screens()->actorExtInfoController(figure));
    } else if (dynamic_cast<ActorInfoVO*>(figure)) {
        // Battle is kept when the selection moves to another player or a mercenary, whereas
        // selecting the own character sets kStateOwn whatever the state was.
        setViewState(viewState_ == kStateBattle ? kStateBattle : kStateOtherPlayer);
        right = viewOf(screens()->actorExtInfoController(figure));
    } else if (auto* mercenary = dynamic_cast<ActorMercenaryVO*>(figure)) {
        const bool battle = viewState_ == kStateBattle;
        setViewState(battle ? kStateBattle : kStateMercenary);
        MercenaryFeatureController* feature = screens()->getMercenaryFeatureController();
        if (feature) {
            // The page forgets whose screen it serves each time it leaves, also when the
            // player only went to the own head and back.
            feature->setIsMyActor(!battle && dynamic_cast<LeadingActorVO*>(getActor()) != nullptr);
            feature->setActorMercenary(mercenary);
        }
        right = viewOf(feature);
    }
    // A page already on the stage is left there, which avoids a needless exit and entry when the
    // selection moves between figures that share it.
    if (right && !right->isRunning()) TMView::getInstance()->replaceView(right, DialogView::kAlignRight);
}

void RoleInfoController::onTouchBegan(CEEvent* event) {
    auto* touch = dynamic_cast<CETouchEvent*>(event);
    RoleInfoView* view = getView();
    if (!touch || !view) return;
    // The moved handler shows the tooltip, so it shows on touch-down already.
    view->dispatchEvent(CETouchEvent::create(CETouchEvent::EVENT_TOUCHED_MOVED, touch->getPoint()));
}

void RoleInfoController::onTouchMoved(CEEvent* event) {
    auto* touch = dynamic_cast<CETouchEvent*>(event);
    RoleInfoView* view = getView();
    RoleBar* bar = view ? view->getRoleBar() : nullptr;
    FigureVO* figure = bar ? bar->selectedRole() : nullptr;
    if (!touch || !figure) return;
    RIControl* panel = view->getRIControl();
    // Pairs each control with the number that tells showFigureDataTooltip which value to explain.
    // A control the view lacks is entered as null and skipped below.
    const std::pair<engine::Node*, int> targets[] = {
        {view->getExpBar(), 1},
        {view->getFitnessBar(), 2},
        {panel ? panel->getHPBar() : nullptr, 3},
        {panel ? panel->getMPBar() : nullptr, 4},
        {panel ? panel->getAttackVL() : nullptr, 5},
        {panel ? panel->getDefenseVL() : nullptr, 6},
        {panel ? panel->getItdVL() : nullptr, 7},
    };
    for (const auto& target : targets) {
        // The touch point is compared with rectangles in world coordinates, and the first hit ends
        // the search, so where controls overlap the earlier entry wins.
        if (target.first && EngineUtil::getNodeWorldRect(target.first).containsPoint(touch->getPoint())) {
            GameUtil::showFigureDataTooltip(figure, target.second, touch->getPoint());
            return;
        }
    }
    // Reached when the finger is over none of the controls, so sliding off a bar hides its
    // tooltip.
    ce::removeToolTip();
}

void RoleInfoController::onTouchEnd(CEEvent*) { ce::removeToolTip(); }

void RoleInfoController::onTouchCancel(CEEvent*) { ce::removeToolTip(); }

void RoleInfoController::getActorInfoById(int actorId) {
    // An empty Sent is enough here, because the handler takes everything from the reply.
    send(Sent::create(), &RoleInfoController::getActorInfoByIdResult,
         [actorId] { game()->getActorInfoById(actorId); });
}

void RoleInfoController::getActorInfoByIdResult(Sent&, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {{status::kNoSuchPlayer, "VC_OTHERROLEINFO_002", kShort}});
        return;
    }
    auto* info = dynamic_cast<ActorInfoVO*>(accepted->getResultData());
    if (!info) {
        unusableReply("actorInfo");
        return;
    }
    // Stored as shared data before the other player's pages are created.
    GameData::getInstance()->setActorInfo(info);
    MyTabbar* tabbar = screens()->createTabbar(kTabbarOtherActor);
    DialogView* equipment = viewOf(screens()->actorEquipmentController(info, kOtherPlayerEquipmentState));
    DialogView* detail = viewOf(screens()->getArticleDetailController());
    // The tab strip, the equipment page and the detail page go on the stage in one call.
    TMView::getInstance()->showView(tabbar, equipment, detail);
}

// ---- how every action runs

template <class Command>
void RoleInfoController::send(Sent* sent, ReplyHandler handler, Command command) {
    // Every action passes through here. The loading message goes up, the listener is registered
    // with the Sent, and the command follows. When the reply comes, the handler receives either
    // the accepted envelope or null with a status. It has to be a member taking (Sent&,
    // GameServiceVO*, int).
    ce::showLoadingMsg("");
    requests_.listen(
        sent,
        [this, handler, life = requests_.lifetime()](engine::Object* record, engine::Object* reply) {
            // The loading message goes before the status check, so that it does not stay over a
            // failure text.
            ce::removeMsg();
            auto* envelope = dynamic_cast<GameServiceVO*>(reply);
            // checkStatus may destroy this controller, so the lifetime token, captured by value,
            // is tested before any member is touched.
            const bool ok = util()->checkStatus(envelope);
            // An ended session (8001) purges the screens, this one among them.
            if (life.expired()) return;
            (this->*handler)(*static_cast<Sent*>(record), ok ? envelope : nullptr, envelope ? envelope->getStatus() : -1);
        },
        [this](engine::Object*, engine::Object* fault) { invokeServerFalut(fault); });
    // Sent last, so that the listener is in place before a reply can arrive.
    command();
}

void RoleInfoController::invokeServerFalut(engine::Object* fault) {
    // The fault may be something other than a string; the alert is then called without a text.
    const auto* text = dynamic_cast<const engine::String*>(fault);
    util()->alertViewForNetworkError(text ? text->getCString() : nullptr);
}

// ---- equipment

void RoleInfoController::mountEquipment(ActorEquipmentVO* equipment) {
    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    if (!equipment || !actor) return;
    // A negative position means there is no slot for the piece on this character, and nothing is
    // sent.
    const int position = GameUtil::getMountPositionByEquipment(equipment->getEquipment(), false, actor);
    if (position < 0) return;
    const int id = equipment->getId();
    send(Sent::create(), &RoleInfoController::mountEquipmentResult,
         [id, position] { game()->mountEquipment(id, position); });
}

void RoleInfoController::unmountEquipment(ActorEquipmentVO* equipment) {
    // Taking off uses the same command as putting on, with the slot the piece already occupies:
    // piece 501 found under key "3" sends mountEquipment(501, 3). A piece that is not worn gives
    // -1 and sends nothing.
    const int position = slotOf(LeadingActorUtil::getLeadingActor(), equipment);
    if (position < 0) return;
    const int id = equipment->getId();
    send(Sent::create(), &RoleInfoController::mountEquipmentResult,
         [id, position] { game()->mountEquipment(id, position); });
}

void RoleInfoController::mountEquipmentResult(Sent&, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {{status::kPackFull, "S_NOSPACE_PACK", kShort}});
        return;
    }
    // The reply carries the whole character, so putting on and taking off can share this handler.
    auto* actor = dynamic_cast<LeadingActorVO*>(accepted->getResultData());
    if (!actor) {
        unusableReply("mountEquipment");
        return;
    }
    ZQUtils::doPlayEffectMusic("equip");
    // Has to come before the refreshes below, which redraw from the shared character.
    GameData::getInstance()->updateLeadingActor(actor);
    // The flag works once: the success text is shown for the next accepted change only and has to
    // be set again for another.
    if (showEquipmentMountedTips_) {
        ce::showSucMsg(LOC_TEXT("VC_ROLEINFO_006"), kMedium);
        showEquipmentMountedTips_ = false;
    }
    refreshEquipment();
    refreshTrump();
    reloadInventory();
}

void RoleInfoController::mountEquipment(ActorEquipmentVO* equipment, ActorMercenaryVO* mercenary) {
    if (!equipment || !mercenary) return;
    EquipmentVO* definition = equipment->getEquipment();
    const int position = GameUtil::getMountPositionByEquipment(definition, false, mercenary);
    if (position < 0) return;
    engine::Array* worn = GameUtil::getMountedEquipmnetsByPosition(definition->getPosition(), mercenary);
    // The piece now worn in that position, which will return to the pack. With nothing worn it is
    // null, and the reply then only takes the new piece out of the pack.
    auto* entering = worn && worn->count() > 0 ? dynamic_cast<ActorEquipmentVO*>(worn->objectAtIndex(0)) : nullptr;
    mountMercenary(equipment, mercenary, position, entering);
}

void RoleInfoController::unmountEquipment(ActorEquipmentVO* equipment, ActorMercenaryVO* mercenary) {
    const int position = slotOf(mercenary, equipment);
    if (position < 0) return;
    // Passing the piece as its own replacement is how the reply handler recognises taking off.
    mountMercenary(equipment, mercenary, position, equipment);
}

void RoleInfoController::mountMercenary(ActorEquipmentVO* equipment, ActorMercenaryVO* mercenary, int position,
                                        ActorEquipmentVO* entering) {
    Sent* sent = Sent::create();
    sent->first.set(equipment);
    sent->second.set(entering);
    // Both records and the mercenary's id are kept because the reply brings the mercenary but not
    // the pack changes.
    sent->mercenaryId = mercenary->getId();
    const int id = equipment->getId();
    const int mercenaryId = mercenary->getId();
    send(sent, &RoleInfoController::mountMercenaryResult,
         [mercenaryId, id, position] { game()->mountMercenary(mercenaryId, id, position); });
}

void RoleInfoController::mountMercenaryResult(Sent& sent, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {{status::kPackFull, "S_NOSPACE_PACK", kShort}});
        return;
    }
    auto* mercenary = dynamic_cast<ActorMercenaryVO*>(accepted->getResultData());
    if (!mercenary) {
        unusableReply("mountMercenaryEquipment");
        return;
    }
    ZQUtils::doPlayEffectMusic("equip");
    // Replaced under the id that was sent, before the equipment page is redrawn.
    LeadingActorUtil::replaceActorMercenary(mercenary, sent.mercenaryId);
    // Taking off: the piece leaves the mercenary and enters the pack again. The key
    // is read before removing, which may release the last hold on the record.
    ActorArticleVO* leaving = sent.first.get();
    ActorArticleVO* entering = sent.second.get();
    // Putting A on over B removes A from the pack and adds B; with an empty slot A is only
    // removed. Taking A off has A on both sides, so nothing is removed and A is added.
    if (leaving != entering) LeadingActorUtil::removeActorArticle(leaving);
    if (entering) LeadingActorUtil::addActorArticle(entering);
    refreshEquipment();
    reloadInventory();
}

void RoleInfoController::extractEquipment(ActorEquipmentVO* equipment) {
    if (!equipment) return;
    const int id = equipment->getId();
    send(Sent::create(), &RoleInfoController::extractEquipmentResult, [id] { game()->extractEquipment(id); });
}

void RoleInfoController::extractEquipmentResult(Sent&, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {{status::kPackFull, "S_NOSPACE_PACK", kShort}});
        return;
    }
    // The reply lists only what changed in the packs, so it is applied to them and does not
    // replace them.
    auto* changes = dynamic_cast<PackArticleChangesVO*>(accepted->getResultData());
    if (!changes) {
        unusableReply("extractEquipment");
        return;
    }
    ce::showSucMsg(LOC_TEXT("S_OPERATE_SUC"), kShort);
    LeadingActorUtil::updatePackByChanges(changes);
    reloadInventory();
}

// ---- selling

void RoleInfoController::sellActorArticle(ActorArticleVO* article) {
    if (!article) return;
    Sent* sent = Sent::create();
    sent->first.set(article);
    // Equipment is sold by a list of ids, here with one entry, and a property by its id and the
    // full count of the stack. An article of neither type sends nothing.
    if (auto* equipment = dynamic_cast<ActorEquipmentVO*>(article)) {
        const std::vector<int> ids{equipment->getId()};
        send(sent, &RoleInfoController::sellActorArticleResult, [ids] { game()->sellEquipment(ids); });
    } else if (auto* property = dynamic_cast<ActorPropertyVO*>(article)) {
        const int id = property->getId();
        const int count = property->getCount();
        send(sent, &RoleInfoController::sellActorArticleResult, [id, count] { game()->sellProperty(id, count); });
    }
}

void RoleInfoController::sellActorArticleResult(Sent& sent, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {});
        return;
    }
    ZQUtils::doPlayEffectMusic("trade");
    ActorArticleVO* article = sent.first.get();
    // The server's reply is not read for an amount; the money comes from the article's return
    // value. A stack of 5 at 20 each credits 100, a piece of equipment its value once.
    long long value = returnValueOf(article);
    const ArticleVO* definition = article->getArticle();
    if (definition && definition->getArticleType() == kArticleProperty) {
        if (auto* stack = dynamic_cast<ActorPropertyVO*>(article)) value *= stack->getCount();
    }
    LeadingActorUtil::addCurrency(value, LeadingActorUtil::kCurrencyMoney);
    // A push may already have taken the article out, so it is removed only while the pack still
    // holds that id.
    if (heldNow(article)) LeadingActorUtil::removeActorArticle(article);
    reloadInventory();
}

void RoleInfoController::sellActorArticles(engine::Array* articles) {
    std::vector<int> ids;
    // A separate array keeps the batch unchanged if the caller alters its own list while the
    // request is out.
    engine::Array* batch = engine::Array::create();
    for (ActorArticleVO* article : engine::each<ActorArticleVO>(articles)) {
        ids.push_back(article->getId());
        batch->addObject(article);
    }
    // An empty selection sends nothing, so no loading message appears.
    if (ids.empty()) return;
    Sent* sent = Sent::create();
    sent->articles.set(batch);
    send(sent, &RoleInfoController::sellActorArticlesResult, [ids] { game()->sellArticleToShop(ids); });
}

void RoleInfoController::sellActorArticlesResult(Sent& sent, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {});
        return;
    }
    ZQUtils::doPlayEffectMusic("trade");
    ce::showSucMsg(LOC_TEXT("VC_ROLEINFO_022"), kShort);
    long long sum = 0;
    // The loop runs over the kept batch, so removing articles from the packs does not disturb it.
    for (ActorArticleVO* article : engine::each<ActorArticleVO>(sent.articles.get())) {
        long long value = returnValueOf(article);
        if (auto* stack = dynamic_cast<ActorPropertyVO*>(article)) value *= stack->getCount();
        // One equipment worth 30 and a stack of 4 at 10 each make 30 + 40 = 70, credited in a
        // single step after the loop.
        sum += value;
        if (heldNow(article)) LeadingActorUtil::removeActorArticle(article);
    }
    LeadingActorUtil::addCurrency(sum, LeadingActorUtil::kCurrencyMoney);
    reloadInventory();
}

// ---- abandoning

void RoleInfoController::abandonProperty(ActorPropertyVO* property, int amount) {
    // An amount below 1 is dropped before a request is made.
    if (!property || amount < 1) return;
    Sent* sent = Sent::create();
    sent->first.set(property);
    sent->amount = amount;
    const int id = property->getId();
    send(sent, &RoleInfoController::abandonPropertyResult, [id, amount] { game()->abandonProperty(id, amount); });
}

void RoleInfoController::abandonPropertyResult(Sent& sent, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {});
        return;
    }
    // The cast holds because abandonProperty puts nothing but a property in `first`. The amount is
    // taken from the stack held now, whose record may be newer than the one sent; if the stack has
    // gone, only the page is reloaded.
    if (auto* stack = heldNow(static_cast<ActorPropertyVO*>(sent.first.get()))) {
        LeadingActorUtil::removeActorProperty(stack, sent.amount);
    }
    reloadInventory();
}

// ---- using

void RoleInfoController::useProperty(ActorPropertyVO* property, int targetId) {
    if (!property) return;
    Sent* sent = Sent::create();
    // Kept so that the success text can name the article after the stack itself has gone.
    sent->first.set(property);
    const int id = property->getId();
    send(sent, &RoleInfoController::usePropertyResult, [id, targetId] { game()->consumeProperty(id, targetId); });
}

void RoleInfoController::usePropertyResult(Sent& sent, GameServiceVO* accepted, int status) {
    // Each way out of this handler ends with maskCall_CloseButton, so a new early return needs
    // that call too.
    if (!accepted) {
        showFailure(status, {{status::kUse9, "VC_ROLEINFO_009", kShort},
                             {status::kUse10, "VC_ROLEINFO_010", kShort},
                             {status::kUse11, "VC_ROLEINFO_011", kShort},
                             {status::kUse12, "VC_ROLEINFO_012", kShort}});
        ZQAI::getAI()->maskCall_CloseButton();
        return;
    }
    auto* actor = dynamic_cast<LeadingActorVO*>(accepted->getResultData());
    if (!actor) {
        unusableReply("consumeProperty");
        ZQAI::getAI()->maskCall_CloseButton();
        return;
    }
    const ArticleVO* definition = sent.first.get()->getArticle();
    ce::showSucMsg(LOC_FORMAT("VC_ROLEINFO_008", definition ? definition->getName() : std::string()), kShort);
    // The reply is the whole character. It is stored before the pages are reloaded, as they draw
    // from it.
    GameData::getInstance()->updateLeadingActor(actor);
    reloadInventory();
    EquipmentController* equipment = screens()->cachedEquipmentController();
    // The equipment page is redrawn only while it is open and running.
    if (isOpen(equipment) && viewOf(equipment)->isRunning()) equipment->refreshView();
    ZQAI::getAI()->maskCall_CloseButton();
}

void RoleInfoController::refill() {
    send(Sent::create(), &RoleInfoController::refillResult, [] { game()->refill(); });
}

void RoleInfoController::refillResult(Sent&, GameServiceVO* accepted, int status) {
    // A refusal and an accepted reply without the expected record both end up as null here, so the
    // two share the failure texts below.
    auto* result = accepted ? dynamic_cast<HpMpRefillResultVO*>(accepted->getResultData()) : nullptr;
    if (!result) {
        if (status == status::kRefillEmpty) {
            ce::showFailMsg(LOC_TEXT("VC_ROLEINFO_017"), kLong);
        } else {
            ce::showFailMsg(LOC_TEXT("VC_ROLEINFO_018"), kShort);
        }
        return;
    }
    // The pack from the reply replaces the local one before the inventory draws again.
    LeadingActorUtil::updateActorPack(result->getPack());
    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    engine::Array* own = result->getActorHpMp();
    // HP stands at index 0 and MP at index 1: ["320", "150"] sets 320 and 150. A shorter list is
    // ignored, which keeps both reads in range.
    if (actor && own && own->count() >= 2) {
        actor->setHP(entryInt(own, 0));
        actor->setMP(entryInt(own, 1));
    }
    engine::Dictionary* mercenaryHpMp = result->getMercenaryHpMp();
    if (actor && mercenaryHpMp) {
        for (ActorMercenaryVO* mercenary : engine::each<ActorMercenaryVO>(actor->getMercenaries())) {
            // The mercenaries' values are keyed by id as text. One without a complete entry keeps
            // the HP and MP it had.
            auto* entry = dynamic_cast<engine::Array*>(mercenaryHpMp->objectForKey(std::to_string(mercenary->getId())));
            if (!entry || entry->count() < 2) continue;
            mercenary->setHP(entryInt(entry, 0));
            mercenary->setMP(entryInt(entry, 1));
        }
    }
    // Two flags choose among four texts: hpEmpty alone shows VC_ROLEINFO_015, mpEmpty alone
    // VC_ROLEINFO_016. The three that report something empty stay up longer than the plain
    // success.
    const bool hpEmpty = result->getHpEmpty();
    const bool mpEmpty = result->getMpEmpty();
    if (!hpEmpty && !mpEmpty) {
        ce::showSucMsg(LOC_TEXT("VC_ROLEINFO_013"), kShort);
    } else if (hpEmpty && mpEmpty) {
        ce::showInfoMsg(LOC_TEXT("VC_ROLEINFO_014"), kLong);
    } else if (hpEmpty) {
        ce::showInfoMsg(LOC_TEXT("VC_ROLEINFO_015"), kLong);
    } else {
        ce::showInfoMsg(LOC_TEXT("VC_ROLEINFO_016"), kLong);
    }
}

// ---- chests, maps and merging

void RoleInfoController::openMysteryChest(ActorPropertyVO* chest) {
    if (!chest) return;
    Sent* sent = Sent::create();
    // The reply handler looks up the cost by this record's kind, so the record must survive until
    // then.
    sent->first.set(chest);
    const int id = chest->getId();
    send(sent, &RoleInfoController::openMysteryChestResult, [id] { game()->openMysteryChest(id); });
}

void RoleInfoController::openMysteryChestResult(Sent& sent, GameServiceVO* accepted, int status) {
    // Looked up before the reply is judged, because a refusal shows the cost's description and a
    // success deducts its amount.
    ChestOpenCost* cost = chestCostOf(sent.first.get());
    if (!accepted) {
        switch (status) {
        case status::kPackFull:
            ce::showFailMsg(LOC_TEXT("S_NOSPACE_PACK"), kShort);
            return;
        case status::kUse11:
        case status::kRefillEmpty:
        case status::kGoldShort:
        case status::kCost8058:
        case status::kCost8060:
        case status::kCost8072:
            // What the chest asks for; a chest without a cost entry says nothing.
            if (cost) ce::showAlert(cost->getDescription(), LOC_TEXT("BTN_006"), nullptr, nullptr);
            return;
        default:
            util()->alertViewForOperateFail(status);
            return;
        }
    }
    auto* gain = dynamic_cast<ActorAcquisitionVO*>(accepted->getResultData());
    if (!gain) {
        unusableReply("openMysteryChest");
        return;
    }
    // Only a cost in currency is deducted here, with the target id naming the currency: amount 50
    // and target 3 take 50 of currency 3. Other kinds of cost are not touched at this point.
    if (cost && cost->getTargetType() == kChestCostTargetCurrency) {
        LeadingActorUtil::consumeCurrency(cost->getAmount(), cost->getTargetId());
    }
    // The gain is booked before any effect or page is shown.
    LeadingActorUtil::updateByActorAcquisition(gain);
    ActorEquipmentVO* newEquipment = nullptr;
    PackArticleChangesVO* changes = gain->getArticles();
    if (engine::Dictionary* modified = changes ? changes->getModified() : nullptr) {
        // Stops at the first equipment among the changed articles, so at most one tip is raised
        // however many pieces the chest gave.
        for (const auto& entry : *modified) {
            auto* item = dynamic_cast<ActorEquipmentVO*>(entry.object);
            const ArticleVO* definition = item ? item->getArticle() : nullptr;
            if (definition && definition->getArticleType() == kArticleEquipment) {
                newEquipment = item;
                break;
            }
        }
    }
    GameUtil::showScreenAwardEffectWithAcquisitions(gain->getAcquisitions());
    if (newEquipment) {
        // The tip goes to the main screen, and only if its controller exists.
        if (MainUIController* main = screens()->cachedMainUIController()) main->addUseableTips(newEquipment);
    }
    reloadInventory();
}

void RoleInfoController::openTreasureMap(ActorPropertyVO* map) {
    if (!map) return;
    // The id is copied so that the command does not depend on the record.
    const int id = map->getId();
    send(Sent::create(), &RoleInfoController::openTreasureMapResult, [id] { game()->openTreasureMap(id); });
}

void RoleInfoController::openTreasureMapResult(Sent&, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {{status::kTreasureMapInUse, "VC_ROLEINFO_019", kShort},
                             {status::kMapNotAllowed, "VC_ROLEINFO_024", kMedium}});
        return;
    }
    auto* treasure = dynamic_cast<ActorTreasureMapVO*>(accepted->getResultData());
    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    // The character is needed as well as the map, because the map is stored on it in the next
    // step.
    if (!treasure || !actor) {
        unusableReply("openTreasureMap");
        return;
    }
    // Set before the scene is told to show the digging.
    actor->setActorTreasuerMap(treasure);
    if (MultiLayerScene* scene = MultiLayerScene::instance()) scene->doShowDigTreasuer(true);
    reloadInventory();
    // Closes the open pages, so the player is back on the scene where the digging takes place.
    TMView::getInstance()->dismiss();
    ZQAI::getAI()->maskCall_ViewClose();
}

void RoleInfoController::mergeArticle(ActorArticleVO* article) {
    if (!article) return;
    // Merging works on a kind and not on one stack, hence the article id in place of the record's
    // own id.
    const int articleId = article->getArticleId();
    send(Sent::create(), &RoleInfoController::mergeArticleResult, [articleId] { game()->articleMerge(articleId); });
}

void RoleInfoController::mergeArticleResult(Sent&, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {{status::kNothingToMerge, "VC_ROLEINFO_020", kShort},
                             {status::kPackFull, "S_NOSPACE_PACK", kShort}});
        return;
    }
    // Whole packs come back, as merging can change many stacks at once.
    auto* packs = dynamic_cast<engine::Array*>(accepted->getResultData());
    if (!packs) {
        unusableReply("articleMerge");
        return;
    }
    LeadingActorUtil::updateActorPacks(packs);
    reloadInventory();
}

// ---- packs and the bank

void RoleInfoController::tidyupPack(int packId) {
    // The equipment pack is left out: a request for it ends here without a message.
    const ActorPackVO* equipmentPack = LeadingActorUtil::getActorPackByType(kPackTypeEquipment);
    if (equipmentPack && equipmentPack->getId() == packId) return;
    Sent* sent = Sent::create();
    sent->packId = packId;
    send(sent, &RoleInfoController::tidyupPackResult, [packId] { game()->tidyupPack(packId); });
}

void RoleInfoController::tidyupPackResult(Sent&, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {});
        return;
    }
    auto* pack = dynamic_cast<ActorPackVO*>(accepted->getResultData());
    if (!pack) {
        unusableReply("tidyupPack");
        return;
    }
    // Stored first, since the page redrawn below reads the pack from the shared data.
    LeadingActorUtil::updateActorPack(pack);
    const ActorPackVO* bank = LeadingActorUtil::getActorPackByType(kPackTypeBank);
    // The id in the reply decides which page shows the pack: the warehouse for the bank, the
    // inventory for any other.
    if (bank && bank->getId() == pack->getId()) {
        refreshWarehouse();
    } else {
        reloadInventory();
    }
}

void RoleInfoController::unlockActorPack(ActorPackVO* pack) {
    if (!pack) return;
    Sent* sent = Sent::create();
    // Holds the pack with its present definition, whose price is the one the upgrade costs.
    sent->pack.set(pack);
    const int id = pack->getId();
    send(sent, &RoleInfoController::unlockActorPackResult, [id] { game()->upgradePack(id); });
}

void RoleInfoController::unlockActorPackResult(Sent& sent, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {});
        return;
    }
    // The reply is a definition (Pack) and not the player's pack, so only the definition is
    // exchanged and the items stay.
    auto* definition = dynamic_cast<Pack*>(accepted->getResultData());
    if (!definition) {
        unusableReply("upgradePack");
        return;
    }
    ce::showSucMsg(LOC_TEXT("VC_ROLEINFO_021"), kShort);
    ActorPackVO* pack = sent.pack.get();
    // Read before setPack below, which would put the next price in its place. If the present
    // definition costs 100 and the new one 200, 100 is taken.
    const Pack* before = pack->getPack();
    LeadingActorUtil::consumeCurrency(before ? before->getCost() : 0, LeadingActorUtil::kCurrencyGoldAndToken);
    // The pack the player holds now under that id; a push may have replaced it.
    ActorPackVO* held = LeadingActorUtil::getActorPackById(pack->getId());
    (held ? held : pack)->setPack(definition);
    // The pack's definition has changed and not just its items, so the inventory is rebuilt whole.
    // Both pages are refreshed because the upgraded pack may belong to either.
    rebuildInventory();
    refreshWarehouse();
}

void RoleInfoController::bankActorArticles(int packId, engine::Array* articles) {
    std::vector<int> ids;
    for (ActorArticleVO* article : engine::each<ActorArticleVO>(articles)) ids.push_back(article->getId());
    // Nothing is sent for an empty choice. Only ids travel, and the articles need not be kept,
    // because the reply names the changes.
    if (ids.empty()) return;
    send(Sent::create(), &RoleInfoController::bankActorArticlesResult,
         [packId, ids] { game()->bankArticles(packId, ids); });
}

void RoleInfoController::bankActorArticlesResult(Sent&, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {{status::kPackFull, "VC_ROLEINFO_023", kShort}});
        return;
    }
    auto* changes = dynamic_cast<PackArticleChangesVO*>(accepted->getResultData());
    if (!changes) {
        unusableReply("bankArticles");
        return;
    }
    LeadingActorUtil::updatePackByChanges(changes);
    // Articles move between the two pages, so both are drawn again after the changes are in the
    // packs.
    reloadInventory();
    refreshWarehouse();
}

// ---- title and name

void RoleInfoController::switchTitle(ActorTitle* title) {
    if (!title) return;
    Sent* sent = Sent::create();
    // Retained until the reply, which applies this very record to the character.
    sent->title.set(title);
    const int id = title->getId();
    send(sent, &RoleInfoController::switchTitleResult, [id] { game()->showTitle(id); });
}

void RoleInfoController::switchTitleResult(Sent& sent, GameServiceVO* accepted, int status) {
    if (!accepted) {
        engine::androidLog(engine::kLogWarn, kTag, "switch title fault! [%d]", status);
        util()->alertViewForOperateFail(status);
        return;
    }
    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    if (!actor) return;
    ActorTitle* title = sent.title.get();
    // A title with id 0 stands for wearing none and clears the character's title.
    actor->setTitle(title->getId() == 0 ? nullptr : title);
    MultiLayerScene* scene = MultiLayerScene::instance();
    // The map draws the title itself and has to be told; without a scene or a layer this step is
    // left out.
    if (GameLayer* layer = scene ? scene->getGameLayer() : nullptr) layer->doSetRoleTitle();
}

void RoleInfoController::changeActorName(ActorPropertyVO* card) {
    if (!card) return;
    // The prompt's callback gets only the alert and a button index, so the card waits in this
    // field. Opening the prompt for another card replaces it.
    renameCard_.set(card);
    ce::showAlertWithEditBox(LOC_TEXT("VC_ROLEINFO_026"), LOC_TEXT("VC_ROLEINFO_025"), LOC_TEXT("BTN_053"),
                             LOC_TEXT("BTN_006"), this, ALERT_FN(RoleInfoController::changeActorNameConfirmHandler),
                             "");
}

void RoleInfoController::changeActorNameConfirmHandler(ce::CEAlertPrompt* alert, int index) {
    ActorPropertyVO* card = renameCard_.get();
    // Any other button leaves without a request, and the card stays in the field.
    if (index != kConfirm || !alert || !card) return;
    const std::string name = alert->getEdidBoxText();
    if (!util()->nameIsLegitimacy(name)) return;
    // Checked apart from the general name rules: a space, a tab or a line break anywhere refuses
    // the name, so "A B" is not sent.
    if (hasWhiteSpace(name)) {
        ce::showFailMsg(LOC_TEXT("VC_ROLEINFO_030"), kMedium);
        return;
    }
    Sent* sent = Sent::create();
    // The card moves into the request, so a prompt opened later for another card does not change
    // what this reply uses up.
    sent->first.set(card);
    sent->name = name;
    const int id = card->getId();
    send(sent, &RoleInfoController::changeActorNameResult, [name, id] { game()->changeActorName(name.c_str(), id); });
}

void RoleInfoController::changeActorNameResult(Sent& sent, GameServiceVO* accepted, int status) {
    if (!accepted) {
        showFailure(status, {{status::kNameTaken, "VC_ROLEINFO_027", kMedium},
                             {status::kNameRefused8065, "U_GAME_OPERATE_FAIL", kMedium},
                             {status::kNameRefused8000, "VC_ROLEINFO_028", kMedium},
                             {status::kNameRefused8070, "VC_ROLEINFO_029", kMedium}});
        return;
    }
    ce::showSucMsg(LOC_TEXT("S_OPERATE_SUC"), kMedium);
    // The reply is not read for the name; the one that was sent becomes the character's name.
    if (LeadingActorVO* actor = LeadingActorUtil::getLeadingActor()) actor->setName(sent.name);
    // The card the packs hold now: a push may have replaced its record meanwhile.
    if (auto* card = heldNow(dynamic_cast<ActorPropertyVO*>(sent.first.get()))) {
        // One rename uses one card, so a stack of 3 keeps 2.
        LeadingActorUtil::removeActorProperty(card, 1);
    }
    // The field is cleared only if it still holds the card of this request; a card chosen
    // meanwhile for another prompt stays.
    if (renameCard_.get() == sent.first.get()) renameCard_.set(nullptr);
    refreshEquipment();
    rebuildInventory();
    MultiLayerScene* scene = MultiLayerScene::instance();
    // The name over the figure on the map is separate from the character record, so it is changed
    // on its own.
    if (GameLayer* layer = scene ? scene->getGameLayer() : nullptr) layer->doChangeRoleName(sent.name);
}
