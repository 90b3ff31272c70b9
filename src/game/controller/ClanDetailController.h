#pragma once
// The clan detail, the right page of the clan screen: one clan's name, shaikh and
// description. A player without a clan sees the clan last touched in the clan list
// and may watch its members or apply to it; a member sees his own clan (built from
// his membership on entering) and may quit it and, when his role has the right,
// handle the applications. Apply and quit replies act on the clan they were sent
// for, whatever the page shows by then: a quit reply after leaving the page still
// leaves that clan's chat channel and names that clan, but puts the clan list in
// place only while this page is the one shown (not under another page or tab).
//
// GL thread only.

#include "Models/model/ClanVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/ClanDetailView.h"

namespace ce {
class CEAlertPrompt;
}
class ClanMemberVO;

// A new clan record of a membership: its clan's name, shaikh, description and id.
ClanVO* _createClanVOWithClanMemberVO(const ClanMemberVO* member);

class ClanDetailController : public ScreenController<ClanDetailController, ClanDetailView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual ClanVO* getCurClanVO() const { return curClanVO_.get(); }
    virtual void setCurClanVO(ClanVO* clan) { curClanVO_.set(clan); }

    // Shows the clan (or empties the labels without one) when the view is on screen.
    void refreshView();
    void onApplyJoinBtnTouched(engine::Object* sender);
    void onWatchMemberBtnTouched(engine::Object* sender);
    void onQuitClanBtnTouched(engine::Object* sender);
    void onPendingApplyBtnTouched(engine::Object* sender);
    void onAlertPromptTouched(ce::CEAlertPrompt* prompt, int index);

    void applyJoiningClan(int clanId);
    void quitFromClan();
    void applyJoiningClanResult(ClanVO* clan, engine::Object* reply);
    void quitFromClanResult(ClanVO* clan, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

private:
    KeptRecord<ClanVO> curClanVO_;
    KeptRequests requests_;
};
