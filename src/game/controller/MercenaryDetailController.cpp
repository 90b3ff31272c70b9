/*
 * Drives a detail page for one owned mercenary: the kept figure is the single source, and
 * refreshView derives the panels and the button row from it whenever it is set or the page is
 * entered. A touched button goes by its tag to the delegate, which can call back into
 * releaseMercenary or unmountMercenaryEquipments. Those register reply handlers and then send; an
 * accepted reply changes the session's records first, then the figure, then the list beside the
 * page, so that both redraw from records already up to date. Touches on slots and skills fill
 * another controller and push its view on the left.
 */
#include "game/controller/MercenaryDetailController.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/Skill.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/MercenaryDetailDelegate.h"
#include "game/controller/MyMercenaryController.h"
#include "game/controller/ScreenCommand.h"
#include "game/controller/SkillDetailController.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/MercenaryDetailDelegateImpl.h"
#include "game/util/ViewManager.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/OnFightSkillsControl.h"
#include "game/view/control/RIControl.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr float kLockedSlotSeconds = 1.5f;
constexpr int kEquipmentBag = 1;

ViewManager* screens() { return ViewManager::getInstance(); }

// The list beside the page reloads (only while it shows).
void reloadList() {
    if (MyMercenaryController* list = screens()->cachedMyMercenaryController()) list->refreshView();
}

// A piece taken off goes back into its bag; one that names no bag held goes into
// the equipment bag, where the server puts what comes off.
void backIntoThePack(ActorEquipmentVO* piece) {
    // With neither its own bag nor an equipment bag held, the piece keeps its old pack id and is
    // still added.
    if (!LeadingActorUtil::getActorPackById(piece->getActorPackId())) {
        if (ActorPackVO* bag = LeadingActorUtil::getActorPackByType(kEquipmentBag)) piece->setActorPackId(bag->getId());
    }
    LeadingActorUtil::addActorArticle(piece);
}

}  // namespace

// Takes back what init registered on the view's children, so that they don't call a controller
// that is gone. The slot panel's listener isn't handled here, because onViewExit removes it.
MercenaryDetailController::~MercenaryDetailController() {
    MercenaryDetailView* view = getView();
    if (!view) return;
    if (view->getTabBar()) view->getTabBar()->setDelegate(nullptr);
    if (view->getOnFightSkillsControl()) {
        view->getOnFightSkillsControl()->removeEventListener(this, OnFightSkillsControl::Event_Item_Touched);
    }
}

// The tab bar is required and the skill panel optional. The delegate is set last, so an init that
// fails earlier leaves it null and refreshView then asks for no buttons.
bool MercenaryDetailController::init() {
    if (!ScreenController::init()) return false;
    MercenaryDetailView* view = getView();
    if (!view || !view->getTabBar()) return false;
    view->getTabBar()->setDelegate(this);
    if (OnFightSkillsControl* skills = view->getOnFightSkillsControl()) {
        skills->addEventListener(this, CEEVENT_FN(MercenaryDetailController::onSkillcontrolItemSelected),
                                 OnFightSkillsControl::Event_Item_Touched);
    }
    setDelegate(MercenaryDetailDelegateImpl::getInstance());
    return true;
}

void MercenaryDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    if (MountedControl* slots = slotPanel()) {
        slots->addEventListener(this, CEEVENT_FN(MercenaryDetailController::onMountedItemTouched),
                                MountedControlBase::Event_Item_Touched);
    }
    // A figure set before the view had a parent was stored but not drawn, as refreshView returns
    // early then; this call draws it.
    refreshView();
}

void MercenaryDetailController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    if (MountedControl* slots = slotPanel()) {
        slots->removeEventListener(this, MountedControlBase::Event_Item_Touched);
    }
    setFigure(nullptr);
}

MountedControl* MercenaryDetailController::slotPanel() const {
    MercenaryDetailView* view = getView();
    return view ? view->getMountedControl() : nullptr;
}

// The record is stored before the redraw because refreshView reads it back through getFigure.
void MercenaryDetailController::setFigure(FigureVO* record) {
    figure_.set(record);
    refreshView();
}

void MercenaryDetailController::didClickButton(int tag, ce::CETabBar*) {
    if (MercenaryDetailView* view = getView()) view->switchState(tag);
    TMView::getInstance()->popToRootView(DialogView::kAlignLeft, true);
}

void MercenaryDetailController::refreshView() {
    MercenaryDetailView* view = getView();
    if (!view || !view->getParent()) return;
    FigureVO* figure = getFigure();
    if (MountedControl* slots = view->getMountedControl()) slots->refreshByFigure(figure);
    if (RIControl* attributes = view->getRIControl()) attributes->refreshByFigure(figure);
    auto* mercenary = dynamic_cast<ActorMercenaryVO*>(figure);
    OnFightSkillsControl* skills = view->getOnFightSkillsControl();
    // Null empties the skill panel and a mercenary fills it; a figure of another class fails the
    // cast above and leaves this panel as it was.
    if (skills && (!figure || mercenary)) skills->setControlWithData(mercenary);
    ce::CETextScrollView* description = view->getFeatureTextView();
    // No figure ends here with an empty text and no button row, so the delegate is never asked
    // about a null figure.
    if (!figure) {
        if (description) description->setText("");
        view->setButtons(nullptr);
        return;
    }
    if (mercenary && description) {
        const MercenaryVO* definition = mercenary->getMercenary();
        description->setText(definition ? definition->getDescription() : std::string());
    }
    if (!delegate_) return;
    // The listener goes on the row that setButtons returns, so it has to be attached after the
    // buttons are set; without a row there is nothing to listen to.
    if (DVButtons* row = view->setButtons(delegate_->mercenaryDetailButtonItemsData(this, figure))) {
        row->addEventListener(this, CEEVENT_FN(MercenaryDetailController::onDVButtonItemTouched),
                              DVButtons::EVENT_IITEM_TOUCHED);
    }
}

