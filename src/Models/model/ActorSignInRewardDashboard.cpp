#include "Models/model/ActorSignInRewardDashboard.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorAcquisitionVO.h"

JSON_RECORD_DEFINE(ActorSignInRewardDashboard, ACTOR_SIGN_IN_REWARD_DASHBOARD_FIELDS)
