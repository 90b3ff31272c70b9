/*
 * Defines the role and the membership that holds it.
 */
#include "Models/model/ClanMemberVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ClanRole, CLAN_ROLE_FIELDS)
JSON_RECORD_DEFINE(ClanMemberVO, CLAN_MEMBER_VO_FIELDS)
