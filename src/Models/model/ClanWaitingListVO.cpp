/*
 * Defines the application record; the includes supply its nested clan and actors.
 */
#include "Models/model/ClanWaitingListVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorBean.h"
#include "Models/model/ClanVO.h"

JSON_RECORD_DEFINE(ClanWaitingListVO, CLAN_WAITING_LIST_VO_FIELDS)
