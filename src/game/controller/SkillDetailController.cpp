/*
 * Paints one skill according to where the page was opened from, and runs its two server actions. A
 * button first checks what the client already knows, then sends a request whose reply handler
 * updates the player's figures, the slot records and the skills pages. detailStatus_ steers all of
 * this: it picks the layout, the direction of the fight-set change and the list whose selection is
 * cleared or restored. The skill data is cleared when the page is left, so the reply handlers keep
 * a slot retained or set the data again before they use it.
 */
#include "game/controller/SkillDetailController.h"

#include "Models/model/ActorLevel.h"
#include "Models/model/ActorSkillResultVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/sprite/NineSlice.h"
#include "game/controller/OnFightSkillsController.h"
#include "game/controller/ScreenCommand.h"
#include "game/controller/ScreenMsgController.h"
#include "game/controller/StandbySkillsController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/SkillDetailNode.h"
#include "game/util/SkillUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/OnFightSkillsControl.h"
#include "game/view/control/TMView.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "session/ZQAI.h"

namespace {

constexpr const char* kTag = "SkillDetailController";
constexpr float kMessageSeconds = 1.5f;
constexpr float kNodeWidth = 165;
constexpr float kEffectSize = 11;
constexpr int kMoney = 1;
const engine::Size kDescriptionFrame(188, 224.4f);
// Each text area is 4 lower than its frame and as wide as the detail node, 165. Without buttons
// the frame is 20.4 taller (224.4 against 204).
const engine::Size kDescriptionText(165, 220.4f);
const engine::Size kActionFrame(188, 204);
const engine::Size kActionText(165, 200);

namespace status {
// The reply statuses that get a message of their own; any other failure goes to
// alertViewForOperateFail.
constexpr int kOnFightRefused = 8000;
constexpr int kNoFreeSlot = 8065;
constexpr int kDefaultSkill = 8051;
constexpr int kLearnRefused = 8014;
constexpr int kMoneyShort = 8013;
}  // namespace status

ViewManager* screens() { return ViewManager::getInstance(); }

void info(const char* key) { ce::showInfoMsg(LOC_TEXT(key), kMessageSeconds); }

OnFightSkillsView* skillsView() { return viewOf(screens()->getOnFightSkillsController()); }

// Null unless the skills screen is running, so callers skip selections and effects on a panel that
// is not on stage.
OnFightSkillsControl* runningPanel() {
    OnFightSkillsView* view = skillsView();
    return view && view->isRunning() ? view->getOnFightSkillsControl() : nullptr;
}

// "VC_SKILLDETAIL_007" with the type's number of slots and its name.
void showSlotsFull(OnFightSkillsControl* panel, int type) {
    ce::showInfoMsg(LOC_FORMAT("VC_SKILLDETAIL_007", panel->getOnFightSkillMaxAmount(type),
                               SkillUtil::getSkillTypeName(type)),
                    kMessageSeconds);
}

// Gives -1 for a missing slot or one without a skill, so such a slot has to be told apart before
// its type is used to ask for a limit.
int typeOf(ActorSkillVO* slot) { return slot && slot->getSkill() ? slot->getSkill()->getType() : -1; }

// The message is centred on the tile in world coordinates, because it is shown by the message
// screen and not by the tile's own parent.
void flashWithLabel(GridTileItem* tile, const char* key) {
    if (!tile) return;
    ce::CELabelTTFStroke* label =
        ce::CELabelTTFStroke::create(LOC_TEXT(key), control_parts::kFont, kEffectSize, control_parts::kWhite);
    if (!label) return;
    tile->palyFlashAnimate();
    const engine::Rect area = EngineUtil::getNodeWorldRect(tile);
    if (ScreenMsgController* messages = screens()->getScreenMsgController()) {
        messages->showReportMsg(label, engine::Point(area.getMidX(), area.getMidY()));
    }
}

// The slot's tile in the running on-fight panel says it was put on fight.
void flashPutOnFight(ActorSkillVO* slot) {
    OnFightSkillsControl* panel = runningPanel();
    // A slot that is off fight shows nothing, which lets the reply handler call this after a
    // take-off as well as after a put-on.
    if (!slot || !slot->getOnFight() || !panel) return;
    flashWithLabel(panel->getSKGTWithData(slot), "VC_SKILLDETAIL_012");
}

void refreshSkillsPages() {
    if (OnFightSkillsController* skills = screens()->getOnFightSkillsController()) skills->refreshViewAndStandbyView();
}

void takeAddition(FigureAddition* addition) {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    // A reply without an addition leaves the actor's present one in place.
    if (actor && addition) actor->setAddition(addition);
}

}  // namespace

