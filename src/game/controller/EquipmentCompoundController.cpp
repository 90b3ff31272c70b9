/*
 * Draws the worn piece's bonuses now and after the next level together with the cost of a step,
 * and sends the two enhance commands for it. Both buttons go through the same checks and the same
 * send, which ties the reply to the figure selected at that moment. An accepted reply updates the
 * money, then the figure, then the held piece, and replacing the piece redraws the page through
 * its setter. Leaving the page drops the piece, which hides the page's children until another is
 * set.
 */
#include "game/controller/EquipmentCompoundController.h"

#include <string>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentEnhancementResultVO.h"
#include "Models/model/EquipmentEnhancementVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/EquipmentGrowth.h"
#include "game/controller/ScreenCommand.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "utils/ZQUtils.h"

namespace {

constexpr float kMessageSeconds = 1.5f;
constexpr int kPropertyPack = 2;
// The reply status that is answered with the same money message as the check made before sending.
constexpr int kMoneyShort = 8022;
// Passed as both value and maximum, 10 of 10, to show a full bar at the last level, whose step
// count of 0 could not serve as the maximum.
constexpr float kFullBar = 10;
constexpr const char* kNone = "---";
constexpr const char* kEnhanceSound = "enhance";
const engine::Rgb kEnough(0, 255, 0);
const engine::Rgb kShort(255, 0, 0);

// The level rows hold whole percents, so 15 is written as "15%" without scaling.
std::string percent(int value) { return std::to_string(value) + "%"; }

}  // namespace

bool EquipmentCompoundController::init() {
    if (!ScreenController::init()) return false;
    EquipmentCompoundView* view = getView();
    // A missing view does not fail init; the page then simply has no handlers to wire.
    if (!view) return true;
    view->getEnhanceBtn()->setTarget(this, MENU_FN(EquipmentCompoundController::onEnhanceButtonTouched));
    view->getOneClickEnhanceBtn()->setTarget(this,
                                             MENU_FN(EquipmentCompoundController::onOneClickEnhanceButtonTouched));
    view->getFirstMatGTI()->addEventListener(this, CEEVENT_FN(EquipmentCompoundController::onItemTouched),
                                             CEEvent::EVENT_TOUCHED);
    return true;
}

void EquipmentCompoundController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // Redraws even when the piece is unchanged, because the setter skips an identical piece while
    // the money and material held may have changed since the last drawing.
    refreshView();
}

void EquipmentCompoundController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Also makes the next visit redraw: with nothing held, the same piece handed in again counts
    // as a different one.
    setActorEquipmentVO(nullptr);
}

void EquipmentCompoundController::setActorEquipmentVO(ActorEquipmentVO* item) {
    // Compares objects, not ids, so a new record of the same piece, as a reply may bring, is kept
    // and redrawn.
    if (item == item_.get()) return;
    item_.set(item);
    refreshView();
}

// ---- drawing

