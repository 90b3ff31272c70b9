/*
 * Builds the teleport point record from the field list in its header.
 */
#include "Models/model/MapTransmissionPointVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/MercenaryBasicVO.h"

JSON_RECORD_DEFINE(MapTransmissionPointVO, MAP_TRANSMISSION_POINT_VO_FIELDS)
