#include "Models/model/ActorInfoVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/Realm.h"
#include "Models/model/Skill.h"

JSON_RECORD_DEFINE(ActorInfoVO, ACTOR_INFO_VO_FIELDS)
