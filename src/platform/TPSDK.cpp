#include "platform/TPSDK.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "platform/ApplicationShell.h"

namespace {
constexpr float kHandOverDelay = 0.1f;
}

TPSDK* TPSDK::getInstance() {
    // Never freed: the scheduler retains and releases it.
    static TPSDK* instance = new TPSDK();
    return instance;
}

void TPSDK::runOnceSoon(engine::ScheduleFn fn) {
    engine::Director::getInstance()->getScheduler()->scheduleSelector(fn, this, kHandOverDelay, false);
}

void TPSDK::initTPSDKFinished() {
    runOnceSoon(SCHEDULE_FN(TPSDK::_initTPSDKFinished));
}

void TPSDK::loginCancel() {}

void TPSDK::paymentResultHandler() {}

void TPSDK::_initTPSDKFinished(float dt) {
    engine::log("_initTPSDKFinished:%d", 0);
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(SCHEDULE_FN(TPSDK::_initTPSDKFinished), this);
    ApplicationShell::runFirstScene();
}
