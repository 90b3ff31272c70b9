#pragma once
// The on-fight skills page of the skills screen: the role bar of a figure's party
// over the panel of the selected figure's fight set. For the player's own character
// (view state 1) every entry asks the server for the player's skill slots; the
// player's page then pairs the panel with the standby list on the right, a
// mercenary's with the skill detail describing its skills. A touched tile opens its
// skill in the detail: a slot of the player (status 0), a skill definition
// (status 2).
//
// In study mode (opened from the main screen's suggestion) the first skill that can
// be learned or raised now is opened by itself once the skills have come.
//
// The skill detail changes the slots in place after an action and calls
// refreshViewAndStandbyView, so both pages follow its results. GL thread only.

#include "game/controller/ScreenController.h"
#include "game/view/OnFightSkillsView.h"

namespace engine {
class Array;
class Object;
}  // namespace engine
class CEEvent;
class FigureVO;

// Sorts the ActorSkillVO records in place by ascending id; other entries keep their
// relative order after them.
void __ascendingSortActorSkillVOID(engine::Array* skills);

class OnFightSkillsController : public ScreenController<OnFightSkillsController, OnFightSkillsView> {
public:
    // The states the page shows its figure in.
    enum ccState { kStateNone = 0, kStateOwn = 1, kStateOtherPlayer = 2, kStateMercenary = 3, kStateBattle = 4 };

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // The player's skill slots as the server sent them.
    virtual engine::Array* getActorSkillVOs() const { return actorSkillVOs_.get(); }
    virtual void setActorSkillVOs(engine::Array* skills) { actorSkillVOs_.set(skills); }
    virtual int getViewState() const { return viewState_; }
    // States 1 to 3 show the role bar, 4 hides it.
    virtual void setViewState(int state);
    virtual FigureVO* getActor() const { return actor_.get(); }
    virtual void setActor(FigureVO* figure) { actor_.set(figure); }
    virtual bool getIsStudyView() const { return isStudyView_; }
    virtual void setIsStudyView(bool on) { isStudyView_ = on; }

    void onSkillcontrolItemSelected(CEEvent* event);
    void onRoleBarItemSelected(CEEvent* event);
    // Fills the role bar; asks for the player's skills, or selects the remembered head.
    void refreshView();
    // The player's fight set into the panel, the other slots into the standby list.
    void refreshViewAndStandbyView();
    void skillList();
    void getSkillListResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* fault);

private:
    void _setStudyView();

    KeptRecord<engine::Array> actorSkillVOs_;
    int viewState_ = kStateNone;
    KeptRecord<FigureVO> actor_;
    bool isStudyView_ = false;
};
