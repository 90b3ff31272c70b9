/*
 * Shows the leading actor's party and the stocked mercenaries in one table and moves a mercenary
 * between the two groups. On entering, the stock is requested from the server; its reply is joined
 * to the local party, and the table callbacks read the resulting rows. Row buttons carry a
 * mercenary id, which the handlers look up in the current rows. A take or stock is sent first, and
 * the local party changes only once the reply is accepted, after which the whole list is loaded
 * again.
 */
#include "game/controller/MyMercenaryController.h"

#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/VIP.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/StringFormat.h"
#include "engine/event/NotificationCenter.h"
#include "game/controller/EvolveController.h"
#include "game/controller/EvolveHighGradeController.h"
#include "game/controller/MercenaryDetailController.h"
#include "game/controller/ScreenCommand.h"
#include "game/model_addition/FigureAddition.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/SortUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "session/ZQAI.h"

namespace {

// These two values are sent as the new status and also choose which result handler receives the
// reply.
constexpr int kTaken = 1;
constexpr int kStocked = 2;
constexpr int kRightSide = DialogView::kAlignRight;
// The refusal of a party or stock change the server gives its own texts.
constexpr int kStatusRefused = 8020;
constexpr float kLimitSeconds = 1.0f;
constexpr float kRefusalSeconds = 1.5f;
const char* const kCountColour = "0xffd700";

LeadingActorVO* leadingActor() { return GameData::getInstance()->getLeadingActor(); }

// Gives null when the actor, its record or the VIP is absent; the summary line then shows a size
// of 0 and an empty name.
const VIP* vipOf(const LeadingActorVO* actor) {
    const ActorVIPRecordVO* record = actor ? actor->getVipRecord() : nullptr;
    return record ? record->getVip() : nullptr;
}

// The reply's status before the generic judgement: a refusal with its own text
// shows that; the envelope of a success, or none after a failure was shown.
GameServiceVO* changeAccepted(engine::Object* reply, const char* refusalKey) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (envelope && envelope->getStatus() == kStatusRefused) {
        // This path returns before the generic judgement, so it takes down the loading message of
        // the request itself.
        ce::removeMsg();
        ce::showFailMsg(LOC_TEXT(refusalKey), kRefusalSeconds);
        return nullptr;
    }
    return ScreenCommand::acceptedReply(reply);
}

}  // namespace

MyMercenaryController::~MyMercenaryController() { detachTable(); }

// Undoes the wiring of init, so that neither the table nor the VIP button calls a controller that
// is gone. Running it twice, from unload and again from the destructor, does no harm: it merely
// sets null again.
void MyMercenaryController::detachTable() {
    MyMercenaryView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
    if (view && view->getUpGradeVIPBtn()) view->getUpGradeVIPBtn()->setTarget(nullptr, nullptr);
}

bool MyMercenaryController::init() {
    if (!ScreenController::init()) return false;
    MyMercenaryView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    if (view && view->getUpGradeVIPBtn()) {
        view->getUpGradeVIPBtn()->setTarget(this, MENU_FN(MyMercenaryController::onUpgradeVIPButtonTouched));
    }
    return true;
}

void MyMercenaryController::unload() {
    // Detaching comes before the base class unloads, while the view is still there to be reached
    // through getView.
    detachTable();
    ScreenController::unload();
}

void MyMercenaryController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void MyMercenaryController::onViewExit(CEEvent* event) { ScreenController::onViewExit(event); }

void MyMercenaryController::refreshView() {
    MyMercenaryView* view = getView();
    // Take and stock replies also end here, possibly after the player has left; the running check
    // then spares a request for a page nobody sees. The next entry loads the list anyway.
    if (view && view->isRunning()) getStockedMercenaries();
}

// ---- the list

void MyMercenaryController::getStockedMercenaries() {
    ce::showLoadingMsg("");
    // The handlers are registered before the request goes out, so the reply finds them waiting. No
    // object is kept with it, as the request concerns no single mercenary.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { getStockedMercenariesResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->stockedMercenaries();
}

