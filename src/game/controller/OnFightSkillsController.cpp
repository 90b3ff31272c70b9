/*
 * Shows the fight set of the role picked in the role bar and decides which page stands to its
 * right. In the own state refreshView first requests the skill list, and the reply selects a role;
 * other states select one at once. Picking the leading actor splits the loaded slots between the
 * four grids and the standby controller, while another role fills the panel from its figure. A
 * touched skill goes to the detail controller. The loaded slots and the actor last for one visit,
 * as onViewExit clears them.
 */
#include "game/controller/OnFightSkillsController.h"

#include <algorithm>
#include <vector>

#include "Models/model/ActorSkillVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillVO.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "game/controller/ScreenCommand.h"
#include "game/controller/SkillDetailController.h"
#include "game/controller/StandbySkillsController.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/GameUtil.h"
#include "game/util/SkillUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/OnFightSkillsControl.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "services/GameService.h"
#include "session/ZQAI.h"

namespace {

ViewManager* screens() { return ViewManager::getInstance(); }

// Skill types serve as indexes into the capacities, the fight sets and the grids, so a new type
// has to be added to all of them.
constexpr int kSkillTypes = 4;
constexpr unsigned kFightSetCapacity[kSkillTypes] = {1, 3, 2, 1};
// Standby skills are listed state by state, and the loops take each number between these two. A
// state outside the range would not reach the standby list.
constexpr int kFirstState = SkillUtil::kCanRaise;
constexpr int kLastState = SkillUtil::kCannotStudy;

bool readyNow(ActorSkillVO* slot) {
    const int state = SkillUtil::getSkillState(slot);
    return state == SkillUtil::kCanRaise || state == SkillUtil::kCanStudy;
}

// Whether the right-hand stack of the top page starts with the skill detail.
bool detailIsRightRoot() {
    ComplexView* page = TMView::getInstance()->topComplexView();
    engine::Array* right = page ? page->stackOf(DialogView::kAlignRight) : nullptr;
    DialogView* detail = viewOf(screens()->getSkillDetailController());
    // Only the bottom of the stack counts. A detail page pushed on top of the standby page gives
    // false, so onRoleBarItemSelected still replaces the right side.
    return right && right->count() > 0 && detail && right->objectAtIndex(0) == detail;
}

}  // namespace

// Sorts the array in place by id, lowest first; records of another type go to the end in the order
// they had. Ids 7, 3, a foreign record and 5 come out as 3, 5, 7, foreign.
void __ascendingSortActorSkillVOID(engine::Array* skills) {
    if (!skills || skills->count() < 2) return;
    std::vector<engine::Object*> records;
    for (unsigned i = 0; i < skills->count(); ++i) records.push_back(skills->objectAtIndex(i));
    std::stable_sort(records.begin(), records.end(), [](engine::Object* a, engine::Object* b) {
        auto* left = dynamic_cast<ActorSkillVO*>(a);
        auto* right = dynamic_cast<ActorSkillVO*>(b);
        // A foreign record is never less than another one, which keeps the ordering strict, as
        // std::stable_sort needs.
        if (!left || !right) return left != nullptr && right == nullptr;
        return left->getId() < right->getId();
    });
    // The records stay alive through the array's own retain while it is rebuilt.
    engine::Array* held = engine::Array::createWithArray(skills);
    skills->removeAllObjects();
    for (engine::Object* record : records) skills->addObject(record);
    (void)held;
}

bool OnFightSkillsController::init() {
    if (!ScreenController::init()) return false;
    OnFightSkillsView* view = getView();
    if (!view) return false;
    if (OnFightSkillsControl* panel = view->getOnFightSkillsControl()) {
        panel->addEventListener(this, CEEVENT_FN(OnFightSkillsController::onSkillcontrolItemSelected),
                                OnFightSkillsControl::Event_Item_Touched);
    }
    if (RoleBar* bar = view->getRoleBar()) {
        bar->addEventListener(this, CEEVENT_FN(OnFightSkillsController::onRoleBarItemSelected),
                              RoleBar::Event_ItemSelected);
    }
    return true;
}

