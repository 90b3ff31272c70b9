/*
 * Builds the button list for an item's detail dialog and carries out the button that is touched.
 * The dialog calls articleDetailButtonItemsData, which picks one of the three list functions; the
 * action code in each button comes back through articleDetailButtonItemTouched, whose switch
 * passes the work to another screen's controller. Selling, costly chests and effect covers may
 * stop at an alert first: holdPending stores the item, the alert is shown, and a later call of the
 * matching confirm handler reads the item back from pendingArticle_. That single slot is the only
 * state kept here, and the three questions share it.
 */
#include "game/util/ActorArticleDetailDelegateImpl.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/ChestOpenCost.h"
#include "Models/model/EffectState.h"
#include "Models/model/FigureState.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/StrengthenController.h"
#include "game/controller/MaterialForgeController.h"
#include "game/controller/RoleInfoController.h"
#include "game/controller/SplitArticleController.h"
#include "game/controller/TrumpController.h"
#include "game/controller/TrumpInjectController.h"
#include "game/controller/WarehouseController.h"
#include "game/util/ArticleUtil.h"
#include "game/util/EquipmentUtil.h"
#include "game/util/FunctionUtil.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/DVButtonItem.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "session/ZQAI.h"

namespace {

// The warehouse pack's type, the talisman level from which no injection is offered,
// the currency code of gold and the using occasion of items used from the pack.
constexpr int kWarehousePackType = 5;
constexpr int kInjectableBelowLevel = 5;
constexpr int kGoldTarget = 4;
constexpr int kUsedFromPack = 3;
// Property types with their own use.
constexpr int kFormula = 9;
constexpr int kTreasureMap = 10;
constexpr int kMysteryChest = 12;
constexpr int kRenameCard = 14;
// Targets a consumable asks for: the player's own character alone, a mercenary alone.
constexpr int kOwnCharacterOnly = 5;
constexpr int kMercenaryOnly = 6;
// The guide's pack step after equipment was put on or a property used.
constexpr int kGuidePackStep = 4;

void addButton(engine::Array* items, const char* titleKey, int code) {
    items->addObject(DVButtonItem::create(LOC_TEXT(titleKey), code));
}

bool warehouseOpen() { return isOpen(ViewManager::getInstance()->cachedWarehouseController()); }

// The warehouse step of both lists: for an item lying in the warehouse only the
// take-out button (true: the list ends); otherwise the deposit button for what may go.
bool warehouseButtons(engine::Array* items, const ActorArticleVO* item, int withdraw, int deposit) {
    // Called only while the warehouse is open. An item whose pack is not found counts as lying
    // outside the warehouse and may still get the deposit button.
    const ActorPackVO* pack = LeadingActorUtil::getActorPackById(item->getActorPackId());
    if (pack && pack->getType() == kWarehousePackType) {
        addButton(items, "BTN_090", withdraw);
        return true;
    }
    const ArticleVO* article = item->getArticle();
    if (article && article->getBankable()) addButton(items, "BTN_089", deposit);
    return false;
}

// Dereferences the piece at once, so callers test it for null first.
bool isTrump(const ActorEquipmentVO* equipment) { return EquipmentUtil::isTrumpType(equipment->getEquipment()); }

RoleInfoController* roleInfo() { return ViewManager::getInstance()->getRoleInfoController(); }

void guideAfterUse() { ZQAI::getAI()->maskCall_PackArticle(kGuidePackStep, false); }

// The figure an item from the pack is used on: 0 for the player's own character
// (also when none is chosen), else the chosen mercenary's id.
int useTargetId(FigureVO* target) {
    return !target || GameUtil::isMyself(target) ? 0 : target->getId();
}

// The effect in force that the property would cover: the first state whose effect
// is of the property's group; the walk ends at an entry that is no state.
EffectState* coveredEffect(engine::Array* states, int groupId) {
    if (!states) return nullptr;
    for (engine::Object* entry : *states) {
        auto* state = dynamic_cast<FigureState*>(entry);
        if (!state) return nullptr;
        // A state without an effect is passed over, and so is one of another group; with two of
        // the same group the first decides.
        EffectState* effect = state->getState();
        if (effect && effect->getGroupId() == groupId) return effect;
    }
    return nullptr;
}

}  // namespace

// ---- the button lists

engine::Array* titlesForMountedActorEquipment(ActorEquipmentVO* equipment) {
    engine::Array* items = engine::Array::create();
    if (!equipment) return items;
    addButton(items, "BTN_086", ActorArticleDetailDelegateImpl::kTakeOff);
    const EquipmentVO* definition = equipment->getEquipment();
    // A talisman of level 4 gets both buttons, one of level 5 only the take-off button; ordinary
    // equipment gets only that whatever its level.
    if (isTrump(equipment) && definition && definition->getLevel() < kInjectableBelowLevel) {
        addButton(items, "BTN_087", ActorArticleDetailDelegateImpl::kInject);
    }
    return items;
}

