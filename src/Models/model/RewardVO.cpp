/*
 * Defines the reward and progress records from their header's field lists.
 */
#include "Models/model/RewardVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AcquisitionVO.h"

JSON_RECORD_DEFINE(RewardVO, REWARD_VO_FIELDS)
JSON_RECORD_DEFINE(ActorRewardVO, ACTOR_REWARD_VO_FIELDS)