void MyMercenaryController::getStockedMercenariesResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    auto* stock = envelope ? dynamic_cast<engine::Array*>(envelope->getResultData()) : nullptr;
    // A refused reply, or one whose data is no array, leaves the former rows on show. The AI is
    // told of both outcomes: -1 here, 2 after a completed load.
    if (!stock) {
        ZQAI::getAI()->maskCall_MercUp(-1);
        return;
    }
    // Only the stock is sorted; the party keeps the order of the actor's own list.
    sortObjects(stock, sortStockedMercenaries);
    const LeadingActorVO* actor = leadingActor();
    engine::Array* party = actor ? actor->getMercenaries() : nullptr;
    // A new array is filled so that the stock never enters the actor's party list itself. With 3
    // in the party and 5 in stock, rows 0 to 2 are the party and rows 3 to 7 the stock.
    engine::Array* rows = engine::Array::createWithCapacity((party ? party->count() : 0) + stock->count());
    if (party) rows->addObjectsFromArray(party);
    rows->addObjectsFromArray(stock);
    // The rows must be in place before updateView, since reloading makes the table ask for their
    // count and contents.
    setMercenaries(rows);
    updateView();
    // Posted even if the page has left in the meantime: updateView returns early then, but the new
    // rows are already set.
    engine::NotificationCenter::getInstance()->postNotification("NOTICE_RELOAD_MERCENARY");
    ZQAI::getAI()->maskCall_MercUp(2);
}

void MyMercenaryController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

void MyMercenaryController::updateView() {
    MyMercenaryView* view = getView();
    if (!view || !view->isRunning()) return;
    if (ce::CETableView* table = view->getTableView()) table->reloadDataAndFix();
    const VIP* vip = vipOf(leadingActor());
    const engine::Array* rows = getMercenaries();
    if (RTLabel* summary = view->getTotalInfoRTL()) {
        // The first number counts every row, party included: 3 taken and 5 stocked with a depot
        // size of 50 read 8/50. The texts are escaped because the label parses markup, and a "<"
        // inside a name would otherwise be taken for a tag.
        summary->setString(engine::formatString(
            "<font color='%s'>%s%u/%d</font><font>（%s）</font>", kCountColour,
            RTLabel::escape(LOC_TEXT("VC_MYMERCENARY_005")).c_str(), rows ? rows->count() : 0u,
            vip ? vip->getMercenaryDepotSize() : 0, RTLabel::escape(vip ? vip->getName() : std::string()).c_str()));
    }
}

// ---- the table

ActorMercenaryVO* MyMercenaryController::mercenaryAt(unsigned idx) const {
    const engine::Array* rows = getMercenaries();
    return rows && idx < rows->count() ? dynamic_cast<ActorMercenaryVO*>(rows->objectAtIndex(idx)) : nullptr;
}

// Searches by id because a row's position changes with each load. Null means the mercenary is no
// longer among the rows, and callers then do nothing.
ActorMercenaryVO* MyMercenaryController::rowMercenary(int mercenaryId) const {
    const engine::Array* rows = getMercenaries();
    for (unsigned i = 0; rows && i < rows->count(); ++i) {
        auto* mercenary = dynamic_cast<ActorMercenaryVO*>(rows->objectAtIndex(i));
        if (mercenary && mercenary->getId() == mercenaryId) return mercenary;
    }
    return nullptr;
}

ActorMercenaryVO* MyMercenaryController::mercenaryOfButton(engine::Object* sender) const {
    auto* button = dynamic_cast<ce::CEButton*>(sender);
    // The id was stored when the cell was filled, so a button touched after its mercenary has gone
    // from the rows resolves to null instead of to whichever mercenary took its place.
    return button ? rowMercenary(button->getUserValue()) : nullptr;
}

unsigned MyMercenaryController::numberOfCellsInTableView(engine::TableView*) {
    const engine::Array* rows = getMercenaries();
    return rows ? rows->count() : 0;
}

engine::Size MyMercenaryController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(MyMercenaryViewCell::kWidth, MyMercenaryViewCell::kHeight);
}

