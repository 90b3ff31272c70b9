/*
 * Shows the session's fight group as a table and turns the row menu and the bottom button into
 * group commands. refreshView takes the group from GameData, and the table callbacks then read it
 * row by row through rowMember. A command first registers its handler through listen and then
 * calls GameService; the reply ends in groupChanged or groupLeft, which store the new group in
 * GameData before refreshing. The rows therefore change after a reply, not when an entry is
 * chosen. shownRows_ keeps the text form of the rows last drawn, so that the next refresh can tell
 * which ones differ.
 */
#include "game/controller/FightGroupController.h"

#include "Models/model/ActorBean.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Profession.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/ChatController.h"
#include "game/controller/RoleInfoController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/FightGroupViewCell.h"
#include "game/view/control/GridTileItem.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr const char* kLogTag = "FightGroupController";
constexpr float kChangedSeconds = 1.5f;
constexpr float kLeftSeconds = 1.0f;
// The one status with a text of its own, and only when leaving. Dismissing hands every refused
// status, this one included, to showRefusal.
constexpr int kCannotLeave = 8033;

// Without a leading actor the id is -1. leads() and showRoleOption compare it directly with actor
// ids, so -1 must stay no real actor's id.
int myId() {
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    return actor ? actor->getId() : -1;
}

// The ids of `members` in their order, up to the first entry that is no member.
std::vector<int> idsOf(engine::Array* members) {
    std::vector<int> ids;
    if (!members) return ids;
    for (engine::Object* entry : *members) {
        const auto* member = dynamic_cast<ActorBean*>(entry);
        // Stopping instead of skipping keeps a member's place in the result equal to his place in
        // the array, which transferLeadership sends as an index. For the entries A, B, a foreign
        // object and D the result holds A and B; skipping would give D place 2 although he stands
        // at 3.
        if (!member) break;
        ids.push_back(member->getId());
    }
    return ids;
}

void showRefusal(int status) { GameUtil::getInstance()->alertViewForOperateFail(status); }

void showLeaveRefusal(int status) {
    if (status == kCannotLeave) {
        ce::showFailMsg(LOC_TEXT("VC_FIGHTGROUP_002"), kLeftSeconds);
    } else {
        showRefusal(status);
    }
}

}  // namespace

bool FightGroupController::init() {
    if (!ScreenController::init()) return false;
    FightGroupView* view = getView();
    if (view && view->getDismissBtn()) {
        view->getDismissBtn()->setTarget(this, MENU_FN(FightGroupController::onDismissButtonTouched));
    }
    return true;
}

void FightGroupController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

// Emptying shownRows_ makes the next refresh reload the whole table. With the group gone, an entry
// chosen from a menu still open finds no member and does nothing.
void FightGroupController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    setFightGroup(nullptr);
    shownRows_.clear();
    selectedMemberId_ = -1;
}

// ---- the list

void FightGroupController::refreshView() {
    ce::CETableView* table = shownTable();
    // Leaving before anything is set keeps fightGroup_ and shownRows_ a pair taken by the same
    // refresh.
    if (!table) return;
    setFightGroup(GameData::getInstance()->getFightGroup());
    if (ce::CEButton* button = getView()->getDismissBtn()) {
        button->setVisible(getFightGroup() != nullptr);
        // leads() judges the group just set above, so the title has to come after setFightGroup.
        if (getFightGroup()) button->setTitleForState(LOC_TEXT(leads() ? "BTN_074" : "BTN_075"), ce::kCEItemStateAll);
    }
    // A copy, because the next line overwrites shownRows_ while the comparison still needs the old
    // rows.
    const std::vector<std::string> before = shownRows_;
    shownRows_ = rowLooks();
    const std::vector<std::string>& after = shownRows_;
    // Comparing rows makes sense only if the table really holds the rows in `before`. If its own
    // count disagrees, or there is nothing to compare on one side, everything is reloaded.
    if (before.empty() || after.empty() || table->numberOfCells() != before.size()) {
        table->reloadData();
        return;
    }
    // Row by row: a member who shows as before keeps his cell; when the group grew
    // or shrank, every row from the first that differs on is made again.
    if (before.size() != after.size()) {
        // With L, A, B, C before and L, B, C after, first stops at 1 and rows 1 and up are remade.
        // If D joins at the end instead, first stops at 4 and only his row is made.
        unsigned first = 0;
        while (first < before.size() && first < after.size() && before[first] == after[first]) ++first;
        table->reloadRows(first);
        return;
    }
    // Same length, so only changed places count: L, A, B, C turning into L, B, A, C reloads rows 1
    // and 2 and leaves 0 and 3 alone.
    for (unsigned row = 0; row < after.size(); ++row) {
        if (before[row] != after[row]) table->reloadRows(row, row + 1);
    }
}

