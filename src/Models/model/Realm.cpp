/*
 * Defines the realm record from the field list in its header.
 */
#include "Models/model/Realm.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(Realm, REALM_FIELDS)
