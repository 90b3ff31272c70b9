/*
 * Defines the server notice record from the field list in its header.
 */
#include "Models/model/ServerStatus.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ServerStatus, SERVER_STATUS_FIELDS)
