/*
 * Requests a player's achievement tree on entry and shows it as an accordion of categories beside
 * a table of single achievements. An accepted reply is stored first and then drawn by refreshView,
 * which opens one accordion row; that row's achievements become the content of the table. The
 * controller is data source for both kinds of table and tells them apart by comparing pointers,
 * with a section's number held in its table's tag. Since the callbacks read the stored tree and
 * list, these must be changed before a reload. The widgets point back at the controller and are
 * detached on unload and destruction.
 */
#include "game/controller/AchievementController.h"

#include <string>
#include <vector>

#include "Models/model/AchievementVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Title.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CETabScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/StringFormat.h"
#include "game/controller/ScreenCommand.h"
#include "game/model_addition/RecordAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/view/AchievementTitleCell.h"
#include "game/view/AchievementViewCell.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

// The one status that counts as finished; any other value is shown as progress.
constexpr int kFinished = 1;
constexpr float kNoSuchPlayerSeconds = 1.5f;

// The colour of a title's level as the award markup writes it: "0x" and six
// lower-case hex digits of red, green and blue.
std::string colourText(const engine::Rgb& colour) {
    // Red, green and blue are packed into one number: 255, 102, 0 gives 0xff6600. The padding to
    // six digits keeps leading zeros, so pure green stays 0x00ff00.
    const unsigned rgb = (static_cast<unsigned>(colour.r) << 16) | (static_cast<unsigned>(colour.g) << 8) | colour.b;
    return engine::formatString("%s%06x", "0x", rgb);
}

// Gives null for a missing list, an index past its end or a record of another type, so callers
// have a single case to test.
template <class T>
T* recordAt(engine::Array* list, unsigned idx) {
    return list && idx < list->count() ? dynamic_cast<T*>(list->objectAtIndex(idx)) : nullptr;
}

}  // namespace

// Widgets that outlive the controller must not call back into it.
AchievementController::~AchievementController() { attach(false); }

// Sets or clears the links in one place, so a link added for one direction is not forgotten in the
// other. Clearing twice does no harm, which matters because both unload and the destructor do it.
void AchievementController::attach(bool on) {
    AchievementView* view = getView();
    if (!view) return;
    if (ce::CETableView* table = view->getTableView()) {
        table->setDataSource(on ? this : nullptr);
        table->setDelegate(on ? this : nullptr);
    }
    if (ce::CETabScrollView* accordion = view->getTabScrollView()) {
        accordion->setDataSource(on ? this : nullptr);
        if (on) {
            accordion->setTarget(this, TABSCROLL_FN(AchievementController::tabScrollViewCellTouched));
        } else {
            accordion->setTarget(nullptr, nullptr);
        }
    }
}

bool AchievementController::init() {
    if (!ScreenController::init()) return false;
    attach(true);
    return true;
}

void AchievementController::unload() {
    // Comes before the base unload, because attach reaches the widgets through getView and does
    // nothing once that gives null.
    attach(false);
    ScreenController::unload();
}

void AchievementController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    requestAchievements();
}

void AchievementController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // The data goes before the reloads below: they ask this controller for their rows, and with
    // the lists gone the answer is 0.
    setAchievements(nullptr);
    setCategories(nullptr);
    setDashboardData(nullptr);
    // Nothing of this tree may show when the screen opens again, for this player
    // or another, before the next reply.
    if (AchievementView* view = getView()) {
        if (ce::CETableView* table = view->getTableView()) table->reloadData();
        if (ce::CETabScrollView* accordion = view->getTabScrollView()) {
            accordion->updataWithBtnTitles({});
            accordion->reloadData();
        }
        if (view->getAchievementPointTL()) view->getAchievementPointTL()->setString("");
        if (ce::CEProgress* bar = view->getAchievementBar()) {
            bar->setTitle("");
            bar->setProgressWithValue(0, 1);
        }
    }
}

// ---- the request

void AchievementController::requestAchievements() {
    const LeadingActorVO* player = GameData::getInstance()->getLeadingActor();
    // The player's own achievements are requested with id 0. With player 57 logged in, actorId_ 57
    // sends 0 and actorId_ 80 sends 80; without a player record actorId_ is sent as it is.
    const int targetId = player && player->getId() == actorId_ ? 0 : actorId_;
    // Each request takes a number that its handlers capture. If request 5 starts while 4 is still
    // out, the reply to 4 no longer matches and is dropped, so an older tree cannot replace a
    // newer one and the loading message stays up for 5.
    const unsigned request = ++latestRequest_;
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr,
        [this, request](engine::Object*, engine::Object* reply) {
            if (request == latestRequest_) getAchievementsResult(reply);
        },
        [this, request](engine::Object*, engine::Object* error) {
            if (request == latestRequest_) invokeServerFalut(error);
        });
    GameService::getInstance()->achievements(targetId);
}