bool SkillDetailController::init() {
    if (!ScreenController::init()) return false;
    SkillDetailView* view = getView();
    if (!view) return false;
    if (view->getLeftButton()) view->getLeftButton()->setTarget(this, MENU_FN(SkillDetailController::onLeftButtonTouched));
    if (view->getRightButton()) {
        view->getRightButton()->setTarget(this, MENU_FN(SkillDetailController::onRightButtonTouched));
    }
    return true;
}

// An unsupported type is turned into null before the comparison, so it clears the page. Passing
// the record already held returns early: after changing that record in place, call refreshView to
// see the change.
void SkillDetailController::setSkillData(engine::Object* data) {
    if (!dynamic_cast<ActorSkillVO*>(data) && !dynamic_cast<SkillVO*>(data) && !dynamic_cast<Skill*>(data)) {
        data = nullptr;
    }
    if (data == skillData_.get()) return;
    skillData_.set(data);
    refreshView();
}

void SkillDetailController::setDetailStatus(int status) {
    if (status == detailStatus_) return;
    detailStatus_ = status;
    refreshView();
}

void SkillDetailController::refreshView() {
    SkillDetailView* view = getView();
    // Data and status may be set before the page is on stage; nothing is painted then, and
    // onViewEnter catches up.
    if (!view || !view->isRunning()) return;
    engine::Object* data = getSkillData();
    if (ce::CENodeScrollView* text = view->getNodeScrollView()) {
        text->setNode(SkillDetailNode::createWithSkillData(data, kNodeWidth), false);
    }
    GameUtil::setDialogViewChildrenVisible(view, data != nullptr);
    if (!data) return;
    ce::CEButton* left = view->getLeftButton();
    ce::CEButton* right = view->getRightButton();
    // The buttons are set after the visibility of the dialog's children, so a page with data but
    // only a description still ends up without them.
    const bool actions = detailStatus_ != kDescriptionOnly;
    if (left) left->setVisible(actions);
    if (right) right->setVisible(actions);
    engine::NineSlice* frame = view->getBgScale9Sprite();
    ce::CENodeScrollView* text = view->getNodeScrollView();
    if (detailStatus_ == kDescriptionOnly) {
        if (frame) frame->setPreferredSize(kDescriptionFrame);
        if (text) text->setViewSize(kDescriptionText);
    } else if (detailStatus_ == kFromFightSet || detailStatus_ == kFromStandby) {
        auto* slot = dynamic_cast<ActorSkillVO*>(data);
        const int state = slot ? SkillUtil::getSkillState(slot) : 0;
        // Both states mean that the slot already holds a skill, which gives the right button its
        // "BTN_079" title; state 0, used when the data is not a slot, falls to "BTN_123".
        const bool learned = state == SkillUtil::kCanRaise || state == SkillUtil::kLearned;
        if (right) right->setTitleForState(LOC_TEXT(learned ? "BTN_079" : "BTN_123"), ce::kCEItemStateAll);
        if (left) {
            left->setTitleForState(LOC_TEXT(detailStatus_ == kFromFightSet ? "BTN_124" : "BTN_125"),
                                   ce::kCEItemStateAll);
        }
        if (frame) frame->setPreferredSize(kActionFrame);
        if (text) text->setViewSize(kActionText);
    }
}

void SkillDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
    engine::androidLog(engine::kLogDebug, kTag, "refreshView--->status %d------------>", detailStatus_);
    ZQAI::getAI()->maskCall_StudySkill(-1, 1);
}

