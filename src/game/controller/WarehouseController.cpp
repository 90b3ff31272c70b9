#include "game/controller/WarehouseController.h"

#include "Models/CEObject.h"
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
#include "game/model_addition/ArticleAddition.h"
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

constexpr int kGap = 4;
constexpr int kTouchPriority = -201;
constexpr int kUnlockCells = 4;
constexpr int kConfirmButton = 1;
constexpr int kTokenAndGold = 3;
constexpr int kRightSide = 3;

RoleInfoController* actions() { return ViewManager::getInstance()->getRoleInfoController(); }
ActorPackVO* bank() { return LeadingActorUtil::getActorPackByType(WarehouseController::kBankPack); }

ActorArticleVO* ownedItem(GridTileItem* tile) { return tile ? dynamic_cast<ActorArticleVO*>(tile->getData()) : nullptr; }

void setTitle(ce::CEButton* button, const char* key) { button->setTitleForState(LOC_TEXT(key), ce::kCEItemStateAll); }

}  // namespace

WarehouseController::~WarehouseController() {
    if (unlockGrid_) unlockGrid_->setDelegate(nullptr);
    if (grid_.get()) grid_.get()->setDelegate(nullptr);
    engine::safeRelease(unlockGrid_);
}

void WarehouseController::setUnlockGT(GridTile* grid) { engine::assignRetained(unlockGrid_, grid); }

bool WarehouseController::init() {
    if (!ScreenController::init()) return false;
    WarehouseView* view = getView();
    if (!view) return false;
    GridTile* unlock = GridTile::create(this, 1, kUnlockCells, kGap, kGap);
    if (!unlock) return false;
    unlock->setTouchPriority(kTouchPriority);
    engine::Array* placeholders = engine::Array::create();
    for (int i = 0; i < kUnlockCells; ++i) placeholders->addObject(CENull::create());
    unlock->setGridData(placeholders);
    setUnlockGT(unlock);
    view->getButton1()->setTarget(this, MENU_FN(WarehouseController::onTidyupButtonTouched));
    view->getButton2()->setTarget(this, MENU_FN(WarehouseController::onBatchOutButtonTouched));
    return true;
}

void WarehouseController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    setState(kStateBrowse);
    ActorPackVO* pack = bank();
    if (!pack || !pack->getPack()) return;
    if (pack->getPack()->getSize() != 0) {
        refreshView();
    } else if (pack->getPack()->getCost() > 0) {
        // A bank that costs something to open asks first, as its locked row does.
        askToUnlock(pack);
    } else {
        actions()->unlockActorPack(pack);
    }
}

void WarehouseController::setState(int state) {
    state_ = state;
    const bool batch = state == kStateBatchOut;
    if (grid_.get()) grid_.get()->setChoiceMode(batch ? kGridTileMultipleChoice : kGridTileSingleChoice);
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
    unlockGrid_->removeFromParent();

    if (GridTile* old = grid_.get()) old->setDelegate(nullptr);
    grid_.set(nullptr);
    // Every cell shows: a last row that is not full still gets its row.
    const int size = pack->getPack()->getSize();
    const int rows = size > 0 ? (size + kColumns - 1) / kColumns : 0;
    GridTile* grid = rows > 0 ? GridTile::create(this, rows, kColumns, kGap, kGap) : nullptr;
    engine::Node* container = engine::Node::create();
    engine::Size area = grid ? grid->getContentSize() : engine::Size(unlockGrid_->getContentSize().width, 0);
    if (pack->getPack()->getCost() >= 1) {
        // Filled again, so that its cells show the lock of the pictures loaded now.
        unlockGrid_->setGridData(unlockGrid_->getData());
        EngineUtil::addChildToParent(unlockGrid_, container, engine::Point(0, 0), engine::Point(0, 0));
        area.height += unlockGrid_->getContentSize().height + kGap;
    }
    container->setContentSize(area);
    if (grid) {
        grid->setTouchPriority(kTouchPriority);
        grid->setChoiceMode(state_ == kStateBatchOut ? kGridTileMultipleChoice : kGridTileSingleChoice);
        EngineUtil::addChildToParent(grid, container, engine::Point(0, area.height), engine::Point(0, 1));
        grid_.set(grid);
    }
    scroll->setContainer(container);
    scroll->setContentSize(area);
    scroll->setContentOffset(engine::Point(0, static_cast<float>(static_cast<int>(scroll->getViewSize().height -
                                                                                   area.height))),
                             false);
    reloadData();
}