engine::Array* titlesForActorEquipment(ActorEquipmentVO* equipment) {
    engine::Array* items = engine::Array::create();
    if (!equipment) return items;
    ViewManager* screens = ViewManager::getInstance();
    // The open warehouse takes precedence: no put-on button is added beside it, even if the
    // equipment or talisman screen is open too. A talisman fails the equipment screen's test and
    // needs the talisman screen.
    if (warehouseOpen()) {
        if (warehouseButtons(items, equipment, ActorArticleDetailDelegateImpl::kWithdrawEquipment,
                             ActorArticleDetailDelegateImpl::kDepositEquipment)) {
            return items;
        }
    } else if (isOpen(screens->cachedEquipmentController()) && !isTrump(equipment)) {
        addButton(items, "BTN_091", ActorArticleDetailDelegateImpl::kPutOn);
    } else if (isOpen(screens->cachedTrumpController()) && isTrump(equipment)) {
        addButton(items, "BTN_091", ActorArticleDetailDelegateImpl::kPutOn);
    }
    // Freezing removes only the sale; a warehouse or put-on button added above stays.
    if (!equipment->getFrozen()) addButton(items, "BTN_044", ActorArticleDetailDelegateImpl::kSellEquipment);
    return items;
}

engine::Array* titlesForActorProperty(ActorPropertyVO* property) {
    engine::Array* items = engine::Array::create();
    if (!property) return items;
    // The && keeps warehouseButtons, which adds to the list, from running while the warehouse is
    // closed.
    if (warehouseOpen() && warehouseButtons(items, property, ActorArticleDetailDelegateImpl::kWithdrawProperty,
                                            ActorArticleDetailDelegateImpl::kDepositProperty)) {
        return items;
    }
    // Placed after the warehouse step, so a frozen property can still show a warehouse button but
    // gets nothing else.
    if (property->getFrozen()) return items;
    const PropertyVO* definition = property->getProperty();
    // Type 0 matches none of the types tested below, so from here on a property without a
    // definition can get at most the split button.
    const int type = definition ? definition->getType() : 0;
    // Formulas, treasure maps and rename cards get the button whatever their using occasion,
    // because useActorPropertyHandler has a case of its own for each.
    if ((definition && definition->getUsingOccasion() == kUsedFromPack) || type == kFormula ||
        type == kTreasureMap || type == kRenameCard) {
        addButton(items, "BTN_093", ActorArticleDetailDelegateImpl::kUse);
    }
    // Only the title differs: the code is the same kUse, and the handler tells a chest by its
    // type.
    if (type == kMysteryChest) addButton(items, "BTN_094", ActorArticleDetailDelegateImpl::kUse);
    if (definition && definition->getProducable()) addButton(items, "BTN_095", ActorArticleDetailDelegateImpl::kMerge);
    if (property->getCount() >= 2) addButton(items, "BTN_096", ActorArticleDetailDelegateImpl::kSplit);
    if (definition && definition->getSellable()) {
        addButton(items, "BTN_044", ActorArticleDetailDelegateImpl::kSellProperty);
    }
    return items;
}

// ---- the delegate

ActorArticleDetailDelegateImpl::~ActorArticleDetailDelegateImpl() { engine::safeRelease(pendingArticle_); }

// Null means the item has no article to describe; a record of an unexpected class gives an empty
// list instead, since the list functions accept the null of a failed cast.
engine::Array* ActorArticleDetailDelegateImpl::articleDetailButtonItemsData(ArticleDetailController*,
                                                                           ActorArticleVO* item) {
    const ArticleVO* article = item ? item->getArticle() : nullptr;
    if (!article) return nullptr;
    if (article->getArticleType() != 1) return titlesForActorProperty(dynamic_cast<ActorPropertyVO*>(item));
    auto* equipment = dynamic_cast<ActorEquipmentVO*>(item);
    // Worn or packed is settled by looking up a wearer for the item's id, not by the pack it
    // names.
    if (GameUtil::getActorEquipmentMaster(item->getId())) return titlesForMountedActorEquipment(equipment);
    return titlesForActorEquipment(equipment);
}

