#pragma once
// The store-SDK bridge: what the app stores' SDKs report through the Java side
// (initialisation finished, a cancelled login, a finished payment) is handed to the
// game loop 0.1 s later through the director's scheduler. GL thread only: the
// natives hand their calls over to it first.
//
// Reference-counted, so that the scheduler can hold it; made on first use and alive
// for the whole process.

#include "engine/base/Object.h"

class TPSDK : public engine::Object {
public:
    static TPSDK* getInstance();

    // The store SDK has initialised: the first scene starts (again) 0.1 s later.
    void initTPSDKFinished();
    // The player cancelled a store login. No store login is offered yet, so there
    // is no login panel to take off and nothing to tell.
    void loginCancel();
    // A store payment has finished. The success message needs the widget
    // library's screen messages, which are not part of the library yet.
    void paymentResultHandler();

    // Scheduled by initTPSDKFinished: runs once, then unschedules itself.
    void _initTPSDKFinished(float dt);

private:
    TPSDK() = default;
    // Schedules one of the member functions above to run once, 0.1 s from now.
    void runOnceSoon(engine::ScheduleFn fn);
};
