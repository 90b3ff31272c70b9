/*
 * Drives the page of worn pieces by passing one selection down a chain: a figure in the role bar
 * fills the slots, and a chosen slot hands its piece to the page on the right. Entering hooks up
 * the listeners and schedules refreshView, which selects a figure; onRoleBarItemSelected then
 * refills and marks the slots and picks one. A touch ends in itemTouchHandler, which tries the
 * running growth pages before it falls back to the article detail. firstEntry_ links the steps: it
 * is set on entry, read while figure and slot are chosen, and cleared at the end of refreshView.
 */
#include "game/controller/EquipmentController.h"

#include <string>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentUpgradeVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEEvent.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/scheduler/Scheduler.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/EquipmentCompoundController.h"
#include "game/controller/EquipmentUpgradeController.h"
#include "game/controller/RefineController.h"
#include "game/controller/RolePackController.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/ActorArticleDetailDelegateImpl.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/RolePackView.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "session/ZQAI.h"

namespace {

constexpr const char* kTag = "EquipmentController";
constexpr const char* kUpgradableMark = "tile_u.png";
constexpr float kLockedSlotSeconds = 1.5f;

ViewManager* screens() { return ViewManager::getInstance(); }

// Accepts null, so the result of viewOf can be passed in without a check of its own.
bool running(const engine::Node* view) { return view && view->isRunning(); }

// Worn pieces are keyed by the slot number as decimal text, so slot 3 is looked up under "3". The
// result is null for no figure, no dictionary, an empty slot or an entry of another type.
ActorEquipmentVO* wornIn(FigureVO* figure, int slot) {
    engine::Dictionary* mounted = figure ? figure->getMountedEquipments() : nullptr;
    return mounted ? dynamic_cast<ActorEquipmentVO*>(mounted->objectForKey(std::to_string(slot))) : nullptr;
}

// Gives 0 when the leading actor or its level record is absent, so a level requirement above 0 is
// then not met.
int leadingLevel() {
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    const ActorLevel* level = actor ? actor->getLevel() : nullptr;
    return level ? level->getLevel() : 0;
}

}  // namespace

EquipmentController::EquipmentController(EquipmentView* view) : ScreenController(view) {}

EquipmentController::~EquipmentController() {
    // A delayed refresh may still be pending here; left scheduled, it would be called on a
    // destroyed object.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        SCHEDULE_FN(EquipmentController::delayRefreshView), this);
}

void EquipmentController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    EquipmentView* view = getView();
    if (RoleBar* bar = view ? view->getRoleBar() : nullptr) {
        bar->addEventListener(this, CEEVENT_FN(EquipmentController::onRoleBarItemSelected), RoleBar::Event_ItemSelected);
    }
    if (MountedControl* slots = view ? view->getMountedControl() : nullptr) {
        slots->addEventListener(this, CEEVENT_FN(EquipmentController::onMountedItemTouched),
                                MountedControlBase::Event_Item_Touched);
    }
    // Must be set before the delayed refresh runs, because refreshView and the slot choice read it
    // to prefer upgradable pieces.
    firstEntry_ = true;
    // The first fill goes through the scheduler rather than a direct call, as refreshView does
    // nothing until the view is running and an actor has been set.
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        SCHEDULE_FN(EquipmentController::delayRefreshView), this, 0, 0, 0.0f, false);
}

// Takes off the same two listeners that onViewEnter adds, so that repeated visits don't pile up
// registrations.
void EquipmentController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    EquipmentView* view = getView();
    if (RoleBar* bar = view ? view->getRoleBar() : nullptr) {
        bar->removeEventListener(this, RoleBar::Event_ItemSelected);
    }
    if (MountedControl* slots = view ? view->getMountedControl() : nullptr) {
        slots->removeEventListener(this, MountedControlBase::Event_Item_Touched);
    }
}

void EquipmentController::setViewState(int state) {
    if (state == viewState_) return;
    // Stored before the role bar is looked up, so the state holds even when there is no bar to
    // show or hide. A value outside 1 to 4 is stored too but leaves the bar's visibility as it
    // was.
    viewState_ = state;
    RoleBar* bar = getView() ? getView()->getRoleBar() : nullptr;
    if (!bar) return;
    if (state == kStateBattle) {
        bar->setVisible(false);
    } else if (state >= kStateOwn && state <= kStateOtherRoleBar) {
        bar->setVisible(true);
    }
}

