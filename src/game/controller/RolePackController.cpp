/*
 * Drives the inventory grid from one mode value, state_, and the selected tab. Entering the screen
 * or choosing a tab runs refreshView, which builds the grid and hands over to reloadData to fetch,
 * sort, fill and mark the tiles. Touches come back through the grid's callbacks: one decides
 * whether a tile may be chosen, the other opens a detail or starts an unlock. The bottom buttons
 * switch the mode or pass the chosen articles to RoleInfoController. Two questions are answered
 * later by an alert, so what they were asked about is kept in pendingSelection_ and unlockPackId_
 * until then.
 */
#include "game/controller/RolePackController.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/RoleInfoController.h"
#include "game/controller/TrumpController.h"
#include "game/controller/WarehouseController.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/ActorArticleDetailDelegateImpl.h"
#include "game/util/ArticleUtil.h"
#include "game/util/EquipmentUtil.h"
#include "game/util/FunctionUtil.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/SortUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/EquipmentView.h"
#include "game/view/TrumpView.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "session/ZQAI.h"
#include "utils/ZQUtils.h"

namespace {

// Ahead of the page (-200), which would take a touch first at the same priority.
constexpr int kGridTouchPriority = -201;
constexpr int kUnlockTouchPriority = -201;
constexpr int kEquipmentPack = 1;
// The button index both alert handlers take as a yes; with any other index they change nothing but
// their own waiting record.
constexpr int kConfirmButton = 1;
constexpr int kMoney = 1;
constexpr int kGold = 2;
// The balance an unlock price is held against; the bottom bar shows types 1 and 2 separately.
constexpr int kTokenAndGold = 3;
// The pack type of each tab, by tab index.
constexpr int kTabPackTypes[RolePackView::kTabs] = {1, 3, 2, 4};
constexpr const char* kMarkRefused = "tile_x.png";
constexpr const char* kMarkUnfit = "tile_m.png";

ViewManager* screens() { return ViewManager::getInstance(); }
RoleInfoController* actions() { return screens()->getRoleInfoController(); }

// Tab 1 gives pack type 3 and tab 2 gives type 2; the range check keeps a tab such as -1 or 4 from
// reading outside the table.
int packTypeOfTab(int tab) { return tab >= 0 && tab < RolePackView::kTabs ? kTabPackTypes[tab] : kEquipmentPack; }

// The guide's article moved to the front when the player owns it in the pack shown;
// the guide hears when the player owns none.
void putGuidedArticleFirst(engine::Array* items, const ActorPackVO* pack) {
    ZQAI* guide = ZQAI::getAI();
    if (!guide || guide->getArticleId() <= 0) return;
    ActorArticleVO* guided = LeadingActorUtil::getActorArticleByArticleId(guide->getArticleId());
    if (!guided) {
        guide->maskCall_PackArticle(-1, false);
        return;
    }
    const ArticleVO* definition = guided->getArticle();
    // An article that belongs to another pack leaves the order as it is, and the guide is not
    // told.
    if (!definition || definition->getPackType() != pack->getType()) return;
    for (unsigned i = 0; i < items->count(); ++i) {
        auto* item = dynamic_cast<ActorArticleVO*>(items->objectAtIndex(i));
        if (!item || item->getId() != guided->getId()) continue;
        // The array's reference may be the last one, so the item is held across the removal and
        // let go once the array has it again.
        item->retain();
        items->removeObjectAtIndex(i);
        items->insertObject(item, 0);
        item->release();
        return;
    }
}

// The mark of an equipment tile for the figure chosen on the equipment screen.
const char* equipmentMark(ActorEquipmentVO* piece, FigureVO* target) {
    // Trumps are sorted out first, so the two mount checks see only other pieces. The checks have
    // different marks, and the first one that fails decides which is shown.
    if (EquipmentUtil::isTrumpType(piece->getEquipment())) return kMarkUnfit;
    if (!FunctionUtil::checkMountEquipment1(piece, target).first) return kMarkRefused;
    if (!FunctionUtil::checkMountEquipment2(piece, target).first) return kMarkUnfit;
    return nullptr;
}

// The mark of an equipment tile while the trump screen is open.
const char* trumpMark(ActorEquipmentVO* piece) {
    if (!EquipmentUtil::isTrumpType(piece->getEquipment())) return kMarkUnfit;
    // Measured against the player's own character, as no target figure is passed in for trumps.
    return FunctionUtil::checkMountTrump(piece, LeadingActorUtil::getLeadingActor()).first ? nullptr : kMarkUnfit;
}

}  // namespace

