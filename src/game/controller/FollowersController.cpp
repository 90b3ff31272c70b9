/*
 * Loads the list of followed players on each visit and shows it as a table whose rows open an
 * option menu. getFollows sends the request, getMyFollowsResult stores the array, and refreshView
 * redraws from it; the table callbacks read the same array. The buddy_rows functions keep no state
 * and take the list and the level text as arguments, so they work for other buddy lists too.
 */
#include "game/controller/FollowersController.h"

#include "Models/model/BuddyVO.h"
#include "Models/model/GameServiceVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/ScreenCommand.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/ActorOptionUtil.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/PlayerInfoCell.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

bool FollowersController::init() {
    if (!ScreenController::init()) return false;
    // Gives the table an empty list to count before the first reply. After a visit the list is
    // null instead, which numberOfCellsInTableView also counts as 0.
    setBuddyVOs(engine::Array::create());
    return true;
}

void FollowersController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    getFollows();
}

void FollowersController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    setTouchedBuddyVO(nullptr);
    // Dropping the list means the next visit starts with no rows until its own reply arrives, and
    // not with the old ones.
    setBuddyVOs(nullptr);
    setTouchedIdx(-1, false);
}

void FollowersController::getFollows() {
    ce::showLoadingMsg("");
    // Registered before getMyFollows is called, so that the reply finds its listener.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { getMyFollowsResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->getMyFollows();
}

void FollowersController::getMyFollowsResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    if (!envelope || !shownTable()) return;
    // A result that is no array is stored as null and shows as an empty list with a count of 0.
    setBuddyVOs(dynamic_cast<engine::Array*>(envelope->getResultData()));
    refreshView();
}

void FollowersController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

void FollowersController::refreshView() {
    ce::CETableView* table = shownTable();
    if (!table) return;
    engine::Array* follows = getBuddyVOs();
    if (ce::CELabelTTFStroke* info = getView()->getInfoTL()) {
        info->setString(LOC_FORMAT("VC_FOLLOWERS_001", static_cast<int>(follows ? follows->count() : 0),
                                   LeadingActorUtil::getFollowLimit()));
    }
    table->reloadDataAndFix();
    // After a reload the same index may belong to another player, so the touched row is forgotten.
    setTouchedIdx(-1, false);
}

unsigned FollowersController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* follows = getBuddyVOs();
    return follows ? follows->count() : 0;
}

engine::Size FollowersController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(kRowWidth, kRowHeight);
}

engine::TableViewCell* FollowersController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* row = dynamic_cast<PlayerInfoCell*>(table ? table->dequeueCell() : nullptr);
    if (!row) row = PlayerInfoCell::createWithTitles("", "", "");
    // A reused cell keeps its old content if at() finds no buddy, because fill then returns
    // without writing.
    buddy_rows::fill(row, buddy_rows::at(getBuddyVOs(), idx), "VC_FOLLOWERS_002");
    return row;
}

void FollowersController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    BuddyVO* buddy = cell ? buddy_rows::at(getBuddyVOs(), cell->getIdx()) : nullptr;
    if (!buddy) return;
    ActorOptionUtil::getInstance()->showRoleOptionWithType(ActorOptionUtil::kFollowed, buddy);
    // Keeps the record itself and not its index, so it stays the same player when rows move.
    setTouchedBuddyVO(buddy);
}

void buddy_rows::fill(engine::TableViewCell* cell, BuddyVO* buddy, const char* levelKey) {
    // The cast gives null for a null cell as well as for another cell type, so callers need not
    // check before calling.
    auto* row = dynamic_cast<PlayerInfoCell*>(cell);
    if (!row || !buddy) return;
    row->getNameTL()->setString(buddy->getBuddyName());
    row->getLevelTL()->setString(LOC_FORMAT(levelKey, buddy->getBuddyLevel()));
    row->getProfeTL()->setString(GameUtil::getProfessionNameById(buddy->getBuddyProfession()));
    row->getSpiritItem()->setContentImage(addition::role::getImage(buddy));
    row->getSpiritItem()->setBorderImage(addition::role::getBorderImage(buddy));
}

BuddyVO* buddy_rows::at(engine::Array* buddies, unsigned idx) {
    // The index is checked before objectAtIndex is called: with two buddies, 0 and 1 pass and 2
    // gives none.
    if (!buddies || idx >= buddies->count()) return nullptr;
    return dynamic_cast<BuddyVO*>(buddies->objectAtIndex(idx));
}
