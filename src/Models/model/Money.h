#pragma once
// An amount of one currency (1 money, 2 gold, 3 token, 4 honour, 5 brew, 6 nectar),
// kept in 64 bits, and the price record that pairs a currency with a price.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define MONEY_FIELDS(F)                  \
    F(Int, Currency, "currency")         \
    F(Int64, Amount, "amount")

class Money : public JsonObject {
    JSON_RECORD(Money, JsonObject, MONEY_FIELDS)
};

#define PRICE_FIELDS(F)                  \
    F(Int, Currency, "currency")         \
    F(Int, Price, "price")

// No reply builds it.
class Price : public JsonObject {
    JSON_RECORD_NO_CREATE(Price, JsonObject, PRICE_FIELDS)
};
