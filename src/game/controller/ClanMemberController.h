#pragma once
// The clan member list, in its smallest form: the controller that the screen cache
// makes with its view and keeps. Operations with an empty body are those whose requests
// and effects join with the screen.

#include "game/controller/ScreenController.h"
#include "game/view/ClanMemberView.h"

namespace engine {
class Array;
}

class ClanMemberController
    : public ScreenController<ClanMemberController, ClanMemberView>,
      public ScreenRefreshes,
      public ScreenTouchedRow {
public:
    using ScreenController::ScreenController;

    // The clan whose members are listed; 0 until one is set.
    int getCurClanId() const { return curClanId_; }
    void setCurClanId(int clanId) { curClanId_ = clanId; }
    // Empty until the screen's list joins it.
    engine::Array* getClanMemberVOs() const { return clanMemberVOs_.get(); }
    // Asks for a page of a clan's members; until the screen's request joins it the
    // clan and page asked for last are kept, and the requests counted.
    void getClanMembers(int clanId, int page, int /*totalCount*/) {
        ++memberRequests_;
        requestedClan_ = clanId;
        requestedPage_ = page;
    }
    unsigned getMemberRequests() const { return memberRequests_; }
    int getRequestedClan() const { return requestedClan_; }
    int getRequestedPage() const { return requestedPage_; }

private:
    KeptList clanMemberVOs_;
    int curClanId_ = 0;
    unsigned memberRequests_ = 0;
    int requestedClan_ = 0;
    int requestedPage_ = 0;
};
