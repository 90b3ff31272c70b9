#pragma once
// The guide's state lives in one object for the whole run: each guide test starts
// and ends with it idle (no step, nothing pointed at, nothing scheduled).

#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "session/ZQAI.h"

namespace guide_testing {

inline void resetGuide() {
    ZQAI* ai = ZQAI::getAI();
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(SCHEDULE_FN(ZQAI::updateRect), ai);
    ai->setConvertView(nullptr);
    ai->setConvertCtrl(nullptr);
    ai->StepType = -1;
    ai->setIsAIStart(false);
    ai->setIsBattleView_Open(false);
    ai->setIsWorldMap_Open(false);
    ai->setIsCityNpc(false);
    ai->setAperiodicityEvent(0);
    ai->setCurrentMask(false);
    ai->setPackId(0);
    ai->setArticleId(0);
    ai->setStudySkillCode("");
}

}  // namespace guide_testing
