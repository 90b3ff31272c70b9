#include "Models/model/TopupOption.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AcquisitionVO.h"

JSON_RECORD_DEFINE(TopupOption, TOPUP_OPTION_FIELDS)
JSON_RECORD_DEFINE(TopupOptionBoard, TOPUP_OPTION_BOARD_FIELDS)
JSON_RECORD_DEFINE(TopupOptionPromotionVO, TOPUP_OPTION_PROMOTION_VO_FIELDS)

engine::Object* TopupOption::copyWithZone(engine::Zone* zone) {
    (void)zone;
    TopupOption* copy = new TopupOption();
    copy->setId(getId());
    copy->setGameId(getGameId());
    copy->setGameCode(getGameCode());
    copy->setPaymentGateway(getPaymentGateway());
    copy->setPaymentMethod(getPaymentMethod());
    copy->setCurrency(getCurrency());
    copy->setAmount(getAmount());
    copy->setMoney(getMoney());
    copy->setMoneyToken(getMoneyToken());
    copy->setPromotion(nullptr);
    return copy;
}
