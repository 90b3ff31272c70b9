/*
 * Defines the auto-play settings record from its header's field list.
 */
#include "Models/model/RobotConfig.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(RobotConfig, ROBOT_CONFIG_FIELDS)
