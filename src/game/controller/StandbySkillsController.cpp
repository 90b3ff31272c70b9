/*
 * Feeds a table of skill slots from one kept array and opens the detail page of a touched slot.
 * init() registers this object as the table's data source and delegate, and both unload() and the
 * destructor take it off again. A new array triggers a reload, during which the table asks back
 * for the row count, size and contents. Those callbacks read the same array, so a row's index is
 * also its slot's index.
 */
#include "game/controller/StandbySkillsController.h"

#include "Models/model/ActorSkillVO.h"
#include "Models/model/SkillVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Array.h"
#include "engine/base/StringFormat.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/controller/SkillDetailController.h"
#include "game/model_addition/RecordAddition.h"
#include "game/util/SkillUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"

namespace {

const engine::Size kRowSize(180, 42);
const char* const kReadyMark = "tile_u.png";
const engine::Rgb kLearnedName{255, 255, 255};
const engine::Rgb kLearnedType{200, 250, 250};
const engine::Rgb kLearnedLevel{0, 255, 0};
const engine::Rgb kNotLearned{155, 155, 155};

// Null for no list, an index past the end or an element of another type: with three slots, index 3
// gives null.
ActorSkillVO* slotAt(engine::Array* skills, unsigned idx) {
    return skills && idx < skills->count() ? dynamic_cast<ActorSkillVO*>(skills->objectAtIndex(idx)) : nullptr;
}

// A slot without a skill of its own shows its next skill instead, drawn in the colours its state
// gives. With neither, nothing is written.
void fillRow(StandbySkillsViewCell* row, ActorSkillVO* slot) {
    SkillVO* shown = slot->getSkill() ? slot->getSkill() : slot->getNextSkill();
    if (!shown) return;
    // One state sets two separate flags: kCanRaise gives learned and ready, kLearned only learned,
    // kCanStudy only ready, and other states neither.
    const int state = SkillUtil::getSkillState(slot);
    const bool learned = state == SkillUtil::kCanRaise || state == SkillUtil::kLearned;
    const bool ready = state == SkillUtil::kCanRaise || state == SkillUtil::kCanStudy;
    row->getNameTL()->setString(shown->getName());
    row->getNameTL()->setColor(learned ? kLearnedName : kNotLearned);
    row->getInfoTL()->setString(SkillUtil::getSkillTypeSimplifyName(shown->getType()));
    row->getInfoTL()->setColor(learned ? kLearnedType : kNotLearned);
    row->getLevelTL()->setString(engine::formatString("%d%s", shown->getLevel(), LOC_TEXT("S_LEVEL").c_str()));
    row->getLevelTL()->setColor(learned ? kLearnedLevel : kNotLearned);
    GridTileItem* icon = row->getIconItem();
    icon->setBorderImage(addition::skill::getBorderSF(shown));
    icon->setContentImage(addition::skill::getContentSF(shown));
    icon->grayingContent(!learned);
    // Set for both outcomes because rows are reused: this one may last have shown a ready slot.
    icon->setMarkImage(ready ? engine::SpriteFrameCache::getInstance()->spriteFrameByName(kReadyMark) : nullptr);
}

}  // namespace

StandbySkillsController::~StandbySkillsController() { detachTable(); }

// May run twice, from unload() and then from the destructor; the second run just sets null again
// or finds no view.
void StandbySkillsController::detachTable() {
    StandbySkillsView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

void StandbySkillsController::unload() {
    // Comes before the base unload, so that detaching does not depend on what the base leaves of
    // the view.
    detachTable();
    ScreenController::unload();
}

bool StandbySkillsController::init() {
    if (!ScreenController::init()) return false;
    StandbySkillsView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    return true;
}

void StandbySkillsController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // A list set before the page was running was not drawn, since refreshView() returns early
    // then; this reload makes up for it.
    refreshView();
}

void StandbySkillsController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    setActorSkillVOs(nullptr);
}

void StandbySkillsController::setActorSkillVOs(engine::Array* skills) {
    // Compares pointers only: after changing the same array in place, call refreshView() to
    // repaint.
    if (skills == actorSkillVOs_.get()) return;
    actorSkillVOs_.set(skills);
    refreshView();
}

void StandbySkillsController::refreshView() {
    StandbySkillsView* view = getView();
    if (!view || !view->isRunning() || !view->getTableView()) return;
    view->getTableView()->reloadDataAndFix();
    view->getTableView()->setTouchedIdx(ce::CETableView::kNoRow, false);
}

unsigned StandbySkillsController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* skills = getActorSkillVOs();
    return skills ? skills->count() : 0;
}

engine::Size StandbySkillsController::tableCellSizeForIndex(engine::TableView*, unsigned) { return kRowSize; }

engine::TableViewCell* StandbySkillsController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // With no row to reuse the cast gives null, and a new row is made.
    auto* row = table ? dynamic_cast<StandbySkillsViewCell*>(table->dequeueCell()) : nullptr;
    if (!row) row = StandbySkillsViewCell::create();
    if (!row) return nullptr;
    if (ActorSkillVO* slot = slotAt(getActorSkillVOs(), idx)) fillRow(row, slot);
    return row;
}

void StandbySkillsController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    SkillDetailController* detail = ViewManager::getInstance()->getSkillDetailController();
    if (!detail || !cell) return;
    detail->setDetailStatus(SkillDetailController::kFromStandby);
    detail->setSkillData(slotAt(getActorSkillVOs(), cell->getIdx()));
    // A page already on show takes the new slot without being pushed a second time.
    SkillDetailView* page = detail->getView();
    if (page && !page->isRunning()) TMView::getInstance()->pushView(page, DialogView::kAlignLeft);
}
