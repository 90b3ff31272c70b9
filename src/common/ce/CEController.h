#pragma once
// The logic half of a screen. A controller is made with its view, retains it for
// its whole life, becomes the view's controller and hears through CE events when
// the view enters and leaves the running scene.
//
// Whoever drops a controller while its view may live on calls unload() first; the
// destructor also takes the controller off its view, so that the view never calls
// or points to a controller that is gone.

#include "common/ce/CEEvent.h"
#include "engine/base/Create.h"
#include "engine/base/Object.h"

class CEView;

class CEController : public engine::Object {
public:
    explicit CEController(CEView* view);
    ~CEController() override;

    virtual CEView* getView() const { return view_; }
    // Wiring after construction.
    virtual bool init() { return true; }
    virtual void onViewEnter(CEEvent* event) {}
    virtual void onViewExit(CEEvent* event) {}
    // Removes the controller's enter and exit registrations from its view.
    virtual void unload();

private:
    void detachFromView();
    // Drops this controller from every overlay and service that calls it unretained.
    void forgetEverywhere();

    CEView* view_;  // retained
};

// Declares `static Class* create(ViewClass* view)`: constructs with the view, runs
// init(), deletes the controller and gives none when init() fails, else gives it
// autoreleased.
#define CE_CONTROLLER_CREATE_FUNC(Class, ViewClass)                    \
    static Class* create(ViewClass* view) {                            \
        Class* controller = new Class(view);                           \
        return ::engine::autoreleased(controller, controller->init()); \
    }