void OnFightSkillsController::setViewState(int state) {
    // Setting the current state again does nothing, so the bar's visibility is touched only on a
    // change.
    if (state == viewState_) return;
    viewState_ = state;
    OnFightSkillsView* view = getView();
    RoleBar* bar = view ? view->getRoleBar() : nullptr;
    if (!bar) return;
    if (state >= kStateOwn && state <= kStateMercenary) {
        bar->setVisible(true);
    } else if (state == kStateBattle) {
        bar->setVisible(false);
    }
}

void OnFightSkillsController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void OnFightSkillsController::onViewExit(CEEvent* event) {
    OnFightSkillsView* view = getView();
    if (view && view->getRoleBar()) view->getRoleBar()->setData(nullptr);
    setActorSkillVOs(nullptr);
    setActor(nullptr);
    if (view && view->getOnFightSkillsControl()) view->getOnFightSkillsControl()->clear();
    ScreenController::onViewExit(event);
}

void OnFightSkillsController::refreshView() {
    OnFightSkillsView* view = getView();
    RoleBar* bar = view ? view->getRoleBar() : nullptr;
    if (!view || !view->isRunning() || !bar) return;
    // The roles go in before a selection is made, since the index refers to them.
    bar->setData(addition::role::teamRoles(getActor()));
    // The own page cannot fill its grids before the skills are loaded, so the selection waits for
    // getSkillListResult.
    if (viewState_ == kStateOwn) {
        skillList();
    } else {
        bar->setSelectedIndex(GameUtil::getRoleBarIndex(), true);
    }
}

void OnFightSkillsController::skillList() {
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(OnFightSkillsController::getSkillListResult),
                                SERVICE_FN(OnFightSkillsController::invokeServerFalut));
    service->skillList();
}

void OnFightSkillsController::getSkillListResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    if (!envelope) return;
    // Stored before the selection below, because picking the leading actor runs
    // refreshViewAndStandbyView on this list. A result that is not an array stores null, which
    // leads to empty grids and an empty standby list.
    setActorSkillVOs(dynamic_cast<engine::Array*>(envelope->getResultData()));
    OnFightSkillsView* view = getView();
    if (view && view->getRoleBar()) view->getRoleBar()->setSelectedIndex(GameUtil::getRoleBarIndex(), true);
    // Comes last, since it reads the standby list that refreshViewAndStandbyView fills.
    _setStudyView();
}

void OnFightSkillsController::invokeServerFalut(engine::Object* fault) { ScreenCommand::showNetworkError(fault); }

void OnFightSkillsController::onRoleBarItemSelected(CEEvent* event) {
    auto* bar = event ? dynamic_cast<RoleBar*>(event->getEventTarget()) : nullptr;
    OnFightSkillsView* view = getView();
    if (!bar || !view || !view->isRunning()) return;
    // Kept outside the page, so that refreshView and getSkillListResult pick the same role next
    // time.
    GameUtil::setRoleBarIndex(bar->getSelectedIndex());
    FigureVO* figure = bar->selectedRole();
    // The leading actor's slots come from the loaded list, with the standby page on the right.
    // Another role brings its skills in its figure, and in the own state the detail page takes the
    // right side.
    if (dynamic_cast<LeadingActorVO*>(figure)) {
        StandbySkillsView* standby = viewOf(screens()->getStandbySkillsController());
        if (standby && !standby->isRunning()) TMView::getInstance()->replaceView(standby, DialogView::kAlignRight);
        refreshViewAndStandbyView();
        ZQAI::getAI()->maskCall_StudySkill(0, 0);
        return;
    }
    if (viewState_ == kStateOwn && !detailIsRightRoot()) {
        DialogView* detail = viewOf(screens()->getSkillDetailController());
        if (detail) TMView::getInstance()->replaceView(detail, DialogView::kAlignRight);
    }
    if (OnFightSkillsControl* panel = view->getOnFightSkillsControl()) {
        panel->setControlWithData(figure);
        panel->setTouchedIndexWithType(OnFightSkillsControl::kDefault, 0, true);
    }
}