RolePackController::~RolePackController() {
    // Cuts the ways back to this object that onViewEnter and init set up. The view and its tab bar
    // are both tested because init can fail for want of either, and the destructor runs then too.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        SCHEDULE_FN(RolePackController::afterOnViewEnterHandler), this);
    RolePackView* view = getView();
    if (view && view->getTabBar()) view->getTabBar()->setDelegate(nullptr);
}

bool RolePackController::init() {
    if (!ScreenController::init()) return false;
    RolePackView* view = getView();
    // Tested before the delegate and the button targets are set, so a failed init leaves none of
    // them pointing at a controller that create gives up.
    if (!view || !view->getTabBar() || !initPackGrid(kUnlockTouchPriority)) return false;

    view->getTabBar()->setDelegate(this);
    RolePackView::NormalNode* normal = view->getNormalNode();
    normal->getButton1()->setTarget(this, MENU_FN(RolePackController::onTidyupButtonTouched));
    normal->getButton2()->setTarget(this, MENU_FN(RolePackController::onBatchSellButtonTouched));
    view->getSellNode()->getButton1()->setTarget(this, MENU_FN(RolePackController::onBatchSellCancelButtonTouched));
    view->getSellNode()->getButton2()->setTarget(this, MENU_FN(RolePackController::onBatchSellOKButtonTouched));
    view->getStoreNode()->getButton1()->setTarget(this, MENU_FN(RolePackController::onStoreCancelButtonTouched));
    view->getStoreNode()->getButton2()->setTarget(this, MENU_FN(RolePackController::onStoreOKButtonTouched));
    return true;
}

void RolePackController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // Comes before refreshView, which takes the grid's choice mode from state_. Each entry
    // therefore starts in normal mode, even when the screen was left while selling or storing.
    setState(kStateNormal);
    refreshView();
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        SCHEDULE_FN(RolePackController::afterOnViewEnterHandler), this, 0, 0, 0, false);
}

void RolePackController::afterOnViewEnterHandler(float) {
    // Unscheduled before the early return below, so the handler runs once per entry whether or not
    // there is a view.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        SCHEDULE_FN(RolePackController::afterOnViewEnterHandler), this);
    RolePackView* view = getView();
    if (!view) return;
    ComplexView* page = TMView::getInstance()->topComplexView();
    // Chooses only the button's label; without a page or a tab bar it is the selling one. The mode
    // the button enters is decided at the touch, in onBatchSellButtonTouched.
    const bool bank = page && page->getTabbar() && page->getTabbar()->getState() == kTabbarWarehouse;
    view->getNormalNode()->getButton2()->setTitleForState(LOC_TEXT(bank ? "BTN_082" : "BTN_083"), ce::kCEItemStateAll);
}

void RolePackController::setState(int state) {
    state_ = state;
    const bool sell = state == kStateSell;
    const bool store = state == kStateStore;
    // There is no grid until refreshView has built one; that grid then gets its choice mode from
    // state_. Sell and store choose several tiles, and every other value counts as normal.
    if (getGridTile()) getGridTile()->setChoiceMode(sell || store ? kGridTileMultipleChoice : kGridTileSingleChoice);
    if (RolePackView* view = getView()) {
        view->getNormalNode()->setVisible(!sell && !store);
        view->getSellNode()->setVisible(sell);
        view->getStoreNode()->setVisible(store);
    }
}

