#pragma once
// The full-screen host of the modal screen stack: one layer for the whole game
// that dims the map, swallows every touch that no page control takes (priority
// -200), and offers a return button in the lower right corner (-203). It keeps a
// stack of pages (ComplexView); every operation on "the top page" does nothing
// while no page is open.
//
// - The first showView puts the host on the running scene at z 8 and hides the
//   main screen's display for reason 1 (and the guide's mask); the page beneath a
//   new one is hidden.
// - The return button closes the top page with its slide; when the last page has
//   slid out the host leaves the scene and the display comes back. Removing the
//   host acts only while it is on a scene, so two quick returns show the display
//   once and leave it shown.
// - dismiss() takes every page away at once, without animation.
//
// The host is one heap object, made on first use and given up when the engine
// shuts down (its pages go with it).

#include "common/Singleton.h"
#include "common/ce/CEView.h"

namespace engine {
class Array;
}
namespace ce {
class CEButton;
}
class ComplexView;
class DialogView;
class MyTabbar;

class TMView : public CEView, public Singleton<TMView> {
public:
    using Singleton<TMView>::getInstance;

    static constexpr int kHostZOrder = 8;
    static constexpr int kTouchPriority = -200;
    static constexpr int kReturnButtonPriority = -203;
    static constexpr int kBackdropTag = 1;
    // The main screen's hide reason that the stack uses.
    static constexpr unsigned kHideReason = 1;

    virtual ce::CEButton* getReturnButton() const { return returnButton_; }

    // Open a page with a tab bar and one centre view, or a left and a right view.
    // Nothing but a log line when the tab bar or a view is missing.
    void showView(MyTabbar* tabbar, DialogView* view);
    void showView(MyTabbar* tabbar, DialogView* left, DialogView* right);

    void replaceView(DialogView* view, int side);
    void replaceViews(DialogView* left, DialogView* right);
    void pushView(DialogView* view, int side);
    void popView(int side, bool animated);
    void popToRootView(int side, bool animated);

    ComplexView* topComplexView() const;
    // Whether `view` is the current view of a side of the top page: a reply may
    // change that page for its screen only then, not a page opened over it or a
    // tab that took its place.
    bool showsOnTop(const DialogView* view) const;
    // The open pages, oldest first.
    engine::Array* getStack() const { return stack_; }
    // Hides the top page and appends `page`.
    void pushComplexView(ComplexView* page);
    // Slides the top page out; the host goes when it was the last one.
    void popComplexView();
    void popComplexViewFinished(CEEvent* event);
    // Every page at once, then the host.
    void dismiss();
    // Shows the display again (reason 1) and takes the host off the scene; nothing
    // while the host is on no scene.
    void removeMySelf();
    void onReturnButtonTouched(engine::Object* sender);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

private:
    friend class Singleton<TMView>;
    TMView();
    ~TMView() override;

    // Hides the guide's mask and the display, and puts the host on the scene: the
    // start of every showing. False without a running scene.
    bool prepareShowing();

    ce::CEButton* returnButton_ = nullptr;  // a child
    engine::Array* stack_;                  // retained
};
