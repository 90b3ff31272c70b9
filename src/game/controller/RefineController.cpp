/*
 * Refines one piece of equipment: the player locks some of its enchant lines, picks a spirit and
 * pays by the number of locks. The locks live in the table's touched index set, which the cost
 * label, the check before sending and the request all read. Setting another piece or spirit
 * redraws the page through refreshView. The button checks the choices and sends them by
 * enchantEquipment; enchantEquipmentResult then takes the reply in a fixed order: balances, pack,
 * chosen spirit, piece, effects.
 */
#include "game/controller/RefineController.h"

#include <set>
#include <string>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/AdditionAttribute.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentEnchantResultVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "game/controller/EquipmentGrowth.h"
#include "game/controller/ScreenCommand.h"
#include "game/controller/ScreenMsgController.h"
#include "game/controller/SingleSelectController.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/RefineViewCell.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "utils/ZQUtils.h"

namespace {

constexpr float kMessageSeconds = 1.5f;
constexpr int kPropertyPack = 2;
constexpr const char* kEnhanceSound = "enhance";
const engine::Rgb kEnough(0, 255, 0);
const engine::Rgb kShort(255, 0, 0);

engine::Array* enchantLines(ActorEquipmentVO* item) { return item ? item->getEnchantAttributes() : nullptr; }

// Null for no piece, an index past the end or an entry of another type, so callers need only one
// test.
AdditionAttribute* lineAt(ActorEquipmentVO* item, unsigned idx) {
    engine::Array* lines = enchantLines(item);
    return lines && idx < lines->count() ? dynamic_cast<AdditionAttribute*>(lines->objectAtIndex(idx)) : nullptr;
}

// The unfrozen spirit stacks of the property pack, in its order; `articleId` 0 for
// every kind.
std::vector<ActorPropertyVO*> spiritStacks(int articleId) {
    std::vector<ActorPropertyVO*> stacks;
    ActorPackVO* pack = LeadingActorUtil::getActorPackByType(kPropertyPack);
    engine::Dictionary* properties = pack ? pack->getProperties() : nullptr;
    if (!properties) return stacks;
    for (const auto& entry : *properties) {
        auto* stack = dynamic_cast<ActorPropertyVO*>(entry.object);
        PropertyVO* definition = stack ? stack->getProperty() : nullptr;
        // Frozen stacks are passed over, so they are neither offered for choice nor used up by
        // useSpirit.
        if (!definition || stack->getFrozen() || definition->getType() != RefineController::kSpiritType) continue;
        if (articleId == 0 || stack->getArticleId() == articleId) stacks.push_back(stack);
    }
    return stacks;
}

// Whether the changes modify or remove one of the items of those ids.
bool namesAny(PackArticleChangesVO* changes, const std::set<int>& ids) {
    if (!changes || ids.empty()) return false;
    if (engine::Dictionary* modified = changes->getModified()) {
        for (const auto& entry : *modified) {
            auto* item = dynamic_cast<ActorArticleVO*>(entry.object);
            if (item && ids.count(item->getId())) return true;
        }
    }
    if (engine::Dictionary* removed = changes->getRemoved()) {
        // Removed items come as lists of ids in text form, while modified ones are whole records,
        // hence the two ways of reading.
        for (const auto& entry : *removed) {
            auto* list = dynamic_cast<engine::Array*>(entry.object);
            if (!list) continue;
            for (engine::Object* element : *list) {
                auto* id = dynamic_cast<engine::String*>(element);
                if (id && ids.count(std::atoi(id->getCString()))) return true;
            }
        }
    }
    return false;
}

}  // namespace

bool RefineController::init() {
    if (!ScreenController::init()) return false;
    RefineView* view = getView();
    if (!view) return true;
    view->getSelTableView()->setDataSource(this);
    view->getSelTableView()->setDelegate(this);
    view->getEnchantBtn()->setTarget(this, MENU_FN(RefineController::onEnchantButtonTouched));
    view->getSpiritItem()->addEventListener(this, CEEVENT_FN(RefineController::onMaterialTileTouched),
                                            CEEvent::EVENT_TOUCHED);
    return true;
}

