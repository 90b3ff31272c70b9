/*
 * Draws the bank's grid and turns touches into requests. The state decides what the two buttons
 * and a touched item do, so button titles, tips and the grid's choice mode change together in
 * setState. refreshView rebuilds the grid and then fills it through reloadData, which can also run
 * alone when only the contents changed. Changes to the pack itself go through RoleInfoController.
 */
#include "game/controller/WarehouseController.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/scroll/ScrollView.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/RoleInfoController.h"
#include "game/util/ActorArticleDetailDelegateImpl.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/SortUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

constexpr int kTouchPriority = -201;
constexpr int kConfirmButton = 1;
constexpr int kTokenAndGold = 3;
constexpr int kRightSide = 3;

RoleInfoController* actions() { return ViewManager::getInstance()->getRoleInfoController(); }
// Looked up afresh at each use instead of being kept, so callers check for none each time.
ActorPackVO* bank() { return LeadingActorUtil::getActorPackByType(WarehouseController::kBankPack); }

void setTitle(ce::CEButton* button, const char* key) { button->setTitleForState(LOC_TEXT(key), ce::kCEItemStateAll); }

}  // namespace

bool WarehouseController::init() {
    if (!ScreenController::init()) return false;
    WarehouseView* view = getView();
    if (!view || !initPackGrid(kTouchPriority)) return false;
    view->getButton1()->setTarget(this, MENU_FN(WarehouseController::onTidyupButtonTouched));
    view->getButton2()->setTarget(this, MENU_FN(WarehouseController::onBatchOutButtonTouched));
    return true;
}

void WarehouseController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // Comes before any drawing, because refreshView takes the grid's choice mode from the state.
    // It also drops a batch choice left open on an earlier visit.
    setState(kStateBrowse);
    ActorPackVO* pack = bank();
    if (!pack || !pack->getPack()) return;
    // Three cases: a size of 20 is just drawn; size 0 at a cost of 100 is drawn and the player
    // asked; size 0 at a cost of 0 is unlocked without a question.
    if (pack->getPack()->getSize() != 0) {
        refreshView();
    } else if (pack->getPack()->getCost() > 0) {
        // A bank that costs something to open shows its locked row, so that a
        // player who cannot pay yet, or says no, can try again, and asks first.
        refreshView();
        askToUnlock(pack);
    } else {
        actions()->unlockActorPack(pack);
    }
}

void WarehouseController::setState(int state) {
    state_ = state;
    const bool batch = state == kStateBatchOut;
    // Switches the standing grid in place. There may be none yet on entry; refreshView then gives
    // the new grid the same mode.
    if (getGridTile()) getGridTile()->setChoiceMode(batch ? kGridTileMultipleChoice : kGridTileSingleChoice);
    WarehouseView* view = getView();
    if (!view) return;
    setTitle(view->getButton1(), batch ? "BTN_053" : "BTN_069");
    setTitle(view->getButton2(), batch ? "BTN_006" : "BTN_070");
    view->getTipsLabel()->setVisible(batch);
}

void WarehouseController::refreshView() {
    WarehouseView* view = getView();
    ActorPackVO* pack = bank();
    if (!view || !view->getParent() || !pack || !pack->getPack()) return;
    engine::ScrollView* scroll = view->getScrollView();
    if (engine::Node* old = scroll->getContainer()) old->removeAllChildren();
    const int mode = state_ == kStateBatchOut ? kGridTileMultipleChoice : kGridTileSingleChoice;
    // A cost of at least 1 asks for the locked row; at 0 the grid is built without it.
    engine::Node* container = rebuildPackGrid(pack->getPack()->getSize(), pack->getPack()->getCost() >= 1,
                                              kTouchPriority, mode);
    const engine::Size area = container->getContentSize();
    scroll->setContainer(container);
    scroll->setContentSize(area);
    // Lines up the top of the content with the top of the view, with y counted upwards: a view 300
    // high over content 420 high gives -120. The int cast drops any fraction.
    scroll->setContentOffset(engine::Point(0, static_cast<float>(static_cast<int>(scroll->getViewSize().height -
                                                                                   area.height))),
                             false);
    reloadData();
}