void SkillDetailController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    setSkillData(nullptr);
    // The status outlives the data and names the list the page was opened from, so the mark left
    // there can be removed: the selected tile of the panel or the touched row of the standby list.
    if (detailStatus_ == kFromFightSet) {
        if (OnFightSkillsControl* panel = runningPanel()) panel->clearSelected();
    } else if (detailStatus_ == kFromStandby) {
        StandbySkillsView* standby = viewOf(screens()->getStandbySkillsController());
        if (standby && standby->isRunning() && standby->getTableView()) {
            standby->getTableView()->setTouchedIdx(ce::CETableView::kNoRow, false);
        }
    }
}

void SkillDetailController::onLeftButtonTouched(engine::Object*) {
    auto* slot = dynamic_cast<ActorSkillVO*>(getSkillData());
    if (!slot) {
        ce::showFailMsg("error data!", kMessageSeconds);
        return;
    }
    const int type = typeOf(slot);
    // The default skill has to stay in the fight set, so taking it off is refused here; the same
    // message answers the server's kDefaultSkill status.
    if (detailStatus_ == kFromFightSet && type == OnFightSkillsControl::kDefault) {
        info("VC_SKILLDETAIL_005");
        return;
    }
    if (detailStatus_ == kFromStandby && !slot->getSkill()) {
        info("VC_SKILLDETAIL_006");
        return;
    }
    if (detailStatus_ == kFromStandby) {
        OnFightSkillsView* skills = skillsView();
        OnFightSkillsControl* panel = skills ? skills->getOnFightSkillsControl() : nullptr;
        // Compares the type's limit with the slots in use: with 3 allowed and 3 on fight, 3 <= 3
        // stops the request, while 2 on fight lets it through. Without a panel the check is
        // skipped and the server decides through kNoFreeSlot.
        if (panel && panel->getOnFightSkillMaxAmount(type) <= panel->getOnFightSkillAmount(type)) {
            showSlotsFull(panel, type);
            return;
        }
    }
    // The status gives the direction: a slot opened from the panel is taken off, one from the
    // standby list is put on.
    if (detailStatus_ == kFromFightSet) {
        onFightSkill(slot->getId(), false);
    } else if (detailStatus_ == kFromStandby) {
        onFightSkill(slot->getId(), true);
    }
}

void SkillDetailController::onRightButtonTouched(engine::Object*) {
    auto* slot = dynamic_cast<ActorSkillVO*>(getSkillData());
    if (!slot) {
        ce::showFailMsg("error data!", kMessageSeconds);
    } else if (SkillVO* next = slot->getNextSkill()) {
        LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
        const ActorLevel* level = actor ? actor->getLevel() : nullptr;
        const long long money = actor ? actor->getMoney() : 0;
        // Level is judged before money, and a missing actor counts as level 0 with no money. If
        // the next skill needs level 20 and costs 500, level 19 gets "U_SKILL_001" whatever the
        // money, level 20 with 499 gets "U_SKILL_002", and level 20 with 500 sends the request.
        if ((level ? level->getLevel() : 0) < next->getMinActorLevel()) {
            info("U_SKILL_001");
        } else if (money < static_cast<long long>(next->getStudyCost())) {
            info("U_SKILL_002");
        } else {
            learnSkill(next->getCode(), next->getLevel());
        }
    } else {
        // Without a next skill, a slot that holds one is told apart from an empty slot by the
        // message.
        info(slot->getSkill() ? "VC_SKILLDETAIL_008" : "VC_SKILLDETAIL_009");
    }
    // The guide is told after every outcome, refusals included.
    ZQAI::getAI()->maskCall_StudySkill(-1, 2);
}

void SkillDetailController::onFightSkill(int actorSkillId, bool onFight) {
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    // The handlers are registered before the request goes out, so that they are in place when its
    // reply arrives.
    service->addCurrentListener(this, SERVICE_FN(SkillDetailController::getOnFightSkillResult),
                                SERVICE_FN(SkillDetailController::invokeServerFalut));
    service->onFightSkill(actorSkillId, onFight);
}