void RefineController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // Draws a piece that was set before the page came on screen, when refreshView did nothing
    // because the view was not running.
    refreshView();
}

void RefineController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Clearing the piece clears its locks too, so the next opening starts with no piece, spirit or
    // lock.
    setMaterial(nullptr);
    setActorEquipmentVO(nullptr);
}

void RefineController::onClose(CEEvent*) {
    if (RefineView* view = getView()) TMView::getInstance()->popView(view->getLayoutAlign(), true);
}

void RefineController::setActorEquipmentVO(ActorEquipmentVO* item) {
    ActorEquipmentVO* current = getActorEquipmentVO();
    if (item == current) return;
    // Compared by id, since a reply can bring a new record of the same piece. Its locks then stay;
    // another piece, or none, clears them, because the row numbers would point at other lines.
    const bool samePiece = item && current && item->getId() == current->getId();
    if (!samePiece) {
        if (RefineView* view = getView()) view->getSelTableView()->clearTouchedIndexSet();
    }
    item_.set(item);
    refreshView();
}

void RefineController::setMaterial(ActorPropertyVO* stack) {
    // Compares pointers only, so a changed count on the same record needs its own refreshView.
    if (stack == getMaterial()) return;
    material_.set(stack);
    refreshView();
}

// ---- drawing

int RefineController::__getGTCost(unsigned locked) {
    // The price does not rise in proportion: one lock costs 10, two cost 50. The label and the
    // check before sending both take it from here, so they agree.
    switch (locked) {
    case 1: return 10;
    case 2: return 50;
    default: return 0;
    }
}

void RefineController::__setCostGoldTL(unsigned locked, ce::CELabelTTFStroke* label) const {
    if (!label) return;
    const int cost = __getGTCost(locked);
    label->setString(std::to_string(cost));
    // Having exactly the cost is enough: with two locks, 50 shows green and 49 red. The button
    // makes the same comparison.
    const bool held = LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyGoldAndToken) >= cost;
    label->setColor(held ? kEnough : kShort);
}

void RefineController::refreshView() {
    RefineView* view = getView();
    if (!view || !view->isRunning()) return;
    ActorEquipmentVO* item = getActorEquipmentVO();
    // Without a piece the contents are hidden, so the old ones need no clearing.
    GameUtil::setDialogViewChildrenVisible(view, item != nullptr);
    if (!item) return;
    ce::CESelTableView* table = view->getSelTableView();
    table->reloadData();
    __setCostGoldTL(static_cast<unsigned>(table->getTouchedIndexSet().size()), view->getCostGoldTL());
    if (ArticleVO* definition = item->getArticle()) {
        view->getEquipmentGTI()->setContentImage(addition::article::getContentSF(definition));
        view->getEquipmentGTI()->setBorderImage(addition::article::getBorderSF(definition));
    }
    GridTileItem* spirit = view->getSpiritItem();
    ActorPropertyVO* material = getMaterial();
    if (!material) {
        spirit->clear();
        return;
    }
    spirit->setData(material);
    spirit->setContentImage(addition::article::getContentSF(material));
    spirit->setBorderImage(addition::article::getBorderSF(material));
    spirit->setLabel(addition::article::getLabel(material));
}

// ---- the lines table

engine::Size RefineController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(RefineViewCell::kWidth, RefineViewCell::kHeight);
}

unsigned RefineController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* lines = enchantLines(getActorEquipmentVO());
    return lines ? lines->count() : 0;
}

engine::TableViewCell* RefineController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<RefineViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = RefineViewCell::create();
    if (!cell) return nullptr;
    if (AdditionAttribute* line = lineAt(getActorEquipmentVO(), idx)) {
        cell->getLabel()->setString(line->getLabel());
        cell->getLabel()->setColor(GameUtil::getGradeColor(line->getGrade()));
    } else {
        // A reused cell still holds its former line, so the text is emptied.
        cell->getLabel()->setString("");
    }
    return cell;
}

