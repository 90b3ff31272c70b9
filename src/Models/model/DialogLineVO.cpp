/*
 * Defines the dialog records from their field tables and gives the spoken line a field-by-field
 * copy.
 */
#include "Models/model/DialogLineVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"

JSON_RECORD_DEFINE(DialogLineVO, DIALOG_LINE_VO_FIELDS)
JSON_RECORD_DEFINE(DialogDetailVO, DIALOG_DETAIL_VO_FIELDS)
JSON_RECORD_DEFINE(ReadDialogVO, READ_DIALOG_VO_FIELDS)

engine::Object* DialogDetailVO::copyWithZone(engine::Zone* zone) {
    (void)zone;
    DialogDetailVO* copy = new DialogDetailVO();
    // Numbers, texts and flags are all the table holds, so the copy shares no child record with
    // this line.
    JSON_RECORD_COPY_FIELDS(DIALOG_DETAIL_VO_FIELDS, copy);
    return copy;
}