void AchievementController::getAchievementsResult(engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // Tested ahead of the general reply handling, so that this status gets its own message. The
    // loading message is removed here because the return skips acceptedResult.
    if (envelope && envelope->getStatus() == kNoSuchPlayer) {
        ce::removeMsg();
        ce::showFailMsg(LOC_TEXT("VC_ACHIEVEMENT_004"), kNoSuchPlayerSeconds);
        return;
    }
    auto* tree = ScreenCommand::acceptedResult<engine::Array>(reply, "AchievementController", "its tree");
    // Without a tree the stored data and the widgets stay as they were.
    if (!tree) return;
    // Stored before the refresh, which reads the tree through getDashboardData, as do the table
    // callbacks.
    setDashboardData(tree);
    refreshView();
}

void AchievementController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

// ---- the tree

AchievementController::Totals AchievementController::totalsOf(engine::Array* tree) {
    // Sums over the sub-categories of all categories. Two of them with 3 and 2 achievements, of
    // which two are finished with credits 10 and 5, give total 5, finished 2 and points 15.
    Totals totals;
    for (AchievementCategoryVO* category : engine::each<AchievementCategoryVO>(tree)) {
        for (AchievementCategoryVO* sub : engine::each<AchievementCategoryVO>(category->getSubCategories())) {
            engine::Array* achievements = sub->getAchievements();
            totals.total += achievements ? static_cast<int>(achievements->count()) : 0;
            for (ActorAchievementVO* one : engine::each<ActorAchievementVO>(achievements)) {
                if (one->getStatus() != kFinished) continue;
                ++totals.finished;
                // A finished record without a definition still counts as finished but adds no
                // points.
                if (AchievementVO* definition = one->getAchievement()) totals.points += definition->getCredit();
            }
        }
    }
    return totals;
}

void AchievementController::refreshView() {
    AchievementView* view = getView();
    // A view without a parent is not on display: a reply arriving then changes no widget and does
    // not use up the category asked for.
    if (!view || !view->getParent()) return;
    std::vector<std::string> titles;
    // Section 0, row 0 opens unless a sub-category matches initSelecteCategoryId_. If the match is
    // the second sub-category of the third category, section 2 and row 1 open; an id that matches
    // nothing falls back to the first row.
    unsigned openSection = 0;
    unsigned openRow = 0;
    unsigned i = 0;
    for (AchievementCategoryVO* category : engine::each<AchievementCategoryVO>(getDashboardData())) {
        titles.push_back(category->getName());
        unsigned j = 0;
        for (AchievementCategoryVO* sub : engine::each<AchievementCategoryVO>(category->getSubCategories())) {
            if (initSelecteCategoryId_ != 0 && sub->getId() == initSelecteCategoryId_) {
                openSection = i;
                openRow = j;
            }
            ++j;
        }
        ++i;
    }
    // The open row fills the table again; a tree without one leaves it empty.
    setAchievements(nullptr);
    if (view->getTableView()) view->getTableView()->reloadData();
    if (ce::CETabScrollView* accordion = view->getTabScrollView()) {
        // The titles define the sections, so they are set before a section is opened.
        accordion->updataWithBtnTitles(titles);
        accordion->reloadDataAndOpen(openSection, openRow, true);
    }
    // The wish holds for one refresh; the next one opens the first row unless a new id is set.
    initSelecteCategoryId_ = 0;
    showHeader(totalsOf(getDashboardData()));
}

// Relies on refreshView having checked the view, which is used here without a test of its own.
void AchievementController::showHeader(const Totals& totals) {
    AchievementView* view = getView();
    if (ce::CELabelTTFStroke* points = view->getAchievementPointTL()) {
        points->setString(std::to_string(static_cast<long long>(totals.points)));
    }
    if (ce::CEProgress* bar = view->getAchievementBar()) {
        // With 5 of 12 finished the title reads 5/12 and the bar gets the same two numbers.
        bar->setTitle(engine::formatString("%d/%d", totals.finished, totals.total));
        bar->setProgressWithValue(static_cast<float>(totals.finished), static_cast<float>(totals.total));
    }
}

AchievementCategoryVO* AchievementController::categoryAt(unsigned section) const {
    return recordAt<AchievementCategoryVO>(getDashboardData(), section);
}

// An unknown section and an unknown row both give null.
AchievementCategoryVO* AchievementController::subCategoryAt(unsigned section, unsigned row) const {
    AchievementCategoryVO* category = categoryAt(section);
    return category ? recordAt<AchievementCategoryVO>(category->getSubCategories(), row) : nullptr;
}

ActorAchievementVO* AchievementController::achievementAt(unsigned idx) const {
    return recordAt<ActorAchievementVO>(getAchievements(), idx);
}