// Has to cover all that tableCellAtIndex draws; a value drawn but left out here would stay stale
// on screen after it changes. The id is not needed, since a touch finds its member by row index
// and not by the cell's content.
std::string FightGroupController::rowLook(unsigned idx) const {
    const ActorBean* member = rowMember(idx);
    if (!member) return std::string();
    const Profession* profession = member->getProfession();
    const ActorBean* leader = getFightGroup()->getLeader();
    // The line breaks keep neighbouring fields apart: without them the name "A1" at level 2 and
    // the name "A" at level 12 would both read "A12" and the change would go unseen.
    return member->getImage() + "\n" + member->getName() + "\n" + std::to_string(member->getLevel()) + "\n" +
           (profession ? profession->getName() : std::string()) + "\n" +
           (leader && leader->getId() == member->getId() ? "leader" : "");
}

std::vector<std::string> FightGroupController::rowLooks() const {
    std::vector<std::string> looks;
    const FightGroupVO* group = getFightGroup();
    if (!group) return looks;
    // An entry that is no member still adds an empty string, so that an index here is always the
    // row's index.
    for (unsigned row = 0; row < rowCount(); ++row) looks.push_back(rowLook(row));
    return looks;
}

unsigned FightGroupController::numberOfCellsInTableView(engine::TableView*) { return rowCount(); }

unsigned FightGroupController::rowCount() const {
    const FightGroupVO* group = getFightGroup();
    if (!group) return 0;
    const engine::Array* members = group->getMembers();
    // The added one is the leader's row, counted even when the member array is missing. Three
    // members make four rows, 0 to 3.
    return (members ? members->count() : 0) + 1;
}

engine::Size FightGroupController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(kRowWidth, kRowHeight);
}

engine::TableViewCell* FightGroupController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* row = dynamic_cast<FightGroupViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!row) row = FightGroupViewCell::create();
    ActorBean* member = rowMember(idx);
    if (!row || !member) return row;
    // A dequeued cell still carries the row it showed before, so every field is written, even an
    // empty profession and a hidden leader's mark.
    row->getSpiritItem()->setContentImage(GameUtil::getActorSF(member->getImage()));
    row->getSpiritItem()->setBorderImage(GameUtil::getDefaultBorderSP());
    row->getNameTL()->setString(member->getName());
    row->getLevelTL()->setString(LOC_FORMAT("VC_FIGHTGROUP_001", member->getLevel()));
    const Profession* profession = member->getProfession();
    row->getProfeTL()->setString(profession ? profession->getName() : std::string());
    const ActorBean* leader = getFightGroup()->getLeader();
    if (row->getLeaderSymbol()) row->getLeaderSymbol()->setVisible(leader && leader->getId() == member->getId());
    return row;
}

void FightGroupController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (ActorBean* member = cell ? rowMember(cell->getIdx()) : nullptr) showRoleOption(member);
}

ActorBean* FightGroupController::rowMember(unsigned idx) const {
    FightGroupVO* group = getFightGroup();
    if (!group) return nullptr;
    if (idx == 0) return group->getLeader();
    engine::Array* members = group->getMembers();
    // Row 0 has returned above, so the unsigned idx - 1 cannot wrap round. With three members, row
    // 3 reads element 2 and row 4 gives none.
    if (!members || idx - 1 >= members->count()) return nullptr;
    return dynamic_cast<ActorBean*>(members->objectAtIndex(idx - 1));
}

