#pragma once
// The players the player follows, the left half of the social screen's follow
// page: each visit loads them whole ("myFollows") under the line of their count
// and the follow limit; leaving drops them. A row's menu (option type 0) offers
// unfollowing; the option menu reloads the list after a follow and removes the
// row after an unfollow. A reply that arrives after the page was left is
// dropped.
//
// GL thread only.

#include "game/controller/KeptRequests.h"
#include "game/controller/PlayerTableController.h"
#include "game/controller/ScreenController.h"
#include "game/view/FollowersView.h"

#include "Models/model/BuddyVO.h"

class FollowersController : public ScreenController<FollowersController, FollowersView, PlayerTableController> {
public:
    static constexpr float kRowWidth = 178;
    static constexpr float kRowHeight = 44;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual engine::Array* getBuddyVOs() const { return buddyVOs_.get(); }
    virtual void setBuddyVOs(engine::Array* follows) { buddyVOs_.set(follows); }
    virtual BuddyVO* getTouchedBuddyVO() const { return touchedBuddyVO_.get(); }
    virtual void setTouchedBuddyVO(BuddyVO* buddy) { touchedBuddyVO_.set(buddy); }

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Loads the follows anew.
    void getFollows();
    void getMyFollowsResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // Only while the page is on screen: the info line, the rows reloaded in place
    // and the touched row cleared.
    void refreshView();

protected:
    ce::CETableView* pageTable() const override { return getView() ? getView()->getTableView() : nullptr; }

private:
    KeptRecord<engine::Array> buddyVOs_;
    KeptRecord<BuddyVO> touchedBuddyVO_;
    KeptRequests requests_;
};

namespace buddy_rows {
// Fills a row from a buddy: the name, the level through `levelKey` (a format of
// the level), the profession's name and the head with its border.
void fill(engine::TableViewCell* row, BuddyVO* buddy, const char* levelKey);
// The buddy at `idx` of `buddies`; none past the end or for an entry of another
// kind.
BuddyVO* at(engine::Array* buddies, unsigned idx);
}  // namespace buddy_rows
