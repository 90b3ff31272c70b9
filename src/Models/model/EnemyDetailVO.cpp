/*
 * Defines the detailed and short enemy records from their tables.
 */
#include "Models/model/EnemyDetailVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(EnemyDetailVO, ENEMY_DETAIL_VO_FIELDS)
JSON_RECORD_DEFINE(EnemyVO, ENEMY_VO_FIELDS)
