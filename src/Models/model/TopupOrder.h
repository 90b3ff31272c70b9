/*
 * Names the keys of a payment order once, in a field-list macro, and declares the record class
 * from that list.
 */
#pragma once
// A payment order of the master server.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// Each entry gives the value kind, the member name and the JSON key. The order id and the three
// times are Int64, while `amount` and `gameMoney` are plain Int.
#define TOPUP_ORDER_FIELDS(F)                      \
    F(Int64, Id, "id")                             \
    F(Int, Type, "type")                           \
    F(Int, UserId, "userId")                       \
    F(Int, GameId, "gameId")                       \
    F(Int, ServerId, "serverId")                   \
    F(Int, PlayerId, "playerId")                   \
    F(Int, Amount, "amount")                       \
    F(Text, Currency, "currency")                  \
    F(Int, GameMoney, "gameMoney")                 \
    F(Int64, OrderTime, "orderTime")               \
    F(Int64, TransactionTime, "transactionTime")   \
    F(Int64, LastNotifyTime, "lastNotifyTime")     \
    F(Int, OrderStatus, "orderStatus")             \
    F(Int, NotifyStatus, "notifyStatus")           \
    F(Int, NotifyRetryTimes, "notifyRetryTimes")   \
    F(Text, PaymentGateway, "paymentGateway")      \
    F(Text, PaymentMethod, "paymentMethod")        \
    F(Text, TransactionId, "transactionId")        \
    F(Int, TransactionStatus, "transactionStatus") \
    F(Text, Data, "data")

class TopupOrder : public JsonObject {
    // This list is also the one given to JSON_RECORD_DEFINE, so a new key is added in the macro
    // alone.
    JSON_RECORD(TopupOrder, JsonObject, TOPUP_ORDER_FIELDS)
};
