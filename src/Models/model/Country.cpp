/*
 * Defines Country and its outgoing JSON from one field list.
 */
#include "Models/model/Country.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(Country, COUNTRY_FIELDS)
JSON_RECORD_DEFINE_PROXY(Country, COUNTRY_FIELDS)
