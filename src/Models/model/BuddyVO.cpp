/*
 * Defines the list entry from the field list in its header.
 */
#include "Models/model/BuddyVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(BuddyVO, BUDDY_VO_FIELDS)
