#include "Models/model/BattleReportVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorAcquisitionVO.h"
#include "Models/BattleLookups.h"
#include "Models/model/FigureVO.h"
#include "Models/model/FightResultVO.h"

JSON_RECORD_DEFINE_MEMBERS(BattleReportVO, BATTLE_REPORT_VO_FIELDS)

void BattleReportVO::initWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return;
    // A report names the same skills, buffs and items again and again.
    BattleLookups::Scope lookups;
    RecordBase::initWithJsonValue(value);
    JSON_RECORD_READ_FIELDS(BATTLE_REPORT_VO_FIELDS)
}