void WarehouseController::reloadData() {
    ActorPackVO* pack = bank();
    if (!grid_.get() || !pack) return;
    engine::Array* items = LeadingActorUtil::getPackArticles(pack);
    sortObjects(items, sortActorWarehouse);
    grid_.get()->setGridData(items);
}

void WarehouseController::onTidyupButtonTouched(engine::Object*) {
    if (state_ == kStateBatchOut) {
        setState(kStateBrowse);
        return;
    }
    if (const ActorPackVO* pack = bank()) actions()->tidyupPack(pack->getId());
}

void WarehouseController::onBatchOutButtonTouched(engine::Object*) {
    if (state_ != kStateBatchOut) {
        setState(kStateBatchOut);
        return;
    }
    engine::Array* articles = engine::Array::create();
    if (grid_.get()) {
        for (GridTileItem* tile : engine::each<GridTileItem>(grid_.get()->getMultiSelectedItems())) {
            if (ActorArticleVO* item = ownedItem(tile)) articles->addObject(item);
        }
    }
    const ActorPackVO* pack = bank();
    // Nothing chosen keeps the choice open.
    if (articles->count() == 0 || !pack) return;
    actions()->bankActorArticles(pack->getId(), articles);
    setState(kStateBrowse);
}

void WarehouseController::onUnlockGridTileTouched() {
    if (const ActorPackVO* pack = bank()) askToUnlock(pack);
}

void WarehouseController::askToUnlock(const ActorPackVO* pack) {
    if (!pack->getPack()) return;
    const long long price = pack->getPack()->getCost();
    if (LeadingActorUtil::getCurrencyAmountByType(kTokenAndGold) < price) {
        ce::showFailMsg(LOC_TEXT("VC_WAREHOUSE_001"), 1.0f);
        return;
    }
    ce::showAlert(LOC_FORMAT("VC_WAREHOUSE_002", price), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(WarehouseController::unlockActorPackConfirmHandler));
}

void WarehouseController::unlockActorPackConfirmHandler(ce::CEAlertPrompt*, int button) {
    if (button != kConfirmButton) return;
    if (ActorPackVO* pack = bank()) actions()->unlockActorPack(pack);
}

void WarehouseController::gridTileItemTouched(GridTile* grid, GridTileItem* item) {
    if (grid == unlockGrid_) {
        onUnlockGridTileTouched();
        return;
    }
    ActorArticleVO* article = ownedItem(item);
    if (grid != grid_.get() || !article || state_ != kStateBrowse) return;
    ArticleDetailController* detail = ViewManager::getInstance()->getArticleDetailController();
    if (!detail) return;
    detail->setDelegate(ActorArticleDetailDelegateImpl::getInstance());
    detail->setActorArticle(article);
    TMView::getInstance()->pushView(viewOf(detail), kRightSide);
}

bool WarehouseController::gridTileItemWillSeleted(GridTile* grid, GridTileItem* item) {
    return grid == grid_.get() && ownedItem(item);
}

engine::SpriteFrame* WarehouseController::gridTileItemContnet(GridTile* grid, GridTileItem* item) {
    if (grid == unlockGrid_) return EngineUtil::getSpriteFrame("tile_bg_lock.png");
    ActorArticleVO* article = ownedItem(item);
    return article ? addition::article::getContentSF(article) : nullptr;
}

engine::SpriteFrame* WarehouseController::gridTileItemBorder(GridTile* grid, GridTileItem* item) {
    ActorArticleVO* article = grid == unlockGrid_ ? nullptr : ownedItem(item);
    return article ? addition::article::getBorderSF(article) : nullptr;
}

std::string WarehouseController::gridTileItemLabel(GridTile* grid, GridTileItem* item) {
    ActorArticleVO* article = grid == unlockGrid_ ? nullptr : ownedItem(item);
    return article ? addition::article::getLabel(article) : std::string();
}