void SkillDetailController::learnSkill(const std::string& code, int level) {
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(SkillDetailController::getLearnSkillResult),
                                SERVICE_FN(SkillDetailController::invokeServerFalut));
    service->learnSkill(code, level);
}

void SkillDetailController::getOnFightSkillResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) {
        // Taken before the slot is looked up: the player's figures are updated even if the page
        // lost its data while the request was under way.
        takeAddition(dynamic_cast<FigureAddition*>(envelope->getResultData()));
        auto* slot = dynamic_cast<ActorSkillVO*>(getSkillData());
        if (!slot) return;
        // Popping the page drops its data: the slot stays alive for the steps below.
        slot->retain();
        SkillDetailView* view = getView();
        if (view && view->isRunning()) TMView::getInstance()->popView(view->getLayoutAlign(), true);
        // Set before the refresh and the flash, since both work from the slot's new state. The
        // status still tells the direction after the pop: 1 means the slot was put on, 0 that it
        // was taken off.
        slot->setOnFight(detailStatus_ == kFromStandby);
        refreshSkillsPages();
        flashPutOnFight(slot);
        slot->release();
        return;
    }
    const int code = envelope ? envelope->getStatus() : -1;
    switch (code) {
    case status::kOnFightRefused:
        info("VC_SKILLDETAIL_010");
        break;
    case status::kNoFreeSlot: {
        auto* slot = dynamic_cast<ActorSkillVO*>(getSkillData());
        OnFightSkillsView* skills = skillsView();
        // The limit in the message is read from the panel, so without a panel or a skill in the
        // slot this refusal shows nothing.
        if (slot && slot->getSkill() && skills && skills->getOnFightSkillsControl()) {
            showSlotsFull(skills->getOnFightSkillsControl(), typeOf(slot));
        }
        break;
    }
    case status::kDefaultSkill:
        info("VC_SKILLDETAIL_005");
        break;
    default:
        GameUtil::getInstance()->alertViewForOperateFail(code);
    }
}

void SkillDetailController::getLearnSkillResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        const int code = envelope ? envelope->getStatus() : -1;
        if (code == status::kLearnRefused) {
            info("VC_SKILLDETAIL_011");
        } else if (code == status::kMoneyShort) {
            info("U_SKILL_002");
        } else {
            GameUtil::getInstance()->alertViewForOperateFail(code);
        }
        return;
    }
    auto* result = dynamic_cast<ActorSkillResultVO*>(envelope->getResultData());
    if (result) takeAddition(result->getAddition());
    engine::Array* skills = result ? result->getSkills() : nullptr;
    // A learning must bring back exactly one slot; an empty list or two slots are reported as an
    // error, although the addition above has already been taken.
    if (!skills || skills->count() != 1) {
        ce::showFailMsg("skills \xEF\xBC\x8D\xEF\xBC\x8D data error", kMessageSeconds);
        return;
    }
    auto* learned = dynamic_cast<ActorSkillVO*>(skills->objectAtIndex(0));
    auto* old = dynamic_cast<ActorSkillVO*>(getSkillData());
    if (!learned || !learned->getSkill() || !old) {
        ce::showFailMsg("data error", kMessageSeconds);
        return;
    }
    // The old slot outlives its place in the lists and in this page until the end.
    old->retain();
    // The client's money is lowered by the cost of the skill in the reply, not by the figure
    // compared before the request.
    LeadingActorUtil::consumeCurrency(static_cast<long long>(learned->getSkill()->getStudyCost()), kMoney);
    OnFightSkillsController* skillsScreen = screens()->getOnFightSkillsController();
    if (engine::Array* slots = skillsScreen ? skillsScreen->getActorSkillVOs() : nullptr) {
        // The reply brings a new record, so the old one is swapped out by object and the new one
        // goes to the end of the list. The refresh follows at once because the index lookups below
        // search the repainted lists for the new record.
        slots->removeObject(old);
        slots->addObject(learned);
        skillsScreen->refreshViewAndStandbyView();
    }
    SkillDetailView* view = getView();
    // A learning can also move the slot into or out of the fight set; the page then no longer
    // matches the list it was opened from and closes.
    if (old->getOnFight() != learned->getOnFight() && view && view->isRunning()) {
        TMView::getInstance()->popView(view->getLayoutAlign(), true);
    }
    // Comes after the pop because leaving the page clears its data, and the effect at the end
    // reads the learned slot back through getSkillData.
    setSkillData(learned);
    // Marks the new record where the old one was marked. A slot that is now on fight has left the
    // standby list, so no row is looked up for it.
    if (detailStatus_ == kFromStandby && !learned->getOnFight()) {
        StandbySkillsController* list = screens()->getStandbySkillsController();
        StandbySkillsView* standby = list ? list->getView() : nullptr;
        engine::Array* rows = list ? list->getActorSkillVOs() : nullptr;
        const unsigned index = rows ? rows->indexOfObject(learned) : engine::Array::npos;
        if (standby && standby->getTableView() && index != engine::Array::npos) {
            standby->getTableView()->scrollCellToTop(index, false);
            standby->getTableView()->setTouchedIdx(index, false);
        }
    } else if (detailStatus_ == kFromFightSet) {
        OnFightSkillsView* skills = skillsView();
        OnFightSkillsControl* panel = skills ? skills->getOnFightSkillsControl() : nullptr;
        GridTile* grid = panel ? panel->getSKGTWithType(learned->getSkill()->getType()) : nullptr;
        engine::Array* tiles = grid ? grid->getData() : nullptr;
        const unsigned index = tiles ? tiles->indexOfObject(learned) : engine::Array::npos;
        // The grid is used without a null check because an index other than npos can only come
        // from its tiles.
        if (index != engine::Array::npos) grid->selectItemByIndex(static_cast<int>(index), false);
    }
    _palyLearnSkillChangeEffect(old);
    old->release();
}