bool RolePackController::viewShown() const {
    const RolePackView* view = getView();
    // A view without a parent is not on the screen. Replies may arrive after the inventory was
    // closed, and refreshView and reloadData then do nothing.
    return view && view->getParent();
}

ActorPackVO* RolePackController::currentActorPack() const {
    const RolePackView* view = getView();
    const int tab = view ? view->getTabBar()->getSelectTag() : 0;
    return LeadingActorUtil::getActorPackByType(packTypeOfTab(tab));
}

void RolePackController::selectPackType(int type) {
    int tab = 0;
    // Reads the tab table backwards: type 3 is found at tab 1, type 4 at tab 3, and a type not in
    // the table leaves tab 0.
    for (int i = 0; i < RolePackView::kTabs; ++i) {
        if (kTabPackTypes[i] == type) tab = i;
    }
    if (RolePackView* view = getView()) view->getTabBar()->setBtnTag(tab, true);
}

void RolePackController::refreshView() {
    RolePackView* view = getView();
    if (!viewShown()) return;
    RolePackView::NormalNode* normal = view->getNormalNode();
    // The amounts are written before the pack is looked up, so they are current even when the
    // player holds no pack of this type and the old grid stays.
    normal->getMoneyItem()->setString(MyUtilities::toCNString(LeadingActorUtil::getCurrencyAmountByType(kMoney)));
    normal->getGoldItem()->setString(MyUtilities::toCNString(LeadingActorUtil::getCurrencyAmountByType(kGold)));
    ActorPackVO* pack = currentActorPack();
    if (!pack || !pack->getPack()) return;

    // The tiles are about to be replaced. A tile still waiting for its sale answer is forgotten
    // here, and a late yes finds nothing to select.
    pendingSelection_.set(nullptr);
    // The new grid has not seen earlier setState calls, so the mode is worked out again from
    // state_; a refresh during selling keeps multiple choice.
    const int mode = state_ == kStateNormal ? kGridTileSingleChoice : kGridTileMultipleChoice;
    // A cost above 0 means the pack can still grow and adds the locked cells; at 0 the grid has
    // none.
    view->getScrollView()->setNode(
        rebuildPackGrid(pack->getPack()->getSize(), pack->getPack()->getCost() > 0, kGridTouchPriority, mode), false);
    reloadData();
}

// The lighter refresh: it keeps the grid and its size and changes only what the tiles hold. A pack
// that has grown needs refreshView.
void RolePackController::reloadData() {
    ActorPackVO* pack = currentActorPack();
    if (!viewShown() || !pack || !getGridTile()) return;
    engine::Array* items = LeadingActorUtil::getPackArticles(pack);
    sortObjects(items, pack->getType() == kEquipmentPack ? sortActorEquipment : sortActorProperty);
    // Must follow the sort, which would otherwise move the guided article back among the others.
    putGuidedArticleFirst(items, pack);
    pendingSelection_.set(nullptr);
    getGridTile()->setGridData(items);
    // The marks depend on the piece in each tile, so they are worked out again after the data has
    // changed.
    filterGridTile();
}

void RolePackController::filterGridTile() {
    const ActorPackVO* pack = currentActorPack();
    if (!getGridTile() || !pack || pack->getType() != kEquipmentPack) return;
    const bool equipmentOpen = isOpen(screens()->cachedEquipmentController());
    // The equipment screen goes first when both are open. If it is open without a chosen figure,
    // trumpOpen stays false as well and the tiles are left as they are.
    const bool trumpOpen = !equipmentOpen && isOpen(screens()->cachedTrumpController());
    FigureVO* target = equipmentOpen ? GameUtil::getArticleUseTarget() : nullptr;
    if (!target && !trumpOpen) return;
    for (GridTileItem* tile : engine::each<GridTileItem>(getGridTile()->getTiles())) {
        auto* piece = dynamic_cast<ActorEquipmentVO*>(tile->getData());
        if (!piece) continue;
        const char* mark = target ? equipmentMark(piece, target) : trumpMark(piece);
        // A null frame takes an earlier mark off, so a piece that fits the newly chosen figure
        // loses the mark it had for the last one.
        tile->setMarkImage(mark ? EngineUtil::getSpriteFrame(mark) : nullptr);
    }
}

