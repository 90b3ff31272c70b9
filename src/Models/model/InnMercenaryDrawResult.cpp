/*
 * Applies the shared record definition macro to the four field tables of the header, after
 * including the mercenary types those tables name in full.
 */
#include "Models/model/InnMercenaryDrawResult.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/MercenaryVO.h"

JSON_RECORD_DEFINE(InnMercenaryDrawConfigVO, INN_MERCENARY_DRAW_CONFIG_VO_FIELDS)
JSON_RECORD_DEFINE(ActorInnMercenaryDrawRecordVO, ACTOR_INN_MERCENARY_DRAW_RECORD_VO_FIELDS)
JSON_RECORD_DEFINE(ActorInnMercenaryDrawDashboard, ACTOR_INN_MERCENARY_DRAW_DASHBOARD_FIELDS)
JSON_RECORD_DEFINE(InnMercenaryDrawResult, INN_MERCENARY_DRAW_RESULT_FIELDS)