void EquipmentCompoundController::refreshView() {
    EquipmentCompoundView* view = getView();
    if (!view) return;
    ActorEquipmentVO* item = getActorEquipmentVO();
    GameUtil::setDialogViewChildrenVisible(view, item != nullptr);
    ArticleVO* definition = item ? item->getArticle() : nullptr;
    if (!definition) return;

    GridTileItem* tile = view->getEquipmentGTI();
    tile->setContentImage(addition::article::getContentSF(definition));
    tile->setBorderImage(addition::article::getBorderSF(definition));
    GameUtil::setStarLevelWithAE(view->getStarLevel(), item);
    EquipmentEnhancementVO* row = addition::article::getEnhancement(item);
    ENGINE_ASSERT(row, engine::formatString("no enhancement row of level %d", item->getEnhancementLevel()));
    if (!row) return;
    view->getAttackIL()->setString(percent(row->getAttack()));
    view->getDefenseIL()->setString(percent(row->getDefence()));
    view->getLifeIL()->setString(percent(row->getHp()));
    view->getArrowImg()->setVisible(row->getStep() != 0);
    // Emptied whole: a row without material shows no material of another level.
    GridTileItem* material = view->getFirstMatGTI();
    material->clear();
    view->getFirstMatNameTL()->setString("");
    GridTileItem* money = view->getCostCurrencyGTI();
    ce::CEProgress* bar = view->getProgressBar();

    // A step count of 0 marks the last level, which has no next bonuses and no cost. The money and
    // material tiles keep their contents between drawings, so they are emptied explicitly here;
    // otherwise the cost of a piece drawn earlier would stay visible.
    if (row->getStep() == 0) {
        for (ItemLabel* next :
             {view->getAfterEnhanceAttackIL(), view->getAfterEnhanceDefenseIL(), view->getAfterEnhanceLifeIL()}) {
            next->setString(kNone);
        }
        money->setLabel("");
        money->setContentImage(nullptr);
        money->setBorderImage(nullptr);
        view->getCurrencyNameTL()->setString(kNone);
        view->getFirstMatNameTL()->setString(kNone);
        material->setContentImage(nullptr);
        material->setBorderImage(nullptr);
        material->setLabel("");
        if (bar) {
            bar->setProgressWithValue(kFullBar, kFullBar);
            bar->setTitle(LOC_TEXT("VC_EQUIPMENTCOMPOUND_001"));
        }
        return;
    }

    view->getAfterEnhanceAttackIL()->setString(percent(row->getNextAttack()));
    view->getAfterEnhanceDefenseIL()->setString(percent(row->getNextDefence()));
    view->getAfterEnhanceLifeIL()->setString(percent(row->getNextHp()));
    money->setLabel(std::to_string(row->getMoneyCost()));
    // Holding exactly the cost is enough: 500 held against a cost of 500 shows green. The check
    // before sending refuses only when less is held, so colour and refusal agree.
    const bool moneyHeld =
        LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyMoney) >= row->getMoneyCost();
    money->setLabelColor(moneyHeld ? kEnough : kShort);
    view->getCurrencyNameTL()->setString(LOC_TEXT("VC_EQUIPMENTCOMPOUND_004"));
    money->setContentImage(GameUtil::getCurrencySF(LeadingActorUtil::kCurrencyMoney));
    money->setBorderImage(GameUtil::getBorderSFByGrade(1));
    if (PropertyVO* needed = row->getMaterial()) {
        view->getFirstMatNameTL()->setString(needed->getName());
        // The tile's data is what onItemTouched reads back to open the material's detail, so
        // without it a touch would do nothing.
        material->setData(needed);
        material->setContentImage(addition::article::getContentSF(needed));
        material->setBorderImage(addition::article::getBorderSF(needed));
        material->setLabel(std::to_string(row->getMaterialAmount()));
        material->setLabelColor(__haveEnoughMat(needed, row->getMaterialAmount()) ? kEnough : kShort);
    }
    // The bar is optional and handled last, so a view without one still gets all its other parts
    // drawn.
    if (!bar) return;
    // With 3 steps done in a level of 10, the bar stands at 3 of 10 and its title reads "3/10".
    bar->setProgressWithValue(static_cast<float>(item->getEnhancementStep()), static_cast<float>(row->getStep()));
    bar->setTitle(std::to_string(item->getEnhancementStep()) + "/" + std::to_string(row->getStep()));
}

// ---- enhancing

bool EquipmentCompoundController::__haveEnoughMat(PropertyVO* material, int amount) {
    // A null material gives false here, meaning not held. Callers therefore test for null first,
    // since a row without a material asks for none.
    return material && LeadingActorUtil::getPropertyCountByPropertyId(material->getId(), kPropertyPack) >= amount;
}

// Stops at the first check that fails, so at most one message is shown. Passing does not settle
// the matter: the server may still refuse for lack of money, which the reply handler deals with.
bool EquipmentCompoundController::_canSubmitRequest() const {
    ActorEquipmentVO* item = getActorEquipmentVO();
    ArticleVO* definition = item ? item->getArticle() : nullptr;
    EquipmentEnhancementVO* row = definition ? addition::article::getEnhancement(item) : nullptr;
    if (!row) return false;
    // Tested ahead of the costs, so a piece at its last level is reported as such and not as a
    // shortage.
    if (row->getStep() == 0) {
        ce::showInfoMsg(definition->getName() + " " + LOC_TEXT("VC_EQUIPMENTCOMPOUND_001"), kMessageSeconds);
        return false;
    }
    if (LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyMoney) < row->getMoneyCost()) {
        ce::showInfoMsg(LOC_TEXT("VC_EQUIPMENTCOMPOUND_002"), kMessageSeconds);
        return false;
    }
    PropertyVO* material = row->getMaterial();
    if (material && !__haveEnoughMat(material, row->getMaterialAmount())) {
        ce::showInfoMsg(material->getName() + LOC_TEXT("VC_EQUIPMENTCOMPOUND_003"), kMessageSeconds);
        return false;
    }
    return true;
}

