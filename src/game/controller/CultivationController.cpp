/*
 * Shows the four cultivation rows of the role chosen in the role bar and passes the touched row to
 * the detail controller. Entering the view fills the bar and selects the remembered role; that
 * selection's event loads the role's record, reloads the table and touches a row again. The
 * cooldown line is handled apart from this: timerHandler keeps it current for the player's own
 * party, while for another player's party it is fixed at selection. Ending the cooldown is left to
 * the detail controller after a prompt.
 */
#include "game/controller/CultivationController.h"

#include "Models/model/CultivationVO.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEEvent.h"
#include "game/controller/CultivationDetailController.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/CultivationViewCell.h"
#include "game/view/control/RoleBar.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"

namespace {

// The order has to match the cases in rowOf: attack, defence, HP, MP. A new row needs an entry
// here, a case there and a larger kRows.
constexpr const char* kRowTitles[CultivationController::kRows] = {"VC_CULTIVATION_004", "VC_CULTIVATION_005",
                                                                  "VC_CULTIVATION_006", "VC_CULTIVATION_007"};
constexpr const char* kNoCooldownShown = "--:--:--";
constexpr int kMillisPerSecond = 1000;

CultivationVO* rowOf(FigureCultivationVO* record, unsigned idx) {
    if (!record) return nullptr;
    switch (idx) {
        case 0: return record->getAttack();
        case 1: return record->getDefence();
        case 2: return record->getHP();
        case 3: return record->getMP();
        default: return nullptr;
    }
}

// Guards the refreshes, so that a missing view or one off the stage is left alone.
bool running(const engine::Node* view) { return view && view->isRunning(); }

}  // namespace

bool CultivationController::init() {
    if (!ScreenController::init()) return false;
    CultivationView* view = getView();
    if (!view) return true;
    view->getTableView()->setDataSource(this);
    view->getTableView()->setDelegate(this);
    // Registered once here; refreshView relies on it, as it loads no record itself but lets the
    // bar's selection event do so.
    view->getRoleBar()->addEventListener(this, CEEVENT_FN(CultivationController::onRoleBarItemSelected),
                                         RoleBar::Event_ItemSelected);
    view->getCDButton()->setTarget(this, MENU_FN(CultivationController::onCDButtonTouched));
    return true;
}

void CultivationController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void CultivationController::refreshView() {
    CultivationView* view = getView();
    if (!running(view) || !view->getRoleBar()) return;
    // Must be set before the selection below, because onRoleBarItemSelected reads it to decide
    // about the cooldown line.
    ownParty_ = GameUtil::isMyself(getActor());
    RoleBar* bar = view->getRoleBar();
    // The roles go in before the index, so that the remembered index picks from this party and not
    // from the one shown before.
    bar->setData(addition::role::teamRoles(getActor()));
    bar->setSelectedIndex(GameUtil::getRoleBarIndex(), true);
}

void CultivationController::onRoleBarItemSelected(CEEvent* event) {
    CultivationView* view = getView();
    auto* bar = event ? dynamic_cast<RoleBar*>(event->getEventTarget()) : nullptr;
    if (!running(view) || !bar) return;
    // Kept outside the controller, so the next refreshView starts from the same position in the
    // bar.
    GameUtil::setRoleBarIndex(bar->getSelectedIndex());
    // The record has to be in place before reloadData, since the row count and the cells are read
    // from it.
    setFigureCultivation(addition::role::getCultivation(bar->selectedRole()));
    ce::CETableView* table = view->getTableView();
    table->reloadData();
    const unsigned touched = table->getTouchedIdx();
    // With no row touched yet, row 0 is chosen; otherwise the touched index is set again, so with
    // row 2 touched the new role's row 2 is chosen. Passing true asks for the touch to be
    // reported, so that the detail follows the new role.
    table->setTouchedIdx(touched == ce::CETableView::kNoRow ? 0 : touched, true);
    // timerHandler skips other players' parties, so the placeholder and the disabled button set
    // here stay until another selection.
    if (!ownParty_) {
        view->getRemainLabel()->setString(kNoCooldownShown);
        view->getCDButton()->setEnabled(false);
    }
}

// ---- the rows

unsigned CultivationController::numberOfCellsInTableView(engine::TableView*) {
    // Without a record the table is empty, not four blank rows.
    return getFigureCultivation() ? kRows : 0;
}

engine::Size CultivationController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(CultivationView::kRowWidth, CultivationView::kRowHeight);
}

engine::TableViewCell* CultivationController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<CultivationViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = CultivationViewCell::createWithTitles("", "");
    if (!cell) return nullptr;
    CultivationVO* row = rowOf(getFigureCultivation(), idx);
    cell->getCultivationTL()->setString(idx < kRows ? LOC_TEXT(kRowTitles[idx]) : std::string());
    cell->getLevelTL()->setString(row ? LOC_FORMAT("VC_CULTIVATION_008", row->getLevel()) : std::string());
    // The cell carries its record, which a touch later hands to the detail, so a reused cell must
    // be given the new one here, even when it is null.
    cell->setData(row);
    return cell;
}

void CultivationController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    auto* row = dynamic_cast<CultivationViewCell*>(cell);
    if (row) refreshDetailViewByCultivation(row->getData());
}

void CultivationController::refreshDetailViewByCultivation(CultivationVO* row) {
    CultivationView* view = getView();
    CultivationDetailController* detail = ViewManager::getInstance()->getCultivationDetailController();
    if (!view || !detail) return;
    // The role goes along with the row, as the record is passed on without saying whose it is.
    detail->setCultivation(row, view->getRoleBar()->selectedRole());
}

// ---- the cooldown

void CultivationController::timerHandler() {
    CultivationView* view = getView();
    if (!running(view) || !ownParty_) return;
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    const ActorCultivationVO* cultivation = actor ? actor->getCultivation() : nullptr;
    // A missing actor or cultivation record counts as no cooldown and takes the branch below.
    const int64_t cooldown = cultivation ? cultivation->getCooldown() : 0;
    if (cooldown <= 0) {
        view->getRemainLabel()->setString(LOC_TEXT("VC_CULTIVATION_002"));
        view->getCDButton()->setEnabled(false);
        return;
    }
    // The cooldown is in milliseconds and the division drops the remainder: 90500 is shown as 90
    // seconds. Below 1000 the time reads as zero while the button stays enabled, until the value
    // itself reaches 0.
    view->getRemainLabel()->setString(LOC_TEXT("VC_CULTIVATION_003") + " " +
                                      MyUtilities::toTimeString(cooldown / kMillisPerSecond, ":"));
    view->getCDButton()->setEnabled(true);
}

void CultivationController::onCDButtonTouched(engine::Object*) {
    const InitialBean* bean = GameData::getInstance()->getInitialBean();
    // The cost is only displayed here; nothing is requested until the prompt is answered.
    ce::showAlert(LOC_FORMAT("VC_CULTIVATION_001", bean ? bean->getCultivationCooldownCost() : 0), LOC_TEXT("BTN_053"),
                  LOC_TEXT("BTN_006"), this, ALERT_FN(CultivationController::finishCDConfirmHandler));
}

void CultivationController::finishCDConfirmHandler(ce::CEAlertPrompt*, int index) {
    // Only button index 1 confirms; any other answer leaves the cooldown running.
    if (index != 1) return;
    if (CultivationDetailController* detail = ViewManager::getInstance()->getCultivationDetailController()) {
        detail->finishCultivationCD();
    }
}
