#pragma once
// The fight-group half of the social screen (tab 1001): the player's group as the
// session holds it, the leader first and then the members in their order. Touching
// another player opens the row's menu: role info, private chat (not in an offline
// group) and mail for everybody; moving a member up or down, kicking him out and
// handing the lead over (not in an offline group) for the leader. The bottom button
// dissolves the group when the player leads it and leaves it otherwise.
//
// The screen never edits the group: every refresh takes the session's group, which
// the group's pushes and the commands' replies replace. The menu acts on the member
// touched, kept by id and looked up in the group shown when an entry is chosen, so
// that a push that removed him meanwhile sends nothing.
//
// GL thread only.

#include <string>
#include <vector>

#include "Models/model/FightGroupVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/PlayerTableController.h"
#include "game/controller/ScreenController.h"
#include "game/view/FightGroupView.h"

class ActorBean;
class GameServiceVO;

class FightGroupController : public ScreenController<FightGroupController, FightGroupView, PlayerTableController> {
public:
    static constexpr float kRowWidth = 178;
    static constexpr float kRowHeight = 45;

    // The row menu's entries; the id is the button's tag.
    enum Option : int {
        kRoleInfo = 1001,
        kPrivateChat = 1002,
        kWriteMail = 1003,
        kMoveUp = 1004,
        kMoveDown = 1005,
        kKickout = 1006,
        kTransferLeadership = 1007,
    };

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // The group shown: the session's at the last refresh, none without.
    virtual FightGroupVO* getFightGroup() const { return fightGroup_.get(); }
    virtual void setFightGroup(FightGroupVO* group) { fightGroup_.set(group); }

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Only while the view is on screen: the session's group, the bottom button
    // titled for leader or member (hidden without a group), the rows reloaded:
    // only those whose member shows otherwise than before when the table was
    // showing the group already.
    void refreshView();

    // The menu of `member`'s row; nothing for the player's own row.
    void showRoleOption(ActorBean* member);
    void onOptionItemTouched(engine::Object* sender);
    // The id of the member whose menu was opened last; -1 for none.
    int getSelectedMemberId() const { return selectedMemberId_; }

    // The whole new member order (the leader not among them).
    void changeFGMemberOrder(const std::vector<int>& memberIds);
    void kickoutMember(int actorId);
    // `index` is the new leader's 0-based place among the members.
    void transferLeadership(int index);
    void onDismissButtonTouched(engine::Object* sender);

    void changeFGMemberOrderResult(engine::Object* reply);
    void kickoutMemberResult(engine::Object* reply);
    void transferLeadershipResult(engine::Object* reply);
    void dismissFightGroupResult(engine::Object* reply);
    void leaveFightGroupResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

protected:
    ce::CETableView* pageTable() const override { return getView() ? getView()->getTableView() : nullptr; }

private:
    // The record of row `idx`: the leader at 0, member idx - 1 after it; none past
    // the end or for an entry of another kind.
    ActorBean* rowMember(unsigned idx) const;
    // Whether the player leads the group shown.
    bool leads() const;
    // The place of member `actorId` among the members of the group shown; -1 when
    // he is none of them.
    int memberIndex(int actorId) const;
    // A member's place moved by `offset` (-1 up, +1 down), the whole order sent;
    // nothing when the member is gone or the place is off the list.
    void moveMember(int actorId, int offset);
    // Shows the loading message and registers `onResult` for the group command
    // sent right after.
    void listen(void (FightGroupController::*onResult)(engine::Object*));
    // The reply of a command that changes the group: a success stores the group it
    // carries (none when it carries none) and refreshes, else the failure shows.
    void groupChanged(engine::Object* reply);
    // The reply of dismissing or leaving: a success forgets the group; `refusal`
    // handles a refused status.
    void groupLeft(engine::Object* reply, void (*refusal)(int status));

    // The leader's row and the members'; none without a group.
    unsigned rowCount() const;
    // What row `idx` shows: picture, name, level, profession and the leader's mark.
    std::string rowLook(unsigned idx) const;
    // The rows of the group the table shows, as rowLook read them.
    std::vector<std::string> rowLooks() const;

    KeptRecord<FightGroupVO> fightGroup_;
    std::vector<std::string> shownRows_;
    int selectedMemberId_ = -1;
    KeptRequests requests_;
};