void WarehouseController::reloadData() {
    ActorPackVO* pack = bank();
    if (!getGridTile() || !pack) return;
    engine::Array* items = LeadingActorUtil::getPackArticles(pack);
    sortObjects(items, sortActorWarehouse);
    getGridTile()->setGridData(items);
}

void WarehouseController::onTidyupButtonTouched(engine::Object*) {
    // While choosing, this button is the cancel button: it goes back to browsing and takes nothing
    // out.
    if (state_ == kStateBatchOut) {
        setState(kStateBrowse);
        return;
    }
    if (const ActorPackVO* pack = bank()) actions()->tidyupPack(pack->getId());
}

void WarehouseController::onBatchOutButtonTouched(engine::Object*) {
    // The first touch only opens the choice; the second one, in batch-out, sends what was chosen.
    if (state_ != kStateBatchOut) {
        setState(kStateBatchOut);
        return;
    }
    engine::Array* articles = engine::Array::create();
    if (getGridTile()) {
        for (GridTileItem* tile : engine::each<GridTileItem>(getGridTile()->getMultiSelectedItems())) {
            // Tiles that lead to no article are left out of the request.
            if (ActorArticleVO* item = packItem(getGridTile(), tile)) articles->addObject(item);
        }
    }
    const ActorPackVO* pack = bank();
    // Nothing chosen keeps the choice open.
    if (articles->count() == 0 || !pack) return;
    actions()->bankActorArticles(pack->getId(), articles);
    // Browsing resumes at once, without waiting for the reply. The articles were collected before
    // this, while the grid was still in multiple choice.
    setState(kStateBrowse);
}

void WarehouseController::onUnlockGridTileTouched() {
    if (const ActorPackVO* pack = bank()) askToUnlock(pack);
}

void WarehouseController::askToUnlock(const ActorPackVO* pack) {
    if (!pack->getPack()) return;
    const long long price = pack->getPack()->getCost();
    // A balance equal to the price is enough: with a price of 50, 50 leads to the question and 49
    // to the failure message.
    if (LeadingActorUtil::getCurrencyAmountByType(kTokenAndGold) < price) {
        ce::showFailMsg(LOC_TEXT("VC_WAREHOUSE_001"), 1.0f);
        return;
    }
    ce::showAlert(LOC_FORMAT("VC_WAREHOUSE_002", price), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(WarehouseController::unlockActorPackConfirmHandler));
}

void WarehouseController::unlockActorPackConfirmHandler(ce::CEAlertPrompt*, int button) {
    if (button != kConfirmButton) return;
    // The answer comes some time after the question, so the bank is looked up again rather than
    // carried over from askToUnlock.
    if (ActorPackVO* pack = bank()) actions()->unlockActorPack(pack);
}

void WarehouseController::gridTileItemTouched(GridTile* grid, GridTileItem* item) {
    // The locked cells form a grid of their own and hold no articles, so they are handled before
    // the item lookup, and in both states.
    if (grid == getUnlockGT()) {
        onUnlockGridTileTouched();
        return;
    }
    ActorArticleVO* article = packItem(grid, item);
    // In batch-out a touch only chooses, so no detail page opens.
    if (!article || state_ != kStateBrowse) return;
    ArticleDetailController* detail = ViewManager::getInstance()->getArticleDetailController();
    if (!detail) return;
    detail->setDelegate(ActorArticleDetailDelegateImpl::getInstance());
    // The delegate and the article are set before the page is pushed, so it has both when it
    // appears.
    detail->setActorArticle(article);
    TMView::getInstance()->pushView(viewOf(detail), kRightSide);
}

// Refuses empty cells, so that a choice is made up of tiles with an article behind them.
bool WarehouseController::gridTileItemWillSeleted(GridTile* grid, GridTileItem* item) {
    return packItem(grid, item) != nullptr;
}