void OnFightSkillsController::onSkillcontrolItemSelected(CEEvent* event) {
    SkillDetailController* detail = screens()->getSkillDetailController();
    engine::Object* record = event ? event->getData() : nullptr;
    if (!detail || !record) return;
    if (auto* slot = dynamic_cast<ActorSkillVO*>(record)) {
        detail->setSkillData(slot);
        detail->setDetailStatus(SkillDetailController::kFromFightSet);
        SkillDetailView* page = detail->getView();
        if (page && !page->isRunning()) TMView::getInstance()->pushView(page, DialogView::kAlignRight);
    } else if (auto* skill = dynamic_cast<Skill*>(record)) {
        // A plain Skill is only described, and no page is pushed for it here.
        detail->setSkillData(skill);
        detail->setDetailStatus(SkillDetailController::kDescriptionOnly);
    }
}

void OnFightSkillsController::refreshViewAndStandbyView() {
    OnFightSkillsView* view = getView();
    if (viewState_ != kStateOwn || !view) return;
    engine::Array* fightSet[kSkillTypes];
    for (int type = 0; type < kSkillTypes; ++type) fightSet[type] = engine::Array::createWithCapacity(kFightSetCapacity[type]);
    engine::Array* byState[kLastState + 1] = {};
    for (int state = kFirstState; state <= kLastState; ++state) byState[state] = engine::Array::create();

    if (engine::Array* skills = getActorSkillVOs()) {
        for (unsigned i = 0; i < skills->count(); ++i) {
            auto* slot = dynamic_cast<ActorSkillVO*>(skills->objectAtIndex(i));
            if (!slot) break;
            if (slot->getOnFight()) {
                // A slot without a skill gets type -1 and, like a type above 3, is shown in no
                // grid. A slot of type 1 goes to fightSet[1] and so to the active grid, which is
                // why the grids below must stand in the order of the type numbers.
                const int type = slot->getSkill() ? slot->getSkill()->getType() : -1;
                if (type >= 0 && type < kSkillTypes) fightSet[type]->addObject(slot);
            } else {
                const int state = SkillUtil::getSkillState(slot);
                if (state >= kFirstState && state <= kLastState) byState[state]->addObject(slot);
            }
        }
    }
    for (engine::Array* list : fightSet) __ascendingSortActorSkillVOID(list);
    engine::Array* standby = engine::Array::create();
    // State counts first and id second: with ids 9 and 2 in the first state and id 4 in a later
    // one, the standby list reads 2, 9, 4.
    for (int state = kFirstState; state <= kLastState; ++state) {
        __ascendingSortActorSkillVOID(byState[state]);
        standby->addObjectsFromArray(byState[state]);
    }
    if (OnFightSkillsControl* panel = view->getOnFightSkillsControl()) {
        GridTile* grids[kSkillTypes] = {panel->getDefaultSkGT(), panel->getActiveSkGT(), panel->getPassiveSkGT(),
                                        panel->getUltSkGT()};
        for (int type = 0; type < kSkillTypes; ++type) {
            if (grids[type]) grids[type]->setGridData(fightSet[type]);
        }
    }
    if (StandbySkillsController* list = screens()->getStandbySkillsController()) list->setActorSkillVOs(standby);
}

void OnFightSkillsController::_setStudyView() {
    if (!isStudyView_) return;
    // Cleared before anything is tried, so the jump to a ready skill is attempted once per
    // request, even when none is found.
    isStudyView_ = false;
    OnFightSkillsView* view = getView();
    OnFightSkillsControl* panel = view ? view->getOnFightSkillsControl() : nullptr;
    // A ready item in the panel wins over the standby list, which is searched only without one.
    if (GridTileItem* ready = panel ? panel->getReadyupSKGT() : nullptr) {
        ready->dispatchEvent(CEEvent::create(CEEvent::EVENT_TOUCHED));
        return;
    }
    StandbySkillsController* list = screens()->getStandbySkillsController();
    StandbySkillsView* standby = list ? list->getView() : nullptr;
    engine::Array* skills = list ? list->getActorSkillVOs() : nullptr;
    if (!standby || !standby->isRunning() || !standby->getTableView() || !skills) return;
    // The first ready slot is taken: when slots 0 and 1 are not ready and 2 is, row 2 is scrolled
    // to the top and then touched, and later ready slots are left alone.
    for (unsigned i = 0; i < skills->count(); ++i) {
        auto* slot = dynamic_cast<ActorSkillVO*>(skills->objectAtIndex(i));
        if (slot && readyNow(slot)) {
            standby->getTableView()->scrollCellToTop(i, false);
            standby->getTableView()->setTouchedIdx(i, true);
            return;
        }
    }
}