// Uses the group of the last refresh and not the session's, so the title, the menu and the command
// sent by the bottom button agree with what is on screen.
bool FightGroupController::leads() const {
    const FightGroupVO* group = getFightGroup();
    const ActorBean* leader = group ? group->getLeader() : nullptr;
    return leader && leader->getId() == myId();
}

int FightGroupController::memberIndex(int actorId) const {
    const FightGroupVO* group = getFightGroup();
    const std::vector<int> ids = idsOf(group ? group->getMembers() : nullptr);
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == actorId) return static_cast<int>(i);
    }
    return -1;
}

// ---- the row menu

void FightGroupController::showRoleOption(ActorBean* member) {
    const FightGroupVO* group = getFightGroup();
    if (!member || !group || member->getId() == myId()) return;
    // Only the id is kept, not the record: the group may be replaced while the menu is open, and
    // onOptionItemTouched looks the member up again.
    selectedMemberId_ = member->getId();
    const bool offline = group->getOffline();
    const int index = memberIndex(member->getId());
    const engine::Array* members = group->getMembers();
    // With three members last is 2: place 0 gets no "up", place 2 no "down", and a sole member
    // neither.
    const int last = members ? static_cast<int>(members->count()) - 1 : -1;
    std::map<int, std::string> options = {{kRoleInfo, LOC_TEXT("OPTION_BTN_001")},
                                          {kWriteMail, LOC_TEXT("OPTION_BTN_003")}};
    // The map is sorted by key, so an entry added later still falls into its place: 1002 comes
    // between 1001 and 1003.
    if (!offline) options[kPrivateChat] = LOC_TEXT("OPTION_BTN_002");
    if (leads()) {
        if (index != 0) options[kMoveUp] = LOC_TEXT("OPTION_BTN_004");
        if (index != last) options[kMoveDown] = LOC_TEXT("OPTION_BTN_005");
        options[kKickout] = LOC_TEXT("OPTION_BTN_006");
        if (!offline) options[kTransferLeadership] = LOC_TEXT("OPTION_BTN_007");
    }
    if (ce::CEOptionPrompt* menu = ce::showOption(options, member->getName())) {
        menu->setTarget(this, MENU_FN(FightGroupController::onOptionItemTouched));
    }
}

void FightGroupController::onOptionItemTouched(engine::Object* sender) {
    const auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    // The member touched, as the group shown now holds him.
    const int id = selectedMemberId_;
    ActorBean* member = nullptr;
    // Goes over the rows and not just the members, because a plain member can open the leader's
    // menu too.
    for (unsigned row = 0; row < numberOfCellsInTableView(nullptr); ++row) {
        ActorBean* listed = rowMember(row);
        if (listed && listed->getId() == id) member = listed;
    }
    if (!member) {
        engine::androidLog(engine::kLogInfo, kLogTag, "the member %d is no longer in the group: nothing done", id);
        return;
    }
    ViewManager* screens = ViewManager::getInstance();
    switch (item->getTag()) {
        case kRoleInfo:
            if (RoleInfoController* info = screens->getRoleInfoController()) info->getActorInfoById(id);
            break;
        case kPrivateChat:
            if (ChatController* chat = screens->getChatController()) chat->switchToPrivateChat(id, member->getName());
            break;
        case kWriteMail:
            GameUtil::showWriteMailView(member->getName());
            break;
        case kMoveUp:
            moveMember(id, -1);
            break;
        case kMoveDown:
            moveMember(id, +1);
            break;
        case kKickout:
            kickoutMember(id);
            break;
        case kTransferLeadership: {
            // The place is worked out now and not when the menu opened, since the order may have
            // changed in between. The braces are needed because a jump to a later label may not
            // pass an initialised variable.
            const int index = memberIndex(id);
            if (index >= 0) transferLeadership(index);
            break;
        }
        default:
            break;
    }
}

