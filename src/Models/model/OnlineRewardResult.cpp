/*
 * Defines the reward result, whose nested reward needs ActorAcquisitionVO included here.
 */
#include "Models/model/OnlineRewardResult.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorAcquisitionVO.h"

JSON_RECORD_DEFINE(OnlineRewardResult, ONLINE_REWARD_RESULT_FIELDS)
