/*
 * Defines the level row and the clan that nests it.
 */
#include "Models/model/ClanVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ClanConfig, CLAN_CONFIG_FIELDS)
JSON_RECORD_DEFINE(ClanVO, CLAN_VO_FIELDS)