void SkillDetailController::invokeServerFalut(engine::Object* fault) { ScreenCommand::showNetworkError(fault); }

void SkillDetailController::_palyOnFightSkillChangeEffect() {
    flashPutOnFight(dynamic_cast<ActorSkillVO*>(getSkillData()));
}

// Finds the tile that shows the slot now, in the running panel when it is on fight and otherwise
// in the standby list, and flashes it. The slot is read from the page's data; `old` only serves to
// see whether the learning also put it on fight.
void SkillDetailController::_palyLearnSkillChangeEffect(ActorSkillVO* old) {
    auto* slot = dynamic_cast<ActorSkillVO*>(getSkillData());
    if (!old || !slot || !slot->getSkill()) return;
    GridTileItem* tile = nullptr;
    if (slot->getOnFight()) {
        OnFightSkillsControl* panel = runningPanel();
        if (!panel) return;
        tile = panel->getSKGTWithData(slot);
    } else {
        StandbySkillsController* list = screens()->getStandbySkillsController();
        StandbySkillsView* standby = list ? list->getView() : nullptr;
        OnFightSkillsController* skillsScreen = screens()->getOnFightSkillsController();
        engine::Array* slots = skillsScreen ? skillsScreen->getActorSkillVOs() : nullptr;
        engine::Array* rows = list ? list->getActorSkillVOs() : nullptr;
        // The row is only trusted for a slot that is still in the skills screen's list, and only
        // while the standby view is running.
        if (!slots || !slots->containsObject(slot) || !rows || !standby || !standby->isRunning()) return;
        const unsigned index = rows->indexOfObject(slot);
        auto* row = index != engine::Array::npos && standby->getTableView()
                        ? dynamic_cast<StandbySkillsViewCell*>(standby->getTableView()->cellAtIndex(index))
                        : nullptr;
        // A row that has no cell at the moment, or one of another type, shows no effect.
        if (!row) return;
        tile = row->getIconItem();
    }
    // Level 1 means the skill has just been learned; a higher level means it was raised.
    flashWithLabel(tile, slot->getSkill()->getLevel() == 1 ? "VC_SKILLDETAIL_013" : "VC_SKILLDETAIL_014");
    // A learning that moved the slot into the fight set gets the put-on message as well, on the
    // same tile.
    if (!old->getOnFight() && slot->getOnFight()) _palyOnFightSkillChangeEffect();
}