engine::TableViewCell* MyMercenaryController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // Cells are reused, so everything that depends on the mercenary is written again below; a line
    // left out would show the previous occupant's value. The touch priority is the exception, set
    // once when a cell is created.
    auto* row = dynamic_cast<MyMercenaryViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!row) {
        row = MyMercenaryViewCell::create();
        if (!row) return nullptr;
        if (table) {
            row->getEvolutionBtn()->setTouchPriority(table->getTouchPriority());
            row->getMercenaryStateBtn()->setTouchPriority(table->getTouchPriority());
        }
    }
    ActorMercenaryVO* mercenary = mercenaryAt(idx);
    if (!mercenary) return row;
    MercenaryVO* definition = mercenary->getMercenary();
    MonsterVO* monster = mercenary->getMonster();
    ce::CEButton* evolve = row->getEvolutionBtn();
    ce::CEButton* state = row->getMercenaryStateBtn();
    evolve->setUserValue(mercenary->getId());
    state->setUserValue(mercenary->getId());

    row->getNameAndStarLevelTL()->setString(addition::role::getName(mercenary));
    row->getSpiritItem()->setContentImage(addition::role::getImage(mercenary));
    row->getSpiritItem()->setBorderImage(addition::role::getBorderImage(mercenary));
    // A missing monster or definition does not stop the row: the element is looked up with an
    // empty code, the colour with attack type 0, and the energy limit is 0.
    row->getFeTL()->setString(LOC_TEXT("VC_MYMERCENARY_001") +
                              GameUtil::getFiveElementNameByCode(monster ? monster->getFeCode() : std::string()));
    row->getFeTL()->setColor(GameUtil::getProfessionColor(monster ? monster->getAttackType() : 0));
    row->getFeatureTL()->setString(LOC_TEXT("VC_MYMERCENARY_002") + (definition ? definition->getTag() : ""));
    row->setEnergyValue(mercenary->getNeidan(), definition ? definition->getUpNeidan() : 0);

    // This one flag picks the cell's look, the button's title and its target, so they cannot
    // disagree: a party member gets the stock action, anyone else the take action.
    const bool took = GameUtil::isMyMercenary(mercenary->getId());
    row->setMyMercenaryViewCellState(took, addition::role::hasCultivated(mercenary),
                                     GameUtil::checkActorMercenaryEquipment(mercenary).first);
    state->setTitleForState(LOC_TEXT(took ? "VC_MYMERCENARY_003" : "VC_MYMERCENARY_004"), ce::kCEItemStateAll);
    state->setTarget(this, took ? MENU_FN(MyMercenaryController::onStockMercenaryButtonTouched)
                                : MENU_FN(MyMercenaryController::onTakeMercenaryButtonTouched));
    const int evolveType = GameUtil::getMercenaryEvolveType(mercenary);
    // Enabled for exactly the two types that the evolve handler has a page for.
    evolve->setEnabled(evolveType == 1 || evolveType == 2);
    evolve->setTarget(this, MENU_FN(MyMercenaryController::onEvolveMercenaryButtonTouched));
    return row;
}

void MyMercenaryController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    ActorMercenaryVO* mercenary = cell ? mercenaryAt(cell->getIdx()) : nullptr;
    if (!mercenary) return;
    TMView::getInstance()->popToRootView(kRightSide, true);
    if (MercenaryDetailController* detail = ViewManager::getInstance()->getMercenaryDetailController()) {
        detail->setFigure(mercenary);
    }
}

// ---- take and stock

void MyMercenaryController::onTakeMercenaryButtonTouched(engine::Object* sender) {
    // The right side is cleared before the lookup, so it closes even when the button's mercenary
    // is no longer found.
    TMView::getInstance()->popToRootView(kRightSide, true);
    if (ActorMercenaryVO* mercenary = mercenaryOfButton(sender)) takeMercenary(mercenary->getId());
}

void MyMercenaryController::onStockMercenaryButtonTouched(engine::Object* sender) {
    TMView::getInstance()->popToRootView(kRightSide, true);
    if (ActorMercenaryVO* mercenary = mercenaryOfButton(sender)) stockMercenary(mercenary->getId());
}

void MyMercenaryController::takeMercenary(int mercenaryId) {
    ActorMercenaryVO* mercenary = rowMercenary(mercenaryId);
    if (!mercenary) return;
    const int most = LeadingActorUtil::getTakeMercenaryMaxNumber();
    // A full party is refused here without a request: with a limit of 3, a player who has taken 3
    // sees the message, while one with 2 goes on to the server.
    if (LeadingActorUtil::getTookMercenaryNumber() >= most) {
        ce::showFailMsg(LOC_FORMAT("VC_MERCENARYDETAIL_001", most), kLimitSeconds);
        return;
    }
    sendStatusChange(mercenary, kTaken);
}