void ActorArticleDetailDelegateImpl::articleDetailButtonItemTouched(ArticleDetailController* controller, int code) {
    ActorArticleVO* item = controller ? controller->getActorArticle() : nullptr;
    if (!item) return;
    ViewManager* screens = ViewManager::getInstance();
    auto* equipment = dynamic_cast<ActorEquipmentVO*>(item);
    auto* property = dynamic_cast<ActorPropertyVO*>(item);
    switch (code) {
        case kTakeOff: {
            if (!equipment) return;
            FigureVO* wearer = controller->getArticleMaster();
            if (GameUtil::isMyself(wearer)) {
                roleInfo()->unmountEquipment(equipment);
            } else {
                roleInfo()->unmountEquipment(equipment, dynamic_cast<ActorMercenaryVO*>(wearer));
            }
            break;
        }
        case kPutOn: {
            if (!equipment) return;
            // A talisman goes to the player's own character whichever figure is chosen; other
            // equipment goes to the chosen one.
            FigureVO* target = isTrump(equipment) ? LeadingActorUtil::getLeadingActor() : GameUtil::getArticleUseTarget();
            GameUtil::checkAndMountEquipment(equipment, target);
            guideAfterUse();
            break;
        }
        case kStrengthen: {
            StrengthenController* strengthen = screens->getStrengthenController();
            if (!equipment || !strengthen) return;
            strengthen->setActorEquipment(equipment);
            TMView::getInstance()->pushView(strengthen->getView(), controller->getView()->getLayoutAlign());
            break;
        }
        case kInject: {
            TrumpInjectController* inject = screens->getTrumpInjectController();
            if (!equipment || !inject) return;
            inject->setActorTrump(equipment);
            TMView::getInstance()->pushView(inject->getView(), DialogView::kAlignLeft);
            break;
        }
        case kSellEquipment:
        case kSellProperty:
            sell(item);
            break;
        case kDepositEquipment:
        case kWithdrawEquipment:
        case kDepositProperty:
        case kWithdrawProperty:
            // One call serves both directions: the item's present pack is passed, not whether this
            // is a deposit or a withdrawal.
            roleInfo()->bankActorArticles(item->getActorPackId(), engine::Array::createWithObject(item));
            break;
        case kUse:
            if (property) useActorPropertyHandler(property);
            break;
        case kMerge:
            roleInfo()->mergeArticle(item);
            break;
        case kSplit:
            if (SplitArticleController* split = screens->getSplitArticleController()) {
                split->setActorArticle(item);
                showDialog(split->getView(), true);
            }
            break;
        default:
            break;
    }
}

void ActorArticleDetailDelegateImpl::holdPending(ActorArticleVO* item) {
    // Retained, not only pointed at: a pack update before the answer may drop the
    // last other reference, and the answer would act on a freed record.
    engine::assignRetained(pendingArticle_, item);
}

void ActorArticleDetailDelegateImpl::sell(ActorArticleVO* item) {
    // Held before the check, so an item sold at once without a question also takes the slot from
    // one held earlier.
    holdPending(item);
    if (!ArticleUtil::checkSellConfirm(item)) {
        roleInfo()->sellActorArticle(item);
        return;
    }
    // Nothing is sold yet: sellActorEquipmentConfirmHandler does that on index 1. A missing
    // article only leaves the name in the question blank.
    const ArticleVO* article = item->getArticle();
    ce::showAlert(LOC_FORMAT("U_ACTORARTICLEDETAILDELEGATEIMPL_008", article ? article->getName() : std::string()),
                  LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(ActorArticleDetailDelegateImpl::sellActorEquipmentConfirmHandler));
}

void ActorArticleDetailDelegateImpl::useActorPropertyHandler(ActorPropertyVO* property) {
    const PropertyVO* definition = property ? property->getProperty() : nullptr;
    if (!definition) return;
    switch (definition->getType()) {
        case kFormula: {
            const CheckResult useable = FunctionUtil::checkPropertyUseable(property);
            // The result pairs whether the property can be used with the message to show if not. A
            // refused formula breaks out of the switch and so still reaches guideAfterUse, while a
            // refused chest returns before it.
            if (!useable.first) {
                ce::showFailMsg(useable.second, 1.0f);
            } else if (MaterialForgeController* forge = ViewManager::getInstance()->getMaterialForgeController()) {
                forge->setFormula(property);
                ArticleDetailController* detail = forge->getDetailController();
                TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarMaterialForge),
                                                forge->getView(), detail ? detail->getView() : nullptr);
            }
            break;
        }
        case kMysteryChest: {
            const CheckResult useable = FunctionUtil::checkPropertyUseable(property);
            if (!useable.first) {
                ce::showFailMsg(useable.second, 1.0f);
                return;
            }
            openChest(property);
            break;
        }
        case kTreasureMap:
            roleInfo()->openTreasureMap(property);
            break;
        case kRenameCard:
            roleInfo()->changeActorName(property);
            break;
        default:
            useOnFigure(property);
            break;
    }
    // Runs after each case that breaks, even if openChest or useOnFigure only showed a message or
    // still waits for an answer.
    guideAfterUse();
}

