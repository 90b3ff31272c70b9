/*
 * Builds the two participant lists just beyond the left and right screen edges, keeps the names of
 * the two sides, and on a stop request halts the scene before it asks the battle manager for the
 * report.
 */
#include "scenes/battle/BattleViewLayer.h"

#include "engine/scene/Director.h"
#include "game/util/ViewManager.h"
#include "scenes/battle/BattleListView.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/battle/BattleScene.h"

namespace {

constexpr float kListWidth = 110;
constexpr float kListHeight = 210;
// Below the name plates.
constexpr float kListTop = 50;

}  // namespace

BattleViewLayer::~BattleViewLayer() {
    engine::safeRelease(battleList1_);
    engine::safeRelease(battleList2_);
}

bool BattleViewLayer::init() {
    if (!Layer::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size size(kListWidth, kListHeight);
    // Both start outside the screen, one on each edge.
    engine::assignRetained(battleList1_, BattleListView::create(size, false));
    engine::assignRetained(battleList2_, BattleListView::create(size, true));
    if (battleList1_) {
        // Anchored at its top left corner, the list covers x from -110 to 0, so its right edge
        // touches the screen's left edge.
        battleList1_->setAnchorPoint(engine::Point(0, 1));
        battleList1_->setPosition(-kListWidth, visible.height - kListTop);
        addChild(battleList1_, 1);
    }
    if (battleList2_) {
        // Anchored at its top right corner, it covers x from the visible width to 110 beyond it.
        battleList2_->setAnchorPoint(engine::Point(1, 1));
        battleList2_->setPosition(visible.width + kListWidth, visible.height - kListTop);
        addChild(battleList2_, 2);
    }
    return true;
}

void BattleViewLayer::doSetName(const std::string& leftName, const std::string& rightName) {
    leftName_ = leftName;
    rightName_ = rightName;
}

void BattleViewLayer::doStopPlay(engine::Object*) {
    // Without a running scene there is nothing to halt, but the report is still shown.
    if (BattleScene* scene = BattleScene::instance()) {
        scene->doUnscheduleAllSelectors();
        scene->setIsSkip(true);
    }
    ViewManager::getInstance()->getBattleManager()->showBattleReport();
}
