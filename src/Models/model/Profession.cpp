/*
 * Defines the profession record from the field list in its header.
 */
#include "Models/model/Profession.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(Profession, PROFESSION_FIELDS)