void MyMercenaryController::takeMercenaryResult(ActorMercenaryVO* sent, engine::Object* reply) {
    GameServiceVO* envelope = changeAccepted(reply, "VC_MERCENARYDETAIL_002");
    if (!envelope) return;
    auto* taken = dynamic_cast<ActorMercenaryVO*>(envelope->getResultData());
    // The returned mercenary must be the one this request was sent for; otherwise the party stays
    // unchanged and the failure is shown with the reply's status.
    if (!taken || !sent || taken->getId() != sent->getId()) {
        // A success without the mercenary sent for cannot join the party.
        GameUtil::getInstance()->alertViewForOperateFail(envelope->getStatus());
        return;
    }
    // The object from the reply joins the party, not the row's own object, which served only for
    // comparing ids. The reload then rebuilds the rows from the changed party and a fresh stock.
    LeadingActorUtil::addActorMercenary(taken);
    refreshView();
}

void MyMercenaryController::stockMercenary(int mercenaryId) {
    ActorMercenaryVO* mercenary = rowMercenary(mercenaryId);
    if (!mercenary) return;
    sendStatusChange(mercenary, kStocked);
}

void MyMercenaryController::sendStatusChange(ActorMercenaryVO* mercenary, int status) {
    ce::showLoadingMsg("");
    // The mercenary travels with the request and the status is captured by value, so two changes
    // in flight each reach the right handler with their own mercenary. The static_cast holds
    // because the object registered here is always an ActorMercenaryVO.
    requests_.listen(
        mercenary,
        [this, status](engine::Object* sent, engine::Object* reply) {
            auto* changed = static_cast<ActorMercenaryVO*>(sent);
            if (status == kTaken) {
                takeMercenaryResult(changed, reply);
            } else {
                stockMercenaryResult(changed, reply);
            }
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->changeMercenaryStatus(mercenary->getId(), status);
}

void MyMercenaryController::stockMercenaryResult(ActorMercenaryVO* sent, engine::Object* reply) {
    if (!changeAccepted(reply, "VC_MERCENARYDETAIL_003") || !sent) return;
    const int id = sent->getId();
    const LeadingActorVO* actor = leadingActor();
    // The following mercenary is reset to 0 only if it is the one being stocked: with 12
    // following, stocking 12 resets it and stocking 15 does not.
    if (actor && actor->getShowMercenary() == id) GameUtil::changeFollowingMercenary(0);
    // Removal must precede the reload, which puts the local party in front of the server's stock;
    // otherwise the mercenary could appear in both groups.
    LeadingActorUtil::removeActorMercenaryById(id);
    refreshView();
}

// ---- evolution and VIP

void MyMercenaryController::onEvolveMercenaryButtonTouched(engine::Object* sender) {
    ActorMercenaryVO* mercenary = mercenaryOfButton(sender);
    if (!mercenary) return;
    ViewManager* screens = ViewManager::getInstance();
    EvolveController* evolve = screens->getEvolveController();
    EvolveHighGradeController* highGrade = screens->getEvolveHighGradeController();
    // A view that has a parent is already on display. It is popped before the switch, so that the
    // same view is not pushed while still attached.
    const bool evolving = (evolve && evolve->getView()->getParent()) || (highGrade && highGrade->getView()->getParent());
    TMView* stack = TMView::getInstance();
    if (evolving) stack->popToRootView(kRightSide, false);
    // Type 2 opens the high-grade page and type 1 the ordinary one; any other type opens nothing.
    // In both cases the mercenary is set before the push, so the page has its subject when it
    // appears.
    switch (GameUtil::getMercenaryEvolveType(mercenary)) {
        case 2:
            if (!highGrade) return;
            highGrade->setEvolveMercenary(mercenary);
            stack->pushView(highGrade->getView(), kRightSide);
            break;
        case 1:
            if (!evolve) return;
            evolve->setEvolveMercenary(mercenary);
            stack->pushView(evolve->getView(), kRightSide);
            break;
        default:
            break;
    }
}

void MyMercenaryController::onUpgradeVIPButtonTouched(engine::Object*) { ViewManager::getInstance()->openVIPView(); }