void AchievementController::setAchievementTableViewData(unsigned section, unsigned row) {
    AchievementCategoryVO* sub = subCategoryAt(section, row);
    // An unknown row leaves the table with the list it has.
    if (!sub) return;
    setAchievements(sub->getAchievements());
    AchievementView* view = getView();
    if (view && view->getTableView()) {
        // Another sub-category's rows start at their top.
        view->getTableView()->reloadData();
        view->getTableView()->scrollToTop(false);
    }
}

void AchievementController::tabScrollViewCellTouched(ce::CETabScrollView*, ce::CETableView* sectionTable,
                                                     engine::TableViewCell* cell) {
    // A negative tag names no section and is refused before the cast, which would turn -1 into a
    // huge index.
    if (!sectionTable || !cell || sectionTable->getTag() < 0) return;
    setAchievementTableViewData(static_cast<unsigned>(sectionTable->getTag()), cell->getIdx());
}

// ---- the tables: the achievement table and the accordion's sections

bool AchievementController::isAchievementTable(engine::TableView* table) const {
    // Any table that is not the view's own achievement table is treated as an accordion section by
    // the callbacks below.
    AchievementView* view = getView();
    return view && table == view->getTableView();
}

unsigned AchievementController::numberOfCellsInTableView(engine::TableView* table) {
    if (isAchievementTable(table)) {
        engine::Array* rows = getAchievements();
        return rows ? rows->count() : 0;
    }
    if (!table || table->getTag() < 0) return 0;
    // A section has as many rows as its category has sub-categories, and none when the tag fits no
    // category.
    AchievementCategoryVO* category = categoryAt(static_cast<unsigned>(table->getTag()));
    engine::Array* subs = category ? category->getSubCategories() : nullptr;
    return subs ? subs->count() : 0;
}

engine::Size AchievementController::tableCellSizeForIndex(engine::TableView* table, unsigned) {
    if (isAchievementTable(table)) return engine::Size(AchievementViewCell::kWidth, AchievementViewCell::kHeight);
    return engine::Size(112, AchievementTitleCell::kHeight);
}

// Cells are recycled: one that scrolled out comes back with its old content, and a new one is made
// when none is waiting or it has another type. For this reason fields are also written when their
// value is empty.
engine::TableViewCell* AchievementController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    if (!isAchievementTable(table)) {
        auto* cell = dynamic_cast<AchievementTitleCell*>(table ? table->dequeueCell() : nullptr);
        if (!cell) cell = AchievementTitleCell::create();
        AchievementCategoryVO* sub =
            table && table->getTag() >= 0 ? subCategoryAt(static_cast<unsigned>(table->getTag()), idx) : nullptr;
        if (cell) cell->setAchievemenTitle(sub ? sub->getName() : std::string());
        return cell;
    }
    auto* cell = dynamic_cast<AchievementViewCell*>(table->dequeueCell());
    if (!cell) cell = AchievementViewCell::create();
    ActorAchievementVO* achievement = achievementAt(idx);
    if (!cell || !achievement) return cell;
    AchievementVO* definition = achievement->getAchievement();
    GridTileItem* tile = cell->getAchievementGTI();
    tile->setContentImage(addition::achievement::getContentSF(achievement));
    tile->setBorderImage(addition::achievement::getBorderSF(achievement));
    // Without a definition the texts become empty and the credit 0, so nothing of the row that
    // used the cell before remains.
    cell->getAchievementName()->setString(definition ? definition->getName() : std::string());
    cell->getAchievementDes()->setString(definition ? definition->getDescription() : std::string());
    cell->setAchievementPoint(std::to_string(definition ? definition->getCredit() : 0));
    Title* prize = definition ? definition->getPrize() : nullptr;
    // The label is fixed green, the title's name takes the colour of its level. Both texts are
    // escaped before they enter the markup, so that characters in a name are shown and not read as
    // tags. An achievement without a prize title clears the label.
    cell->getAchievementAward()->setString(
        prize ? engine::formatString("<font color='0x00ff00'>%s-</font><font color='%s'>%s</font>",
                                     RTLabel::escape(LOC_TEXT("VC_ACHIEVEMENT_001")).c_str(),
                                     colourText(GameUtil::getGradeColor(prize->getLevel())).c_str(),
                                     RTLabel::escape(prize->getName()).c_str())
              : std::string());
    if (achievement->getStatus() == kFinished) {
        // Set in both branches, as a recycled cell may come from a row in the other state.
        cell->setFinished(true);
        cell->getAchievementProgress()->setString(LOC_TEXT("VC_ACHIEVEMENT_002"));
    } else {
        cell->setFinished(false);
        // A goal of 1 shows a fixed text in place of a count; otherwise 3 out of 10 reads 3/10. A
        // missing definition counts as a goal of 0.
        const long long required = definition ? definition->getRequireAmount() : 0;
        cell->getAchievementProgress()->setString(
            required == 1 ? LOC_TEXT("VC_ACHIEVEMENT_003")
                          : engine::formatString("%lld/%lld", static_cast<long long>(achievement->getAchieveAmount()),
                                                 required));
    }
    return cell;
}
