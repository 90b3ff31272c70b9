#pragma once
// The extended character info: the half page beside the character screen that shows
// a figure's standing, active states, currencies and titles on four pages switched
// by the view's tab strip. The player's own character (a LeadingActorVO) has all
// four; another player's card (an ActorInfoVO) the basic page alone. Entering always
// starts on the basic page; the other pages redraw themselves when they enter, so
// choosing their tab refreshes them. The game timer's one-second tick redraws the
// state page's times while it shows.

#include "ces/CEButton/CETabBar.h"
#include "game/controller/ScreenController.h"
#include "game/view/RoleExtInfoView.h"

class RoleExtInfoController : public ScreenController<RoleExtInfoController, RoleExtInfoView>,
                              public ce::CETabBarDelegate {
public:
    // The pages by tab tag.
    enum Page { kBasicPage = 0, kStatePage = 1, kFortunePage = 2, kTitlePage = 3 };
    // The tag of the page shown among the view's children.
    static constexpr int kPageTag = 9;

    using ScreenController::ScreenController;
    ~RoleExtInfoController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual FigureVO* getActor() const { return actor_.get(); }
    // Retained; nothing redraws until the view enters or a tab is chosen.
    virtual void setActor(FigureVO* figure) { actor_.set(figure); }
    virtual inner::BasicInfoView* getBasiceInfoView() const { return basicPage_.get(); }
    virtual void setBasiceInfoView(inner::BasicInfoView* page) { basicPage_.set(page); }
    virtual inner::StateInfoView* getStateInfoView() const { return statePage_.get(); }
    virtual void setStateInfoView(inner::StateInfoView* page) { statePage_.set(page); }
    virtual inner::FortuneInfoView* getFortuneInfoView() const { return fortunePage_.get(); }
    virtual void setFortuneInfoView(inner::FortuneInfoView* page) { fortunePage_.set(page); }
    virtual inner::TitleInfoView* getTitleInfoView() const { return titlePage_.get(); }
    virtual void setTitleInfoView(inner::TitleInfoView* page) { titlePage_.set(page); }
    void didClickButton(int tag, ce::CETabBar* bar) override;

    // Shows the page of a tab tag; another number shows none.
    void changeShowState(int page);
    // The one-second tick: redraws the state page's times while it shows.
    void timerHandler();

    // The page shown, none before the first and after another number.
    engine::Node* getCurrentPage() const { return currentPage_; }

private:
    KeptRecord<FigureVO> actor_;
    KeptRecord<inner::BasicInfoView> basicPage_;
    KeptRecord<inner::StateInfoView> statePage_;
    KeptRecord<inner::FortuneInfoView> fortunePage_;
    KeptRecord<inner::TitleInfoView> titlePage_;
    engine::Node* currentPage_ = nullptr;  // not retained
};
