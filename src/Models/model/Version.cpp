/*
 * Applies the record definition macro to the version answer's field list.
 */
#include "Models/model/Version.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(Version, VERSION_FIELDS)
