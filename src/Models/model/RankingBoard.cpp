/*
 * Defines the ranking line and the two boards; the included classes are the ones their pages hold.
 */
#include "Models/model/RankingBoard.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorBean.h"
#include "Models/model/PaginationSupport.h"

JSON_RECORD_DEFINE(ArenaCreditRanking, ARENA_CREDIT_RANKING_FIELDS)
JSON_RECORD_DEFINE(ArenaRankingBoard, ARENA_RANKING_BOARD_FIELDS)
JSON_RECORD_DEFINE(ActorRankingBoard, ACTOR_RANKING_BOARD_FIELDS)