void RolePackController::clearGridTileFilter() {
    const ActorPackVO* pack = currentActorPack();
    // filterGridTile marks no other pack, so there is nothing to take off elsewhere.
    if (!getGridTile() || !pack || pack->getType() != kEquipmentPack) return;
    for (GridTileItem* tile : engine::each<GridTileItem>(getGridTile()->getTiles())) tile->setMarkImage(nullptr);
}

engine::Array* RolePackController::chosenArticles() const {
    engine::Array* articles = engine::Array::create();
    if (!getGridTile()) return articles;
    for (GridTileItem* tile : engine::each<GridTileItem>(getGridTile()->getMultiSelectedItems())) {
        // Tiles without an article are skipped. The result may be empty but is never null, so
        // callers test only its count.
        if (ActorArticleVO* item = packItem(getGridTile(), tile)) articles->addObject(item);
    }
    return articles;
}

void RolePackController::onTidyupButtonTouched(engine::Object*) {
    // Side 1 is where gridTileItemTouched opens the article detail; an open detail is closed
    // before the pack is rearranged.
    TMView::getInstance()->popToRootView(1, true);
    if (const ActorPackVO* pack = currentActorPack()) actions()->tidyupPack(pack->getId());
    ZQUtils::doPlayEffectMusic("packbag");
}

void RolePackController::onBatchSellButtonTouched(engine::Object*) {
    TMView::getInstance()->popToRootView(1, true);
    const bool bankOpen = isOpen(screens()->cachedWarehouseController());
    const int mode = bankOpen ? kStateStore : kStateSell;
    // Works as a switch: with the warehouse open, state 1 goes to 3, and a second call in state 3
    // goes back to 1.
    setState(state_ == mode ? kStateNormal : mode);
}

void RolePackController::onBatchSellCancelButtonTouched(engine::Object*) { setState(kStateNormal); }

void RolePackController::onStoreCancelButtonTouched(engine::Object*) { setState(kStateNormal); }

void RolePackController::onBatchSellOKButtonTouched(engine::Object*) {
    if (state_ != kStateSell) return;
    engine::Array* articles = chosenArticles();
    // With nothing chosen the sell mode stays on, so the player can go on choosing.
    if (articles->count() == 0) return;
    // The articles were gathered while the grid was still in multiple choice; setState ends that
    // mode, so it comes last.
    actions()->sellActorArticles(articles);
    setState(kStateNormal);
}

void RolePackController::onStoreOKButtonTouched(engine::Object*) {
    engine::Array* articles = chosenArticles();
    const ActorPackVO* pack = currentActorPack();
    if (articles->count() == 0 || !pack) return;
    // The pack id names the side the articles leave, so it is taken from the same tab the tiles
    // were chosen in.
    actions()->bankActorArticles(pack->getId(), articles);
    setState(kStateNormal);
}

void RolePackController::gridTileItemTouched(GridTile* grid, GridTileItem* item) {
    // The locked cells are a grid of their own and hold no articles; a touch there asks about the
    // unlock in any mode.
    if (grid == getUnlockGT()) {
        startUnlock();
        return;
    }
    ActorArticleVO* article = packItem(grid, item);
    // In multiple choice a touch only chooses tiles, which gridTileItemWillSeleted rules on, so no
    // detail opens.
    if (!article || grid->getChoiceMode() != kGridTileSingleChoice) return;
    ArticleDetailController* detail = screens()->getArticleDetailController();
    if (!detail) return;
    detail->setDelegate(ActorArticleDetailDelegateImpl::getInstance());
    detail->setActorArticle(article);
    TMView::getInstance()->pushView(viewOf(detail), 1);
    ZQAI::getAI()->maskCall_PackArticle(3, false);
}