void EquipmentController::delayRefreshView(float) { refreshView(); }

void EquipmentController::refreshView() {
    EquipmentView* view = getView();
    RoleBar* bar = view ? view->getRoleBar() : nullptr;
    if (!running(view) || !bar || !getActor()) return;
    bar->setData(addition::role::teamRoles(getActor()));
    // The kept index is the default. If it is 0 and the third head wears an upgradable piece on
    // first entry, found is 2 and replaces it; a head that isn't in the list gives a negative
    // index and the default stays.
    int index = GameUtil::getRoleBarIndex();
    if (firstEntry_) {
        if (GridTileItem* head = _findCanUpgradeItemFromRoleBar()) {
            const int found = bar->getHeaderItems()->indexOfObject(head);
            if (found >= 0) index = found;
        }
    }
    bar->setSelectedIndex(index, true);
    // Cleared after the selection, so that a selection handler running inside setSelectedIndex
    // still sees the first entry. Later refreshes keep the figure and slot instead of jumping to
    // an upgradable piece.
    firstEntry_ = false;
}

void EquipmentController::onRoleBarItemSelected(CEEvent* event) {
    TMView::getInstance()->popToRootView(DialogView::kAlignRight, true);
    EquipmentView* view = getView();
    auto* bar = event ? dynamic_cast<RoleBar*>(event->getEventTarget()) : nullptr;
    MountedControl* slots = view ? view->getMountedControl() : nullptr;
    if (!bar || !running(view) || !slots) return;
    // Read before refreshByFigure refills the panel, so the choice made under the previous figure
    // is carried over.
    GridTileItem* remembered = slots->getSelectItem();
    GameUtil::setRoleBarIndex(bar->getSelectedIndex());
    slots->refreshByFigure(bar->selectedRole());
    // With the role pack open, reloading it takes the place of marking and choosing a slot. The
    // new role index and the refilled slots are already in place by then.
    if (RolePackController* pack = screens()->cachedRolePackController(); isOpen(pack)) {
        pack->reloadData();
        return;
    }
    // The panel keeps its tiles when refilled: the one chosen before now shows what
    // the new figure wears in that slot.
    GridTileItem* candidate = remembered;
    engine::Array* tiles = slots->getItems();
    for (unsigned i = 0; tiles && i < tiles->count(); ++i) {
        auto* tile = dynamic_cast<GridTileItem*>(tiles->objectAtIndex(i));
        if (!tile) break;
        // Moves on until the candidate holds a piece. With nothing remembered, slot 0 empty and
        // slot 1 filled, the candidate is tile 0 and then tile 1, where it stays unless the next
        // rule moves it.
        if (!candidate || !dynamic_cast<ActorEquipmentVO*>(candidate->getData())) candidate = tile;
        auto* item = dynamic_cast<ActorEquipmentVO*>(tile->getData());
        if (item && _canUpgrade(item)) {
            tile->setMarkImage(engine::SpriteFrameCache::getInstance()->spriteFrameByName(kUpgradableMark));
            tile->setMarkIsTwinkle(true);
            // On first entry an upgradable tile displaces a candidate that isn't blinking. If tile
            // 1 is plain and tile 2 upgradable, tile 2 wins, and a blinking tile 3 no longer
            // changes that.
            if (firstEntry_ && !candidate->markIsTwinkle()) candidate = tile;
        } else {
            tile->setMarkImage(nullptr);
            tile->setMarkIsTwinkle(false);
        }
    }
    if (candidate && dynamic_cast<ActorEquipmentVO*>(candidate->getData())) {
        slots->selectItemByItem(candidate, true);
    } else {
        // The figure wears nothing to choose, so a growth page on screen is handed null instead of
        // keeping the previous figure's piece.
        __setRightViewWithActorEquipmentVO(nullptr);
    }
}

void EquipmentController::onMountedItemTouched(CEEvent* event) {
    auto* slot = event ? dynamic_cast<engine::Integer*>(event->getData()) : nullptr;
    if (!slot) {
        engine::androidLog(engine::kLogError, kTag, "assertion: a slot touch without its slot number");
        return;
    }
    // The locked slot is a reserved value and not a key of the worn pieces, so it must be caught
    // before itemTouchHandler looks it up.
    if (slot->getValue() == MountedControlBase::kLockedSlot) {
        ce::showFailMsg(LOC_TEXT("VC_EQUIPMENT_003"), kLockedSlotSeconds);
        return;
    }
    itemTouchHandler(slot->getValue());
    ZQAI::getAI()->maskCall_PackArticle(2, false);
}

