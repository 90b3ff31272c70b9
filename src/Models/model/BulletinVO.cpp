/*
 * Defines the bulletin record and maps its effect name to a number.
 */
#include "Models/model/BulletinVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(BulletinVO, BULLETIN_VO_FIELDS)

int BulletinVO::flowerEffect() const {
    static const char* const kFlowers[] = {"FLOWER1", "FLOWER2", "FLOWER3"};
    for (int i = 0; i < 3; ++i) {
        // "FLOWER2" at index 1 gives 2, which keeps 0 for no match.
        if (getSfx() == kFlowers[i]) return i + 1;
    }
    return 0;
}
