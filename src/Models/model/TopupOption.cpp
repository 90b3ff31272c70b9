#include "Models/model/TopupOption.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AcquisitionVO.h"

JSON_RECORD_DEFINE(TopupOption, TOPUP_OPTION_FIELDS)
JSON_RECORD_DEFINE(TopupOptionBoard, TOPUP_OPTION_BOARD_FIELDS)
JSON_RECORD_DEFINE(TopupOptionPromotionVO, TOPUP_OPTION_PROMOTION_VO_FIELDS)

engine::Object* TopupOption::copyWithZone(engine::Zone* zone) {
    (void)zone;
    TopupOption* copy = new TopupOption();
    JSON_RECORD_COPY_FIELDS(TOPUP_OPTION_FIELDS, copy);
    // The payment screen attaches a promotion to each copy of its own.
    copy->setPromotion(nullptr);
    return copy;
}