void EquipmentController::itemTouchHandler(int slot) {
    EquipmentView* view = getView();
    RoleBar* bar = view ? view->getRoleBar() : nullptr;
    FigureVO* figure = bar ? bar->selectedRole() : nullptr;
    ActorEquipmentVO* item = wornIn(figure, slot);
    // A running growth page takes the touch even when the slot is empty and item is null; the
    // article detail is then left untouched.
    if (__setRightViewWithActorEquipmentVO(item)) return;
    ArticleDetailController* detail = screens()->getArticleDetailController();
    if (!detail) return;
    detail->setActorArticle(item);
    detail->setArticleMaster(figure);
    const auto* mercenary = dynamic_cast<ActorMercenaryVO*>(figure);
    // A figure counts as the player's own if it is the player or a mercenary whose id belongs to
    // the player; the delegate is set for those alone.
    if (GameUtil::isMyself(figure) || (mercenary && GameUtil::isMyMercenary(mercenary->getId()))) {
        detail->setDelegate(ActorArticleDetailDelegateImpl::getInstance());
    }
    // An open detail has just been given the new piece, so pushing its view again would stack it
    // twice.
    if (!isOpen(detail)) TMView::getInstance()->pushView(detail->getView(), DialogView::kAlignRight);
}

// The pages are tried in the order upgrade, enhance, refine, and the first one running takes the
// piece. A null item is passed on as well, which tells the page that nothing is chosen.
bool EquipmentController::__setRightViewWithActorEquipmentVO(ActorEquipmentVO* item) {
    if (EquipmentUpgradeController* upgrade = screens()->cachedEquipmentUpgradeController();
        running(viewOf(upgrade))) {
        upgrade->setActorEquipmentVO(item);
        return true;
    }
    if (EquipmentCompoundController* enhance = screens()->cachedEquipmentCompoundController();
        running(viewOf(enhance))) {
        enhance->setActorEquipmentVO(item);
        return true;
    }
    if (RefineController* refine = screens()->cachedRefineController(); running(viewOf(refine))) {
        refine->setActorEquipmentVO(item);
        return true;
    }
    return false;
}

bool EquipmentController::_canUpgrade(ActorEquipmentVO* item) const {
    if (viewState_ != kStateOwn || !running(viewOf(screens()->cachedEquipmentUpgradeController()))) return false;
    EquipmentVO* definition = item ? item->getEquipment() : nullptr;
    EquipmentUpgradeVO* upgrade = definition ? definition->getUpgrade() : nullptr;
    EquipmentVO* next = upgrade ? GameDB::getInstance()->getEquipmentById(upgrade->getNextEquipmentId()) : nullptr;
    // The level compared is the leading actor's, even for a mercenary's piece. With a next piece
    // of level 40, an actor of level 39 gets false and one of level 40 gets true.
    return next && leadingLevel() >= next->getLevel();
}

GridTileItem* EquipmentController::_findCanUpgradeItemFromRoleBar() const {
    EquipmentView* view = getView();
    RoleBar* bar = view ? view->getRoleBar() : nullptr;
    // Repeats the state and page conditions of _canUpgrade, which spares the walk over every
    // figure when no piece could pass.
    if (!bar || viewState_ != kStateOwn || !dynamic_cast<LeadingActorVO*>(getActor()) ||
        !running(viewOf(screens()->cachedEquipmentUpgradeController()))) {
        return nullptr;
    }
    engine::Array* heads = bar->getHeaderItems();
    for (unsigned i = 0; heads && i < heads->count(); ++i) {
        auto* head = dynamic_cast<GridTileItem*>(heads->objectAtIndex(i));
        if (!head) return nullptr;
        auto* figure = dynamic_cast<FigureVO*>(head->getData());
        engine::Dictionary* mounted = figure ? figure->getMountedEquipments() : nullptr;
        // A figure without worn pieces is passed over, whereas a head of an unexpected type ends
        // the whole search.
        if (!mounted) continue;
        for (const auto& entry : *mounted) {
            if (_canUpgrade(dynamic_cast<ActorEquipmentVO*>(entry.object))) return head;
        }
    }
    return nullptr;
}
