/*
 * Switches four pages inside one view. The pages are built once in init and held for the
 * controller's lifetime, while at most one is attached to the view, found again by a shared child
 * tag. Entering and tab touches both go through changeShowState. The figure has to be set before
 * each entry, since leaving clears it.
 */
#include "game/controller/RoleExtInfoController.h"

#include "Models/model/LeadingActorVO.h"
#include "engine/base/Array.h"

RoleExtInfoController::~RoleExtInfoController() {
    // Detaches this object from the strip, which would otherwise keep pointing at a destroyed
    // delegate.
    RoleExtInfoView* view = getView();
    if (view && view->getTabBar()) view->getTabBar()->setDelegate(nullptr);
}

bool RoleExtInfoController::init() {
    if (!ScreenController::init()) return false;
    RoleExtInfoView* view = getView();
    if (!view || !view->getTabBar()) return false;
    view->getTabBar()->setDelegate(this);
    setBasiceInfoView(inner::BasicInfoView::create());
    setStateInfoView(inner::StateInfoView::create());
    setFortuneInfoView(inner::FortuneInfoView::create());
    setTitleInfoView(inner::TitleInfoView::create());
    // A page that could not be made fails init, because changeShowState uses the pages without
    // checking them.
    engine::Node* pages[] = {getBasiceInfoView(), getStateInfoView(), getFortuneInfoView(), getTitleInfoView()};
    for (engine::Node* page : pages) {
        if (!page) return false;
        page->setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    return true;
}

void RoleExtInfoController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    RoleExtInfoView* view = getView();
    if (!view) return;
    ce::CETabBar* tabs = view->getTabBar();
    tabs->setBtnTag(kBasicPage, false);
    changeShowState(kBasicPage);
    // Another player's card shows the basic tab alone.
    const bool own = dynamic_cast<LeadingActorVO*>(getActor()) != nullptr;
    for (engine::Node* item : engine::each<engine::Node>(tabs->getItems())) {
        if (item->getTag() != kBasicPage) item->setVisible(own);
    }
}

void RoleExtInfoController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    setActor(nullptr);
}

void RoleExtInfoController::didClickButton(int tag, ce::CETabBar*) { changeShowState(tag); }

void RoleExtInfoController::changeShowState(int page) {
    currentPage_ = nullptr;
    switch (page) {
    case kBasicPage:
        getBasiceInfoView()->refreshByFigure(getActor());
        currentPage_ = getBasiceInfoView();
        break;
    case kStatePage:
        currentPage_ = getStateInfoView();
        break;
    case kFortunePage:
        currentPage_ = getFortuneInfoView();
        break;
    case kTitlePage:
        currentPage_ = getTitleInfoView();
        break;
    default:
        break;
    }
    RoleExtInfoView* view = getView();
    if (!view) return;
    if (currentPage_) currentPage_->setTag(kPageTag);
    // Removing the old page does not destroy it, since its KeptRecord still holds it for the next
    // switch.
    if (engine::Node* shown = view->getChildByTag(kPageTag)) view->removeChild(shown, true);
    if (!currentPage_) return;
    const engine::Size size = view->getContentSize();
    // Sits a little left of and below the centre: a view of 400 by 300 puts the page at (186,
    // 144).
    currentPage_->setPosition(engine::Point(size.width * 0.5f - 14, size.height * 0.5f - 6));
    // The qualified call picks DialogView's addChild whatever RoleExtInfoView declares itself.
    view->DialogView::addChild(currentPage_);
}

void RoleExtInfoController::timerHandler() {
    RoleExtInfoView* view = getView();
    // The current page stays set after the view has left, so the parent check is what stops the
    // tick then.
    if (!view || !view->getParent() || currentPage_ != getStateInfoView()) return;
    getStateInfoView()->refreshView();
}
