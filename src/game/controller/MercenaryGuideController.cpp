/*
 * Asks the server for the evolution recipes when neither list is held, splits the reply by type
 * into two sorted lists, and feeds one of them to the table as its data source. A tab touch
 * changes which list the table callbacks read, and configAt turns a row index into a recipe for
 * both painting and touching. Each refresh marks row 0, whose recipe then goes to the detail page.
 * The table and the tab bar point back to this controller, so those links are cut before it
 * unloads or is destroyed.
 */
#include "game/controller/MercenaryGuideController.h"

#include <algorithm>

#include "Models/model/GameServiceVO.h"
#include "Models/model/MercenaryEvolutionVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/MercenaryGuideDetailController.h"
#include "game/controller/ScreenCommand.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MercenaryGuideViewCell.h"
#include "game/view/control/GridTileItem.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr int kHighGradeTag = 0;
constexpr int kGodGradeTag = 1;

// Gives 0 for an object of another type or a recipe without a target, so the comparison can use it
// without null checks. Such entries sort ahead of positive ids.
int targetId(const engine::Object* object) {
    auto* config = dynamic_cast<const MercenaryEvolutionConfig*>(object);
    const MercenaryVO* target = config ? config->getTarget() : nullptr;
    return target ? target->getId() : 0;
}

}  // namespace

// A strict less-than, as std::sort requires; recipes with equal target ids come in no fixed order.
// Targets 30, 0 and 12 end up as 0, 12, 30.
bool ascendingCompareMercenarieID(const engine::Object* a, const engine::Object* b) {
    return targetId(a) < targetId(b);
}

MercenaryGuideController::~MercenaryGuideController() { detachControls(); }

// Runs from both unload and the destructor, so it has to accept a missing view and a second call.
void MercenaryGuideController::detachControls() {
    MercenaryGuideView* view = getView();
    if (!view) return;
    if (ce::CETableView* table = view->getTableView()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    if (view->getTabBar()) view->getTabBar()->setDelegate(nullptr);
}

bool MercenaryGuideController::init() {
    if (!ScreenController::init()) return false;
    MercenaryGuideView* view = getView();
    view->getTableView()->setDataSource(this);
    view->getTableView()->setDelegate(this);
    view->getTabBar()->setDelegate(this);
    // Until a tab is touched the high-grade list is shown.
    shownList_ = kHighGrade;
    return true;
}

void MercenaryGuideController::unload() {
    // The controls are reached through the view, so they are detached before the base class
    // unloads.
    detachControls();
    ScreenController::unload();
}

void MercenaryGuideController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // An accepted reply sets both lists, even to empty arrays, so a server that has no recipes is
    // not asked again on the next entry.
    if (!getHighGradeMercenaryEvolutionConfigs() && !getGodGradeMercenaryEvolutionConfigs()) {
        getMercenaryEvolutionConfigs();
    } else {
        refreshView();
    }
}

void MercenaryGuideController::getMercenaryEvolutionConfigs() {
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { getMercenaryEvolutionConfigsResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->mercenaryEvolutionConfigs();
}

void MercenaryGuideController::getMercenaryEvolutionConfigsResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    // A reply that arrives after the page has left its parent is dropped. The lists stay as they
    // were, and if both are still null the next entry asks again.
    if (!envelope || !getView()->getParent()) return;
    engine::Array* high = engine::Array::create();
    engine::Array* god = engine::Array::create();
    // Result data that is not an array leaves both new lists empty, and they are stored all the
    // same.
    if (auto* configs = dynamic_cast<engine::Array*>(envelope->getResultData())) {
        for (unsigned i = 0; i < configs->count(); ++i) {
            auto* config = dynamic_cast<MercenaryEvolutionConfig*>(configs->objectAtIndex(i));
            if (!config) break;
            if (config->getType() == kHighGrade) high->addObject(config);
            if (config->getType() == kGodGrade) god->addObject(config);
        }
    }
    std::sort(high->begin(), high->end(), ascendingCompareMercenarieID);
    std::sort(god->begin(), god->end(), ascendingCompareMercenarieID);
    // Both lists are stored sorted and before the refresh, because the table callbacks read them
    // by index from here on.
    setHighGradeMercenaryEvolutionConfigs(high);
    setGodGradeMercenaryEvolutionConfigs(god);
    refreshView();
}

