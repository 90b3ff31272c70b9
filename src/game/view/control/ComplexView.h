#pragma once
// A page of the modal screen stack: at most one tab bar sliding down to rest 112
// points above the screen centre, and three side stacks of dialog views (1 left,
// 2 centre, 3 right) whose last element is the side's current view.
//
// - A view shown on a side slides in from outside the screen in 0.15 s (left and
//   right halves meet with a 4-point gap at the centre); the view beneath it is
//   hidden only when the slide ends.
// - replaceView empties the side and the centre (the centre all three) at once,
//   without animation, and shows the new view with its close button hidden;
//   pushView adds a view on top of its side with the close button shown; popView
//   slides the current view out and shows the one beneath at once.
// - dismiss slides everything out and removes the page 0.15 s later, after posting
//   DISMISS_FINISHED on its own dispatcher.
//
// A page is created by TMView::showView and owned by the host as a child. Its views
// belong to the screen cache; the page keeps them in its stacks while they show.

#include "common/ce/CEEvent.h"
#include "common/ce/CEView.h"
#include "engine/base/Geometry.h"

namespace engine {
class Array;
}
class DialogView;
class MyTabbar;

class ComplexViewEvent : public CEEvent {
public:
    explicit ComplexViewEvent(const std::string& name) : CEEvent(name, nullptr) {}

    // Both are posted without data on the page's own dispatcher.
    static constexpr const char* SHOW_ANIMATE_FINISHED = "SHOW_ANIMATE_FINISHED";
    static constexpr const char* DISMISS_ANIMATE_FINISHED = "DISMISS_FINISHED";
};

class ComplexView : public CEView {
public:
    static constexpr int kTabbarZOrder = 99;
    // Where the tab bar's bottom edge comes to rest, above the screen centre.
    static constexpr float kTabbarRise = 112;
    static constexpr float kTabbarInSeconds = 0.75f;
    static constexpr float kSlideSeconds = 0.15f;
    // Half the gap between two half pages at the centre.
    static constexpr float kHalfGap = 2;

    ~ComplexView() override;

    // Create a page on `parent` with its tab bar and first views, and start their
    // slides; none, with a log line, when the tab bar or a view is missing.
    static ComplexView* show(engine::Node* parent, MyTabbar* tabbar, DialogView* view);
    static ComplexView* show(engine::Node* parent, MyTabbar* tabbar, DialogView* left, DialogView* right);

    // The figure selected in the role bar of the page's screens; kept across tab
    // changes within the page.
    virtual int getRoleBarIndex() const { return roleBarIndex_; }
    virtual void setRoleBarIndex(int index) { roleBarIndex_ = index; }

    MyTabbar* getTabbar() const { return tabbar_; }

    // Nothing, with a log line, for no view.
    void replaceView(DialogView* view, int side);
    void replaceViews(DialogView* left, DialogView* right);
    // Ignored for no view or a view that already has a parent.
    void pushView(DialogView* view, int side);
    // Nothing for an empty side or a side other than 1, 2, 3.
    void popView(int side, bool animated);
    // Sides 1 and 3 only: pops until one view is left.
    void popToRootView(int side, bool animated);

    DialogView* currentLeftView() const;
    DialogView* currentRightView() const;
    DialogView* currentCenterView() const;
    // The views of a side, oldest first; none for another side.
    engine::Array* stackOf(int side) const;

    void dismiss();

private:
    ComplexView();
    bool init() override;

    void _showTabbar(MyTabbar* tabbar);
    void _removeTabbar();
    void _showView(DialogView* view, int side);
    void _removeView(DialogView* view, bool showBeneath, bool animated);
    void _showViewAnimateFinished(engine::Node* node);
    void showAnimateFinished(float dt);
    void dismissAnimateFinished(float dt);

    static ComplexView* open(engine::Node* parent, MyTabbar* tabbar);

    int roleBarIndex_ = 0;
    MyTabbar* tabbar_ = nullptr;  // a child, not retained
    engine::Array* leftStack_;    // retained
    engine::Array* rightStack_;   // retained
    engine::Array* centerStack_;  // retained
};
