/*
 * Builds the accordion in init, then answers its section tables' questions about rows. Each
 * table's tag picks one inner array of taskInfoArrays_, and the row index picks the entry within
 * it. Until a list is set, each section counts zero rows. Setting a list only swaps the reference
 * and reloads no table.
 */
#include "game/view/TaskView.h"

#include <string>
#include <vector>

#include "ces/CEScrollView/CETabScrollView.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "game/controller/TaskInfoObj.h"
#include "game/view/TaskViewCell.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

const engine::Size kAccordionSize(178, 230);
const engine::Size kSectionButtonSize(178, 32);
const engine::Point kAccordionCentre(105, 120);
// Titles reach the accordion in this order. A sixth key would not compile, while a missing one
// would leave a null pointer for LOC_TEXT.
const char* const kCategoryTitles[TaskView::kCategories] = {
    "V_TASK_TABSCROLL_001", "V_TASK_TABSCROLL_002", "V_TASK_TABSCROLL_003", "V_TASK_TABSCROLL_004",
    "V_TASK_TABSCROLL_005",
};

}  // namespace

TaskView::~TaskView() {
    // The accordion can outlive this body, so it is detached first and cannot ask a destroyed view
    // for rows.
    if (tabScrollView_) tabScrollView_->setDataSource(nullptr);
    engine::safeRelease(taskInfoArrays_);
}

bool TaskView::init() {
    if (!DialogViewM::init()) return false;
    std::vector<std::string> titles;
    for (const char* key : kCategoryTitles) titles.push_back(LOC_TEXT(key));
    tabScrollView_ = ce::CETabScrollView::createWithTitles(kAccordionSize, kSectionButtonSize,
                                                           "item_bg_005_normal.png", "item_bg_005_hl.png",
                                                           "icon_arrow_001_right.png", "icon_arrow_001_down.png", titles);
    if (!tabScrollView_) return false;
    tabScrollView_->setDataSource(this);
    tabScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tabScrollView_, this, kAccordionCentre, engine::Point(0.5f, 0.5f));
    return true;
}

void TaskView::setTaskInfoArrays(engine::Array* arrays) { engine::assignRetained(taskInfoArrays_, arrays); }

// Gives null for a missing table or list, a negative tag, a tag past the end or an element that is
// not an array. With five arrays, tag 4 finds the last and tag 5 finds none.
engine::Array* TaskView::categoryOf(engine::TableView* table) const {
    if (!table || !taskInfoArrays_ || table->getTag() < 0) return nullptr;
    const auto tag = static_cast<unsigned>(table->getTag());
    return tag < taskInfoArrays_->count() ? dynamic_cast<engine::Array*>(taskInfoArrays_->objectAtIndex(tag))
                                          : nullptr;
}

engine::Size TaskView::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(TaskViewCell::kWidth, TaskViewCell::kHeight);
}

engine::TableViewCell* TaskView::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::Array* category = categoryOf(table);
    auto* info = category && idx < category->count() ? dynamic_cast<TaskInfoObj*>(category->objectAtIndex(idx))
                                                     : nullptr;
    // A recycled row is refilled in place; a new one is built only when the table hands back no
    // TaskViewCell.
    if (auto* reused = dynamic_cast<TaskViewCell*>(table->dequeueCell())) {
        reused->setWithName(info);
        return reused;
    }
    return TaskViewCell::createWithTaskObj(info);
}

unsigned TaskView::numberOfCellsInTableView(engine::TableView* table) {
    engine::Array* category = categoryOf(table);
    return category ? category->count() : 0;
}