void FightGroupController::moveMember(int actorId, int offset) {
    const FightGroupVO* group = getFightGroup();
    std::vector<int> ids = idsOf(group ? group->getMembers() : nullptr);
    const int from = memberIndex(actorId);
    const int to = from + offset;
    // `from` needs its own check: for a missing member it is -1, and moving down would make `to`
    // 0, which looks valid.
    if (from < 0 || to < 0 || to >= static_cast<int>(ids.size())) {
        engine::androidLog(engine::kLogInfo, kLogTag, "the member %d cannot move from %d to %d: nothing sent", actorId,
                           from, to);
        return;
    }
    // For the ids 11, 12, 13, moving 13 up gives from 2 and to 1, and 11, 13, 12 is sent.
    // memberIndex builds its list with idsOf as well, so `from` fits this one.
    std::swap(ids[static_cast<size_t>(from)], ids[static_cast<size_t>(to)]);
    changeFGMemberOrder(ids);
}

// ---- the commands

void FightGroupController::listen(void (FightGroupController::*onResult)(engine::Object*)) {
    // The loading message is taken down by groupChanged, groupLeft or invokeServerFalut. A new
    // result handler must end in one of them or call removeMsg itself.
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this, onResult](engine::Object*, engine::Object* reply) { (this->*onResult)(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
}

void FightGroupController::changeFGMemberOrder(const std::vector<int>& memberIds) {
    // The listeners are registered before the request goes out, so no reply can come while nobody
    // listens. The other commands keep the same order.
    listen(&FightGroupController::changeFGMemberOrderResult);
    GameService::getInstance()->changeMemberOrder(memberIds);
}

void FightGroupController::kickoutMember(int actorId) {
    listen(&FightGroupController::kickoutMemberResult);
    GameService::getInstance()->kickoutMember(actorId);
}

// The leader's row does not count in `index`: the player in row 3 has index 2.
void FightGroupController::transferLeadership(int index) {
    listen(&FightGroupController::transferLeadershipResult);
    GameService::getInstance()->transferLeadership(index);
}

void FightGroupController::onDismissButtonTouched(engine::Object*) {
    if (leads()) {
        listen(&FightGroupController::dismissFightGroupResult);
        GameService::getInstance()->dismiss();
    } else {
        listen(&FightGroupController::leaveFightGroupResult);
        GameService::getInstance()->quitFightGroup();
    }
}

void FightGroupController::changeFGMemberOrderResult(engine::Object* reply) { groupChanged(reply); }
void FightGroupController::kickoutMemberResult(engine::Object* reply) { groupChanged(reply); }
void FightGroupController::transferLeadershipResult(engine::Object* reply) { groupChanged(reply); }
void FightGroupController::dismissFightGroupResult(engine::Object* reply) { groupLeft(reply, showRefusal); }
void FightGroupController::leaveFightGroupResult(engine::Object* reply) { groupLeft(reply, showLeaveRefusal); }

void FightGroupController::groupChanged(engine::Object* reply) {
    // Comes first, so that it clears the loading message and not the result message shown further
    // down.
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // A reply of another type leaves envelope null and is expected to end here with status -1, as
    // the lines below use envelope unchecked.
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        showRefusal(envelope ? envelope->getStatus() : -1);
        return;
    }
    ce::showSucMsg(LOC_TEXT("S_OPERATE_SUC"), kChangedSeconds);
    // Must precede refreshView, which reads the group back from GameData.
    GameData::getInstance()->setFightGroup(dynamic_cast<FightGroupVO*>(envelope->getResultData()));
    refreshView();
}

void FightGroupController::groupLeft(engine::Object* reply, void (*refusal)(int status)) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        refusal(envelope ? envelope->getStatus() : -1);
        return;
    }
    ce::showSucMsg(LOC_TEXT("S_OPERATE_SUC"), kLeftSeconds);
    // The refresh then finds no group: the button is hidden and the table reloads with no rows.
    GameData::getInstance()->setFightGroup(nullptr);
    refreshView();
}

// The session's group stays as it was, so the rows on screen remain valid and the command can be
// chosen again.
void FightGroupController::invokeServerFalut(engine::Object* error) {
    ce::removeMsg();
    ScreenCommand::showNetworkError(error);
}
