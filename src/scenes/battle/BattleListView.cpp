#include "scenes/battle/BattleListView.h"

#include <algorithm>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/event/NotificationCenter.h"
#include "game/model_addition/RoleAddition.h"
#include "game/view/control/GridTileItem.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/BattleTableViewCell.h"
#include "scenes/battle/RoleVO.h"

using engine::Size;

namespace {

// The entry of `idx` as a role; none past the end or for another kind.
RoleVO* roleAt(const engine::Array* roles, unsigned idx) {
    if (!roles || idx >= roles->count()) return nullptr;
    return dynamic_cast<RoleVO*>(roles->objectAtIndex(idx));
}

void fill(BattleTableViewCell* row, RoleVO* role) {
    if (ce::CELabelTTFStroke* name = row->getNameLabel()) name->setString(role ? role->getRoleName() : "");
    if (ce::CEProgress* hp = row->getHpProgress()) {
        hp->setProgressWithValue(role ? role->getCurrentHp() : 0, role ? role->getMaxHp() : 0);
    }
    if (ce::CEProgress* mp = row->getMpProgress()) {
        mp->setProgressWithValue(role ? role->getCurrentMp() : 0, role ? role->getMaxMp() : 0);
    }
    if (GridTileItem* icon = row->getIconItem()) {
        icon->setContentImage(role ? addition::role::getImage(role) : nullptr);
        icon->setBorderImage(role ? addition::role::getBorderImage(role) : nullptr);
        icon->setTouchPriority(0);
        icon->grayingContent(role && role->getCurrentHp() < 1);
    }
}

}  // namespace

BattleListView* BattleListView::create(const Size& size, bool mirrored) {
    BattleListView* list = new BattleListView();
    return engine::autoreleased(list, list->initWithSize(size, mirrored));
}

BattleListView::~BattleListView() {
    if (tableView_) {
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
    engine::safeRelease(tableView_);
    engine::safeRelease(data_);
}

bool BattleListView::initWithSize(const Size& size, bool mirrored) {
    if (!Node::init()) return false;
    setContentSize(size);
    engine::TableView* table = engine::TableView::create(this, size);
    if (!table) return false;
    table->setDelegate(this);
    table->setVerticalFillOrder(engine::TableView::kFillTopDown);
    mirrored_ = mirrored;
    setTableView(table);
    addChild(table);
    return true;
}

void BattleListView::setTableView(engine::TableView* table) { engine::assignRetained(tableView_, table); }

void BattleListView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (tableView_) tableView_->setViewSize(size);
}

void BattleListView::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (tableView_) tableView_->setTouchPriority(kTouchPriority);
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, OBSERVER_FN(BattleListView::updataRoleHp), BattleScene::kRoleHpNotification);
    centre->addObserver(this, OBSERVER_FN(BattleListView::updataState), BattleScene::kStateNotification);
}

void BattleListView::onExit() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->removeObserver(this, BattleScene::kRoleHpNotification);
    centre->removeObserver(this, BattleScene::kStateNotification);
    Node::onExit();
}

void BattleListView::setData(engine::Array* roles) {
    engine::assignRetained(data_, roles);
    if (tableView_) tableView_->reloadData();
}

void BattleListView::updataRoleHp(engine::Object*) {
    if (!tableView_) return;
    const float before = tableView_->getContentSize().height;
    const engine::Point offset = tableView_->getContentOffset();
    tableView_->reloadData();
    const float after = tableView_->getContentSize().height;
    float y = offset.y - after + before;
    if (y <= tableView_->minContainerOffset().y) {
        y = tableView_->minContainerOffset().y;
    } else if (y > tableView_->maxContainerOffset().y) {
        y = tableView_->maxContainerOffset().y;
    }
    tableView_->setContentOffset(engine::Point(0, y), false);
}

void BattleListView::updataState(engine::Object*) {
    if (!tableView_ || !data_) return;
    for (unsigned i = 0; i < data_->count(); ++i) {
        RoleVO* role = roleAt(data_, i);
        if (!role) break;
        auto* row = dynamic_cast<BattleTableViewCell*>(tableView_->cellAtIndex(i));
        if (!row) continue;
        row->doPlayState(role->getStatus());
        role->setStatus(0);
    }
}

Size BattleListView::tableCellSizeForIndex(engine::TableView* table, unsigned) {
    return Size(table ? table->getViewSize().width : getContentSize().width, kRowHeight);
}

engine::TableViewCell* BattleListView::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* row = table ? dynamic_cast<BattleTableViewCell*>(table->dequeueCell()) : nullptr;
    if (!row) row = BattleTableViewCell::create();
    if (!row) return nullptr;
    fill(row, roleAt(data_, idx));
    if (mirrored_) row->doSetScaleX();
    return row;
}

unsigned BattleListView::numberOfCellsInTableView(engine::TableView*) {
    return data_ ? data_->count() : 0;
}
