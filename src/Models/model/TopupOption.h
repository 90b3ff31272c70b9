#pragma once
// One top-up option of a payment gateway. `currency` is the payment currency as
// the master server names it; `promotion` is set by the payment screen on a copy.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define TOPUP_OPTION_FIELDS(F)                \
    F(Int, Id, "id")                          \
    F(Int, GameId, "gameId")                  \
    F(Text, GameCode, "gameCode")             \
    F(Text, PaymentGateway, "paymentGateway") \
    F(Text, PaymentMethod, "paymentMethod")   \
    F(Text, Currency, "currency")             \
    F(Int64, Amount, "amount")                  \
    F(Int64, Money, "money")                    \
    F(Int64, MoneyToken, "moneyToken")          \
    F(RecordNotRead<TopupOptionPromotionVO>, Promotion, "promotion")

class TopupOption : public JsonObject {
    JSON_RECORD(TopupOption, JsonObject, TOPUP_OPTION_FIELDS)

    // Always a new option with the same fields and no promotion; the zone is not
    // used. Not autoreleased.
    engine::Object* copyWithZone(engine::Zone* zone) override;
};

// `options`: the lists of options by payment gateway code.
#define TOPUP_OPTION_BOARD_FIELDS(F) \
    F(Int, Status, "status")         \
    F(Text, Note, "note")            \
    F(RecordListMap<TopupOption>, Options, "options")

class TopupOptionBoard : public JsonObject {
    JSON_RECORD(TopupOptionBoard, JsonObject, TOPUP_OPTION_BOARD_FIELDS)
};

// A promotion attached to a top-up option; `remainTime` in milliseconds.
#define TOPUP_OPTION_PROMOTION_VO_FIELDS(F)     \
    F(Int, Id, "id")                            \
    F(Int, OptionId, "optionId")                \
    F(Text, Title, "title")                     \
    F(Records<AcquisitionVO>, Awards, "awards") \
    F(Int64, RemainTime, "remainTime")

class TopupOptionPromotionVO : public JsonObject {
    JSON_RECORD(TopupOptionPromotionVO, JsonObject, TOPUP_OPTION_PROMOTION_VO_FIELDS)
};