void EquipmentCompoundController::onEnhanceButtonTouched(engine::Object*) {
    // A passed check guarantees a held piece, so its id can be read without another null test.
    if (_canSubmitRequest()) enhanceEquipment(getActorEquipmentVO()->getId());
}

void EquipmentCompoundController::onOneClickEnhanceButtonTouched(engine::Object*) {
    if (_canSubmitRequest()) oneClickEnhanceEquipment(getActorEquipmentVO()->getId());
}

void EquipmentCompoundController::enhanceEquipment(int aeid) { send(aeid, &GameService::enhanceEquipment); }

void EquipmentCompoundController::oneClickEnhanceEquipment(int aeid) {
    send(aeid, &GameService::oneClickEnhanceEquipment);
}

// The two commands differ only in the service method called, which is passed in as a member
// pointer; listening, reply and fault handling are shared.
void EquipmentCompoundController::send(int aeid, void (GameService::*command)(int)) {
    ce::showLoadingMsg("");
    // The listener is registered before the command is sent, so a reply finds it in place. The
    // figure is read now because the selection may have moved on by the time the reply arrives.
    requests_.listen(
        equipment_growth::selectedFigure(),
        [this](engine::Object* figure, engine::Object* reply) {
            // The cast relies on the kept object being the one handed to listen above, which is
            // the selected figure.
            getEnhanceEquipmentResult(static_cast<FigureVO*>(figure), reply);
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    (GameService::getInstance()->*command)(aeid);
}

void EquipmentCompoundController::getEnhanceEquipmentResult(FigureVO* figure, engine::Object* reply) {
    // A null envelope means the reply was not accepted; the lambda supplies the message for the
    // money shortage status.
    GameServiceVO* envelope = ScreenCommand::acceptedReply(
        reply, kMoneyShort, [] { ce::showInfoMsg(LOC_TEXT("VC_EQUIPMENTCOMPOUND_002"), kMessageSeconds); });
    if (!envelope) return;
    auto* result = dynamic_cast<EquipmentEnhancementResultVO*>(envelope->getResultData());
    if (!result) {
        // Nothing of it is taken: not the money, not the piece.
        ScreenCommand::showMissingResult("EquipmentCompoundController", "its enhancement");
        return;
    }
    // The reply carries the new total, not the price, so the money is set and nothing is
    // subtracted.
    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) actor->setMoney(result->getMoney());
    ActorEquipmentVO* item = result->getEquipment();
    equipment_growth::applyReply(figure, result->getAddition(), item, result->getChanges());
    // Comes after the money and the figure are updated, because the setter redraws at once and the
    // redraw colours the costs by what is held at that moment.
    setActorEquipmentVO(item);
    _palyChangeEffect();
    ZQUtils::doPlayEffectMusic(kEnhanceSound);
}

void EquipmentCompoundController::_palyChangeEffect() {
    // Without a running selected slot there is nothing to flash, and the enhancement stands all
    // the same.
    if (GridTileItem* slot = equipment_growth::runningSelectedSlot()) slot->palyFlashAnimate();
}

void EquipmentCompoundController::invokeServerFalut(engine::Object* error) {
    // Takes down the loading message put up by send before the error is shown.
    ce::removeMsg();
    ScreenCommand::showNetworkError(error);
}

// ---- the material's detail

void EquipmentCompoundController::onItemTouched(CEEvent* event) {
    auto* tile = event ? dynamic_cast<GridTileItem*>(event->getEventTarget()) : nullptr;
    // A tile whose data is empty or not a property is ignored, so touching it opens nothing.
    auto* material = tile ? dynamic_cast<PropertyVO*>(tile->getData()) : nullptr;
    if (!material) return;
    ArticleDetailController* detail = ViewManager::getInstance()->getArticleDetailController();
    if (!detail) return;
    detail->setArticle(material);
    DialogView* view = detail->getView();
    // The detail is pushed only when it is not on the stage yet; if it is already open, a touch
    // just changes the article it shows.
    if (view && !view->isRunning()) TMView::getInstance()->pushView(view, 1);
    tile->setSelected(true);
}