void RefineController::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    RefineView* view = getView();
    if (!view || !view->isRunning() || !cell) return;
    auto* lines = dynamic_cast<ce::CESelTableView*>(table);
    if (!lines) return;
    const std::set<unsigned>& locked = lines->getTouchedIndexSet();
    __setCostGoldTL(static_cast<unsigned>(locked.size()), view->getCostGoldTL());
    // The table has already handled the touch, so a full set without this row means the lock was
    // refused. If the maximum is 2 and rows 0 and 3 are locked, touching row 4 gives the message;
    // touching row 3 unlocks it and gives none.
    if (locked.size() >= lines->getMaxTouchedAmount() && !locked.count(cell->getIdx())) {
        ce::showInfoMsg(LOC_TEXT("VC_REFINE_003"), kMessageSeconds);
    }
}

std::vector<int> RefineController::lockedRows() const {
    std::vector<int> rows;
    if (RefineView* view = getView()) {
        for (unsigned row : view->getSelTableView()->getTouchedIndexSet()) rows.push_back(static_cast<int>(row));
    }
    return rows;
}

// ---- the spirit

engine::Array* RefineController::mergedSpirits() {
    // Makes one entry for each kind: stacks of 5 and 3 of the same spirit become one entry of 8.
    // The counts are added up on copies, so the pack's stacks keep their own.
    engine::Array* merged = engine::Array::create();
    std::vector<ActorPropertyVO*> kinds;
    for (ActorPropertyVO* stack : spiritStacks(0)) {
        ActorPropertyVO* same = nullptr;
        for (ActorPropertyVO* kind : kinds) {
            if (kind->getArticleId() == stack->getArticleId()) same = kind;
        }
        if (same) {
            same->setCount(same->getCount() + stack->getCount());
            continue;
        }
        auto* copy = static_cast<ActorPropertyVO*>(stack->copy());
        kinds.push_back(copy);
        merged->addObject(copy);
        // The array holds its own reference, so the one from copy() is given back. The pointers in
        // kinds stay valid because merged still holds the copies.
        copy->release();
    }
    return merged;
}

void RefineController::onMaterialTileTouched(CEEvent*) {
    engine::Array* spirits = mergedSpirits();
    if (spirits->count() == 0) {
        ce::showInfoMsg(LOC_TEXT("VC_REFINE_002"), kMessageSeconds);
        return;
    }
    SingleSelectController* select = ViewManager::getInstance()->getSingleSelectController();
    RefineView* view = getView();
    if (!select || !view) return;
    // The callback and the list are in place before the dialog is pushed, so it opens ready for a
    // choice.
    select->setSelectCallback(this, MENU_FN(RefineController::selectMaterialCallback));
    select->setData(spirits);
    TMView::getInstance()->pushView(select->getView(), view->getLayoutAlign());
}

void RefineController::selectMaterialCallback(engine::Object* chosen) {
    // The choice is a merged copy and not a stack of the pack, which is why enchantEquipmentResult
    // lowers its count separately. An object of another type clears the choice.
    setMaterial(dynamic_cast<ActorPropertyVO*>(chosen));
}

// ---- refining

void RefineController::onEnchantButtonTouched(engine::Object*) {
    RefineView* view = getView();
    if (!view || !view->isRunning() || !view->getSelTableView()) return;
    ActorEquipmentVO* item = getActorEquipmentVO();
    ActorPropertyVO* spirit = getMaterial();
    if (!item) return;
    if (!spirit) {
        ce::showInfoMsg(LOC_TEXT("VC_REFINE_001"), kMessageSeconds);
        return;
    }
    // The locks are copied out once, so the price and the request rest on the same rows.
    const std::vector<int> locks = lockedRows();
    const int cost = __getGTCost(static_cast<unsigned>(locks.size()));
    if (LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyGoldAndToken) < cost) {
        GameUtil::getInstance()->alertViewForGoldNotEnough();
        return;
    }
    // The article id is sent and not a stack id, because one chosen entry can stand for several
    // stacks.
    enchantEquipment(item->getId(), spirit->getArticleId(), locks);
}

