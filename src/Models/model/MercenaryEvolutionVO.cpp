/*
 * Builds the evolution recipe, request and result records from their field lists. The request
 * alone also gets its JSON proxy generated, from the same list that reads it, so both directions
 * use the same keys.
 */
#include "Models/model/MercenaryEvolutionVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/VictimVO.h"

JSON_RECORD_DEFINE(MercenaryEvolutionConfig, MERCENARY_EVOLUTION_CONFIG_FIELDS)
JSON_RECORD_DEFINE(MercenaryEvolutionVO, MERCENARY_EVOLUTION_VO_FIELDS)
JSON_RECORD_DEFINE_PROXY(MercenaryEvolutionVO, MERCENARY_EVOLUTION_VO_FIELDS)
JSON_RECORD_DEFINE(EvolveMercenaryResult, EVOLVE_MERCENARY_RESULT_FIELDS)
JSON_RECORD_DEFINE(MercenaryEvolutionResultVO, MERCENARY_EVOLUTION_RESULT_VO_FIELDS)