void RolePackController::startUnlock() {
    const ActorPackVO* pack = currentActorPack();
    if (!pack || !pack->getPack()) return;
    const long long price = pack->getPack()->getCost();
    // A balance equal to the price is enough: a price of 50 with 50 held asks for confirmation,
    // with 49 held it shows the failure message.
    if (price <= LeadingActorUtil::getCurrencyAmountByType(kTokenAndGold)) {
        // The pack asked about, even when another tab is chosen before the answer.
        unlockPackId_ = pack->getId();
        ce::showAlert(LOC_FORMAT("VC_ROLEPACK_002", price), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                      ALERT_FN(RolePackController::unlockActorPackConfirmHandler));
    } else {
        ce::showFailMsg(LOC_TEXT("VC_ROLEPACK_001"), 1.0f);
    }
}

void RolePackController::unlockActorPackConfirmHandler(ce::CEAlertPrompt*, int button) {
    const int packId = unlockPackId_;
    // Cleared whatever the answer, so one question leads to one unlock at most. The pack is then
    // looked up again by its id, and nothing is sent if the player no longer has it.
    unlockPackId_ = 0;
    if (button != kConfirmButton) return;
    if (ActorPackVO* pack = LeadingActorUtil::getActorPackById(packId)) actions()->unlockActorPack(pack);
}

// Returning false keeps the tile from being chosen. In normal mode any tile with an article
// passes; store mode asks for a bankable article, sell mode for one that is sellable and not
// frozen.
bool RolePackController::gridTileItemWillSeleted(GridTile* grid, GridTileItem* item) {
    ActorArticleVO* article = packItem(grid, item);
    if (!article) return false;
    const ArticleVO* definition = article->getArticle();
    if (state_ == kStateStore) {
        if (definition && definition->getBankable()) return true;
        ce::showFailMsg(LOC_TEXT("VC_ROLEPACK_006"), 1.5f);
        return false;
    }
    if (state_ != kStateSell) return true;
    // An article without a definition is refused here too, so the confirmation text below can rely
    // on having a name.
    if (article->getFrozen() || !definition || !definition->getSellable()) {
        ce::showFailMsg(LOC_TEXT("VC_ROLEPACK_003"), 1.0f);
        return false;
    }
    // A tile already chosen is let go at once; only a new choice may need asking.
    if (item->isSelected() || !ArticleUtil::checkSellConfirm(article)) return true;
    pendingSelection_.set(item);
    ce::showAlert(LOC_FORMAT("VC_ROLEPACK_005", definition->getName()), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"),
                  this, ALERT_FN(RolePackController::selectGridTileItemConfirmHandler));
    // Refused for now: selectGridTileItemConfirmHandler selects the tile itself after a yes.
    return false;
}

void RolePackController::selectGridTileItemConfirmHandler(ce::CEAlertPrompt*, int button) {
    GridTileItem* tile = pendingSelection_.get();
    if (!tile) return;
    // Clearing the record gives up its reference, which may be the last one, so the tile is held
    // until the end of the handler.
    tile->retain();
    pendingSelection_.set(nullptr);
    // The tile counts only while it still shows in the sell mode's grid.
    GridTile* grid = getGridTile();
    if (button == kConfirmButton && state_ == kStateSell && grid && tile->getParent() == grid) grid->selectItem(tile, false);
    tile->release();
}

std::string RolePackController::gridTileItemLabel(GridTile* grid, GridTileItem* item) {
    // The colour is set as a side effect of asking for the text, since the grid asks for a label
    // per tile; the text itself comes from PackGridDelegate.
    if (ActorArticleVO* article = packItem(grid, item)) item->setLabelColor(addition::article::getColor(article));
    return PackGridDelegate::gridTileItemLabel(grid, item);
}

void RolePackController::didClickButton(int, ce::CETabBar*) {
    // Leaves sell or store mode before the new grid is built, so choices made in one pack are not
    // carried into another.
    if (state_ != kStateNormal) setState(kStateNormal);
    refreshView();
    ZQAI::getAI()->maskCall_PackArticle(2, false);
}