void ActorArticleDetailDelegateImpl::openChest(ActorPropertyVO* chest) {
    const InitialBean* bean = GameData::getInstance()->getInitialBean();
    const ArticleVO* article = chest->getArticle();
    ChestOpenCost* cost = bean && article ? bean->chestOpenCostOf(article->getId()) : nullptr;
    // No cost, or one in another currency, opens the chest without a question; only gold is
    // checked and asked about here.
    if (!cost || cost->getTargetType() != kGoldTarget) {
        roleInfo()->openMysteryChest(chest);
        return;
    }
    // The held amount arrives as text; a result that is no String ends the attempt without a
    // message.
    const auto* held = dynamic_cast<const engine::String*>(
        LeadingActorUtil::getDetailByTargetTypeAndTargetId(kGoldTarget, cost->getTargetId()));
    if (!held) return;
    // The text is parsed to 64 bits, and an exact amount is enough: at a cost of 100, holding 100
    // asks for confirmation and holding 99 shows the cost's description.
    if (MyUtilities::string2int64(held->str()) >= cost->getAmount()) {
        holdPending(chest);
        ce::showAlert(LOC_FORMAT("U_ACTORARTICLEDETAILDELEGATEIMPL_003", cost->getAmount()), LOC_TEXT("BTN_053"),
                      LOC_TEXT("BTN_006"), this, ALERT_FN(ActorArticleDetailDelegateImpl::openMysteryChestConfirmHandler));
    } else {
        ce::showAlert(cost->getDescription(), LOC_TEXT("BTN_006"), nullptr, nullptr);
    }
}

// Relies on useActorPropertyHandler having found a definition, and does not test it again.
void ActorArticleDetailDelegateImpl::useOnFigure(ActorPropertyVO* property) {
    const PropertyVO* definition = property->getProperty();
    FigureVO* target = GameUtil::getArticleUseTarget();
    const int targetId = useTargetId(target);
    // Id 0 means the player's own character, so with a chosen mercenary of id 37 target code 5 is
    // refused and 6 passes; with nobody chosen it is the reverse. Other codes pass with either.
    if (definition->getTarget() == kOwnCharacterOnly && targetId != 0) {
        ce::showFailMsg(LOC_TEXT("U_ACTORARTICLEDETAILDELEGATEIMPL_004"), 1.5f);
        return;
    }
    if (definition->getTarget() == kMercenaryOnly && targetId == 0) {
        ce::showFailMsg(LOC_TEXT("U_ACTORARTICLEDETAILDELEGATEIMPL_005"), 1.5f);
        return;
    }
    // The cover question is considered only if the definition wants it and the guide's step type
    // is -1; at another step type the property is used straight away.
    if (definition->getConfirm() && ZQAI::getAI()->ai_CurrentStepType() == -1) {
        // The effects in force are the player's own, and a confirmed cover is used on him.
        const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
        if (const EffectState* effect = coveredEffect(actor ? actor->getStates() : nullptr, definition->getGroupId())) {
            // Against an effect of priority 3, a property of 2 is refused, while 3 or 4 leads to
            // the question: equal priority may cover.
            if (definition->getPriority() < effect->getPriority()) {
                ce::showInfoMsg(LOC_TEXT("U_ACTORARTICLEDETAILDELEGATEIMPL_007"), 1.5f);
                return;
            }
            holdPending(property);
            ce::showAlert(LOC_TEXT("U_ACTORARTICLEDETAILDELEGATEIMPL_006"), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"),
                          this, ALERT_FN(ActorArticleDetailDelegateImpl::coverEffectConfirmHandler));
            // Leaving here keeps the property from being used before the answer;
            // coverEffectConfirmHandler uses it then.
            return;
        }
    }
    roleInfo()->useProperty(property, targetId);
}

// ---- the confirmations' answers

void ActorArticleDetailDelegateImpl::sellActorEquipmentConfirmHandler(ce::CEAlertPrompt*, int index) {
    // Another answer leaves the item in the slot, since no handler clears it; the null test covers
    // an answer with nothing held.
    if (index == 1 && pendingArticle_) roleInfo()->sellActorArticle(pendingArticle_);
}

void ActorArticleDetailDelegateImpl::openMysteryChestConfirmHandler(ce::CEAlertPrompt*, int index) {
    // The slot is typed for any item, so the cast checks that it holds a property; with equipment
    // or null nothing happens.
    auto* chest = dynamic_cast<ActorPropertyVO*>(pendingArticle_);
    if (index == 1 && chest) roleInfo()->openMysteryChest(chest);
}

void ActorArticleDetailDelegateImpl::coverEffectConfirmHandler(ce::CEAlertPrompt*, int index) {
    auto* property = dynamic_cast<ActorPropertyVO*>(pendingArticle_);
    // The 0 stands for the own character as in useTargetId; the figure chosen at the time of the
    // answer is not consulted.
    if (index == 1 && property) roleInfo()->useProperty(property, 0);
}
