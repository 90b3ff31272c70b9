/*
 * Asks the server for an event's contributors on each entering and shows them as rows of name and
 * points. The reply is copied into contributors_, from which the table callbacks read, so the rows
 * do not depend on the reply object afterwards. setEvent has to come before the view enters,
 * because the request is made there with the event's id.
 */
#include "game/controller/ChallengeClanCbtController.h"

#include "Models/model/GameServiceVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Dictionary.h"
#include "game/controller/ScreenCommand.h"
#include "game/view/ChallengeClanCbtViewCell.h"
#include "services/GameService.h"

namespace {

const engine::Size kRowSize(ChallengeClanCbtView::kTableWidth, 14);

}  // namespace

ChallengeClanCbtController::~ChallengeClanCbtController() { detachTable(); }

// Takes this controller off the table as data source, so that the table does not call back into it
// after unload or destruction.
void ChallengeClanCbtController::detachTable() {
    ChallengeClanCbtView* view = getView();
    if (view && view->getTableView()) view->getTableView()->setDataSource(nullptr);
}

bool ChallengeClanCbtController::init() {
    if (!ScreenController::init()) return false;
    ChallengeClanCbtView* view = getView();
    // Fails without a table, since the rows are all this screen has to show.
    if (!view || !view->getTableView()) return false;
    view->getTableView()->setDataSource(this);
    return true;
}

void ChallengeClanCbtController::unload() {
    detachTable();
    ScreenController::unload();
}

void ChallengeClanCbtController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    getContributors();
}

void ChallengeClanCbtController::getContributors() {
    CreditEventVO* event = getEvent();
    // Checked before the loading display is raised: without an event no request goes out, and no
    // reply would come to end it.
    if (!event) return;
    ce::showLoading();
    // The handlers are registered before the request is sent, so that no answer can arrive
    // unheard.
    requests_.listen(
        event, [this](engine::Object*, engine::Object* reply) { getContributorsResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->creditEventContributors(event->getId());
}

void ChallengeClanCbtController::getContributorsResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    // Returning ahead of the clear is what leaves the earlier rows in place after a refused reply.
    if (!envelope) return;
    // From here on the reply counts as accepted: if its data is no dictionary, the list stays
    // empty and the table is reloaded without rows.
    contributors_.clear();
    // The members come in the order the reply's object names them: by name.
    if (auto* members = dynamic_cast<engine::Dictionary*>(envelope->getResultData())) {
        for (const auto& entry : *members) {
            const auto* points = dynamic_cast<const engine::String*>(entry.object);
            // Points that are not a string become an empty text, so the member is still listed,
            // with a blank beside the name.
            contributors_.emplace_back(entry.key, points ? points->str() : std::string());
        }
    }
    if (getView()->getTableView()) getView()->getTableView()->reloadData();
}

void ChallengeClanCbtController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

unsigned ChallengeClanCbtController::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(contributors_.size());
}

engine::Size ChallengeClanCbtController::tableCellSizeForIndex(engine::TableView*, unsigned) { return kRowSize; }

engine::TableViewCell* ChallengeClanCbtController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::TableViewCell* reused = table ? table->dequeueCell() : nullptr;
    auto* row = dynamic_cast<ChallengeClanCbtViewCell*>(reused);
    if (!row) row = ChallengeClanCbtViewCell::create();
    // An index past the list returns the row as it is, without reading contributors_ out of range.
    if (!row || idx >= contributors_.size()) return row;
    row->getNameTL()->setString(contributors_[idx].first);
    row->getPointTL()->setString(contributors_[idx].second);
    return row;
}