void RefineController::enchantEquipment(int aeid, int spiritId, const std::vector<int>& locks) {
    ce::showLoading();
    // The figure selected now and the spirit sent stay with the request, so the reply is applied
    // to them even if the player has chosen others meanwhile.
    requests_.listen(
        equipment_growth::selectedFigure(),
        [this, spiritId](engine::Object* figure, engine::Object* reply) {
            enchantEquipmentResult(static_cast<FigureVO*>(figure), spiritId, reply);
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->enchantEquipment(aeid, spiritId, locks);
}

void RefineController::enchantEquipmentResult(FigureVO* figure, int spiritId, engine::Object* reply) {
    // Without its result nothing of the refining is taken: not the gold, not the spirit.
    auto* result = ScreenCommand::acceptedResult<EquipmentEnchantResultVO>(reply, "RefineController", "its result");
    if (!result) return;
    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) {
        // The reply carries whole balances, so they are set as they come and no local cost is
        // subtracted.
        actor->setGold(result->getGold());
        actor->setToken(result->getToken());
    }
    std::set<int> stacks;
    // Collected before applyReply gets the changes, so that a stack they remove can still be
    // recognised by its id.
    for (ActorPropertyVO* stack : spiritStacks(spiritId)) stacks.insert(stack->getId());
    const bool named = namesAny(result->getChanges(), stacks);
    ActorEquipmentVO* item = result->getEquipment();
    equipment_growth::applyReply(figure, result->getAddition(), item, result->getChanges());
    // One spirit is taken here only when the changes mention no stack of that kind. If they
    // already report a stack of 5 as 4, taking another would count the same use twice.
    if (!named) useSpirit(spiritId);
    if (ActorPropertyVO* chosen = getMaterial(); chosen && chosen->getArticleId() == spiritId) {
        // The merged copy has to be lowered by hand. A count of 3 becomes 2, while a last one is
        // dropped, so the tile does not offer a spirit with count 0.
        if (chosen->getCount() < 2) {
            setMaterial(nullptr);
        } else {
            chosen->setCount(chosen->getCount() - 1);
        }
    }
    // The same piece, so the locks stay; the page is drawn again for the new lines.
    if (item && item != getActorEquipmentVO()) {
        setActorEquipmentVO(item);
    } else {
        refreshView();
    }
    // Comes after the redraw, so that the line and the cell it looks up are the new ones.
    _palyChangeEffect(result->getPosition());
    ZQUtils::doPlayEffectMusic(kEnhanceSound);
}

void RefineController::useSpirit(int articleId) {
    const std::vector<ActorPropertyVO*> stacks = spiritStacks(articleId);
    if (stacks.empty()) {
        engine::warn("RefineController: no stack of spirit %d to use up", articleId);
        return;
    }
    // Takes one from the first stack in pack order; further stacks of the kind stay as they are.
    LeadingActorUtil::removeActorProperty(stacks.front(), 1);
}

void RefineController::_palyChangeEffect(int position) {
    GridTileItem* slot = equipment_growth::runningSelectedSlot();
    ActorEquipmentVO* item = getActorEquipmentVO();
    // A negative position, or one past the lines, names no line, and then no flash, message or
    // label effect is played.
    AdditionAttribute* line = position >= 0 ? lineAt(item, static_cast<unsigned>(position)) : nullptr;
    if (!slot || !line) return;
    ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel(line->getLabel(), 11,
                                                              GameUtil::getGradeColor(line->getGrade()),
                                                              control_parts::kFont);
    slot->palyFlashAnimate();
    const engine::Size size = slot->getContentSize();
    if (ScreenMsgController* messages = ViewManager::getInstance()->getScreenMsgController(); messages && label) {
        // The message gets the middle of the slot in world coordinates: for a slot 60 by 60, the
        // local point (30, 30) is converted.
        messages->showReportMsg(label, slot->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    }
    RefineView* view = getView();
    // If the row has no cell at the moment only this last effect is left out; the flash has
    // already started.
    auto* cell = view ? dynamic_cast<RefineViewCell*>(view->getSelTableView()->cellAtIndex(position)) : nullptr;
    if (cell) cell->playLabel();
}

void RefineController::invokeServerFalut(engine::Object* error) {
    // Removed before the error is shown, since the other order could take the error message away.
    // The piece, balances and spirit stay as they were.
    ce::removeMsg();
    ScreenCommand::showNetworkError(error);
}