void MercenaryDetailController::onDVButtonItemTouched(CEEvent* event) {
    auto* button = event ? dynamic_cast<ce::CEButton*>(event->getData()) : nullptr;
    if (delegate_ && button) delegate_->mercenaryDetailButtonItemTouched(this, button->getTag());
}

void MercenaryDetailController::onMountedItemTouched(CEEvent* event) {
    auto* slot = event ? dynamic_cast<engine::Integer*>(event->getData()) : nullptr;
    if (!slot) {
        ENGINE_ASSERT(false, "a slot touch without its slot number");
        return;
    }
    // The slot number serves just to tell the locked slot from the others; the piece itself comes
    // from the panel's current selection below.
    if (slot->getValue() == MountedControlBase::kLockedSlot) {
        ce::showFailMsg(LOC_TEXT("VC_EQUIPMENT_003"), kLockedSlotSeconds);
        return;
    }
    MountedControl* slots = slotPanel();
    GridTileItem* selected = slots ? slots->getSelectItem() : nullptr;
    auto* item = selected ? dynamic_cast<ActorEquipmentVO*>(selected->getData()) : nullptr;
    ArticleDetailController* detail = screens()->getArticleDetailController();
    // An empty slot, or a selection that holds no equipment, gives a null item and opens nothing.
    if (!item || !detail) return;
    detail->setActorArticle(item);
    detail->setArticleMaster(getFigure());
    // The detail is filled before this test: a view already on screen takes the new piece without
    // being pushed a second time.
    if (!detail->getView()->isRunning()) TMView::getInstance()->pushView(detail->getView(), DialogView::kAlignLeft);
}

void MercenaryDetailController::onSkillcontrolItemSelected(CEEvent* event) {
    auto* skill = event ? dynamic_cast<Skill*>(event->getData()) : nullptr;
    SkillDetailController* detail = skill ? screens()->getSkillDetailController() : nullptr;
    if (!detail) return;
    detail->setSkillData(skill);
    detail->setDetailStatus(SkillDetailController::kDescriptionOnly);
    if (!detail->getView()->isRunning()) TMView::getInstance()->pushView(detail->getView(), DialogView::kAlignLeft);
}

// ---- release and take-off

void MercenaryDetailController::releaseMercenary(int mercenaryId) {
    ce::showLoadingMsg("");
    // The handlers are registered before the command is sent. The id is captured by value: if 12
    // is released and the page moves on to 15, the reply still removes 12.
    requests_.listen(
        nullptr,
        [this, mercenaryId](engine::Object*, engine::Object* reply) { releaseMercenaryResult(reply, mercenaryId); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->releaseMercenary(mercenaryId);
}

void MercenaryDetailController::releaseMercenaryResult(engine::Object* reply, int releasedId) {
    if (!ScreenCommand::acceptedReply(reply)) return;
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    // Following stops only for the released mercenary: with 12 released, a shown 12 is reset to 0
    // while a shown 15 stays. This comes before the record leaves the session.
    if (actor && actor->getShowMercenary() == releasedId) GameUtil::changeFollowingMercenary(0);
    LeadingActorUtil::removeActorMercenaryById(releasedId);
    setFigure(nullptr);
    reloadList();
}

void MercenaryDetailController::unmountMercenaryEquipments(ActorMercenaryVO* mercenary) {
    if (!mercenary) return;
    ce::showLoadingMsg("");
    requests_.listen(
        mercenary,
        [this](engine::Object* sent, engine::Object* reply) {
            // The cast holds because the object handed back is the one given to listen above, an
            // ActorMercenaryVO.
            unmountMercenaryEquipmentsResult(reply, static_cast<ActorMercenaryVO*>(sent));
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->unmountMercenaryEquipments(mercenary->getId());
}

void MercenaryDetailController::unmountMercenaryEquipmentsResult(engine::Object* reply, ActorMercenaryVO* unmounting) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(
        reply, kPackFull, [] { ce::showFailMsg(LOC_TEXT("S_NOSPACE_PACK"), kNoSpaceSeconds); });
    if (!envelope) return;
    // Without the record of the mercenary sent for, nothing is known to be off it.
    auto* bare = dynamic_cast<ActorMercenaryVO*>(envelope->getResultData());
    // The ids must match before anything moves: a reply for 15 to a request for 12 would otherwise
    // put 12's equipment in the pack and replace the wrong record.
    if (!bare || !unmounting || bare->getId() != unmounting->getId()) {
        GameUtil::getInstance()->alertViewForOperateFail(envelope->getStatus());
        return;
    }
    // The pieces are read from the record kept with the request, since the reply's record arrives
    // without them. Entries that aren't equipment are skipped.
    if (engine::Dictionary* worn = unmounting->getMountedEquipments()) {
        for (const auto& entry : *worn) {
            if (auto* piece = dynamic_cast<ActorEquipmentVO*>(entry.object)) backIntoThePack(piece);
        }
    }
    LeadingActorUtil::replaceActorMercenary(bare, bare->getId());
    setFigure(bare);
    reloadList();
}

// Shared by both requests. Neither changes the session or the figure before its reply, so a
// failure leaves nothing to undo.
void MercenaryDetailController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }
