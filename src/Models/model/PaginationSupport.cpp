/*
 * Defines the page's own fields; the typed reading of items is a header template.
 */
#include "Models/model/PaginationSupport.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(PaginationSupport, PAGINATION_SUPPORT_FIELDS)