void MercenaryGuideController::invokeServerFalut(engine::Object* error) {
    ce::removeMsg();
    ScreenCommand::showNetworkError(error);
}

void MercenaryGuideController::refreshView() {
    MercenaryGuideView* view = getView();
    if (!view || !view->isRunning()) return;
    // The reload comes before row 0 is marked, so that the marked row belongs to the list now
    // shown.
    view->getTableView()->reloadDataAndFix();
    view->getTableView()->setTouchedIdx(0, true);
}

// Touching the tab already chosen also refreshes, which moves the mark back to the first row.
void MercenaryGuideController::didClickButton(int tag, ce::CETabBar*) {
    if (tag == kHighGradeTag) shownList_ = kHighGrade;
    if (tag == kGodGradeTag) shownList_ = kGodGrade;
    refreshView();
}

// ---- the table

engine::Array* MercenaryGuideController::shownConfigs() const {
    // Any value but kGodGrade selects the high-grade list, including the -1 the field holds before
    // init.
    return shownList_ == kGodGrade ? getGodGradeMercenaryEvolutionConfigs() : getHighGradeMercenaryEvolutionConfigs();
}

MercenaryEvolutionConfig* MercenaryGuideController::configAt(unsigned idx) const {
    engine::Array* configs = shownConfigs();
    // With five recipes, index 4 gives the last one and index 5 gives null. A list not yet
    // received gives null too.
    return configs && idx < configs->count() ? dynamic_cast<MercenaryEvolutionConfig*>(configs->objectAtIndex(idx))
                                             : nullptr;
}

unsigned MercenaryGuideController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* configs = shownConfigs();
    return configs ? configs->count() : 0;
}

engine::Size MercenaryGuideController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(MercenaryGuideView::kRowWidth, MercenaryGuideView::kRowHeight);
}

engine::TableViewCell* MercenaryGuideController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // A scrolled-out row is reused when the table has one; a null from the queue passes through
    // the cast and leads to a new row.
    auto* row = dynamic_cast<MercenaryGuideViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!row) row = MercenaryGuideViewCell::create();
    MercenaryEvolutionConfig* config = configAt(idx);
    MercenaryVO* target = config ? config->getTarget() : nullptr;
    MonsterVO* monster = target ? target->getMonster() : nullptr;
    if (!row || !monster) return row;
    // Name, picture, element and colour come from the target's monster, while the feature text
    // below is the tag of the target mercenary itself.
    row->getNameAndStarLevelTL()->setString(addition::role::getName(monster));
    row->getSpiritItem()->setContentImage(addition::role::getImage(monster));
    row->getSpiritItem()->setBorderImage(addition::role::getBorderImage(monster));
    row->getFeTL()->setString(LOC_TEXT("VC_MERCENARYGUIDE_001") + GameUtil::getFiveElementNameByCode(monster->getFeCode()));
    row->getFeTL()->setColor(GameUtil::getProfessionColor(monster->getAttackType()));
    row->getFeatureTL()->setString(LOC_TEXT("VC_MERCENARYGUIDE_002") + target->getTag());
    return row;
}

void MercenaryGuideController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    MercenaryEvolutionConfig* config = cell ? configAt(cell->getIdx()) : nullptr;
    if (!config) return;
    if (MercenaryGuideDetailController* detail = ViewManager::getInstance()->getMercenaryGuideDetailController()) {
        // The setter redraws the detail page when that page is running; otherwise the recipe waits
        // there for its entry.
        detail->setEvolutionConfig(config);
    }
}
