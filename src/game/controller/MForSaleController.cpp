/*
 * Lists the player's tradeable articles of one pack, chosen by tab, as a grid, and passes the
 * touched one to the sale detail page. Entering the page, a tab click and an outside update all go
 * through didClickButton, which reads the pack again, clears the detail's article and rebuilds the
 * grid.
 */
#include "game/controller/MForSaleController.h"

#include "Models/model/ActorArticleVO.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "engine/base/Array.h"
#include "game/controller/MForSaleDetailController.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"

namespace {

constexpr int kGridGap = 4;
constexpr int kGridTouchPriority = -201;
// The pack type of each tab, by tag.
constexpr int kTabPackTypes[] = {1, 3, 2};
// Derived from the table, so adding a pack type also widens the range of accepted tags.
constexpr int kTabCount = static_cast<int>(sizeof(kTabPackTypes) / sizeof(kTabPackTypes[0]));

// Null for a missing tile, an empty one or data of another class; the callbacks below rely on this
// one check.
ActorArticleVO* ownedItem(GridTileItem* tile) { return tile ? dynamic_cast<ActorArticleVO*>(tile->getData()) : nullptr; }

}  // namespace

MForSaleController::~MForSaleController() {
    MForSaleView* view = getView();
    // The tab bar was given a pointer to this controller in init and must not keep it afterwards.
    if (view && view->getTabBar()) view->getTabBar()->setDelegate(nullptr);
}

bool MForSaleController::init() {
    if (!ScreenController::init()) return false;
    currentTab_ = 0;
    MForSaleView* view = getView();
    if (view && view->getTabBar()) view->getTabBar()->setDelegate(this);
    return true;
}

void MForSaleController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    didClickButton(currentTab_);
}

void MForSaleController::doUpdataSaleList() { didClickButton(currentTab_); }

void MForSaleController::didClickButton(int tag, ce::CETabBar*) {
    if (tag >= 0 && tag < kTabCount) {
        currentTab_ = tag;
        // The tag is an index, not the pack type: tag 1 reads pack type 3.
        setForSaleItem(LeadingActorUtil::getTradeableArticles(LeadingActorUtil::getActorPackByType(kTabPackTypes[tag])));
    } else {
        setForSaleItem(nullptr);
    }
    if (MForSaleDetailController* detail = ViewManager::getInstance()->getMForSaleDetailController()) {
        // The article chosen earlier may not be in the new list, so the choice is dropped with it.
        detail->setSaleActorArticle(nullptr);
    }
    doSetSaleListTile();
}

void MForSaleController::doSetSaleListTile() {
    engine::Array* items = getForSaleItem();
    MForSaleView* view = getView();
    if (!items || !view || !view->getNodeScrollView()) return;
    const int count = static_cast<int>(items->count());
    // Rounds up, so one article more than a full row gives 2 rows and none gives 0.
    const int rows = (count + kGridColumns - 1) / kGridColumns;
    if (rows == 0) {
        // An empty pack takes the previous grid out instead of building one without rows.
        view->getNodeScrollView()->setNode(nullptr, false);
        return;
    }
    GridTile* grid = GridTile::create(this, rows, kGridColumns, kGridGap, kGridGap);
    if (!grid) return;
    grid->setTouchPriority(kGridTouchPriority);
    view->getNodeScrollView()->setNode(grid, false);
    grid->setGridData(items);
}

void MForSaleController::gridTileItemTouched(GridTile*, GridTileItem* tile) {
    MForSaleDetailController* detail = ViewManager::getInstance()->getMForSaleDetailController();
    if (!detail) return;
    // Touching a tile without an article passes null, which clears the choice; the redraw is asked
    // for separately.
    detail->setSaleActorArticle(ownedItem(tile));
    detail->refreshView();
}

engine::SpriteFrame* MForSaleController::gridTileItemContnet(GridTile*, GridTileItem* tile) {
    ActorArticleVO* item = ownedItem(tile);
    return item ? addition::article::getContentSF(item) : nullptr;
}

engine::SpriteFrame* MForSaleController::gridTileItemBorder(GridTile*, GridTileItem* tile) {
    ActorArticleVO* item = ownedItem(tile);
    return item ? addition::article::getBorderSF(item) : nullptr;
}

std::string MForSaleController::gridTileItemLabel(GridTile*, GridTileItem* tile) {
    ActorArticleVO* item = ownedItem(tile);
    return item ? addition::article::getLabel(item) : std::string();
}
