#include "Models/model/ArenaChallengeResult.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/BattleReportVO.h"

JSON_RECORD_DEFINE(ArenaActorRankingVO, ARENA_ACTOR_RANKING_VO_FIELDS)
JSON_RECORD_DEFINE(ArenaChallengeResult, ARENA_CHALLENGE_RESULT_FIELDS)

ArenaActorRankingVO* ArenaChallengeResult::matchedAdversary() const {
    engine::Array* adversaries = getAdversaries();
    const int index = getAdversaryIndex();
    if (!adversaries || index < 0 || static_cast<unsigned>(index) >= adversaries->count()) return nullptr;
    return dynamic_cast<ArenaActorRankingVO*>(adversaries->objectAtIndex(static_cast<unsigned>(index)));
}
