#include "Models/model/ActorVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Profession.h"
#include "Models/model/ShowMercenaryVO.h"
#include "Models/model/Title.h"

JSON_RECORD_DEFINE(ActorVO, ACTOR_VO_FIELDS)
