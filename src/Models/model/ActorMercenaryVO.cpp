#include "Models/model/ActorMercenaryVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/FigureState.h"
#include "Models/model/MercenaryVO.h"

JSON_RECORD_DEFINE(ActorMercenaryVO, ACTOR_MERCENARY_VO_FIELDS)

MonsterVO* ActorMercenaryVO::getMonster() const {
    const MercenaryVO* definition = getMercenary();
    return definition ? definition->getMonster() : nullptr;
}
