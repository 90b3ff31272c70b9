// The game server's side of top-up: the promotions that currently run, with the
// time each has left, and the role's gold balance.

#include <chrono>

#include "server/GameCommand.h"

namespace standin {

namespace {

// The world's promotions still running, their remaining time counted from the
// servers' start.
GameReply topupOptionPromotion(GameContext& c) {
    const int64_t ran =
        std::chrono::duration_cast<std::chrono::milliseconds>(c.state.now() - c.state.started()).count();
    Json::Value running(Json::arrayValue);
    for (const Json::Value& promotion : c.world().topupPromotions) {
        const int64_t left = promotion["remainTime"].asInt64() - ran;
        if (left <= 0) continue;
        Json::Value shown = promotion;
        shown["remainTime"] = Json::Int64(left);
        running.append(shown);
    }
    return GameReply::ok(running);
}

// The balance as the client reads it: the number as text.
GameReply syncGold(GameContext& c) {
    return GameReply::ok(std::to_string(c.role->gold));
}

}  // namespace

const CommandTable kPaymentCommands = {
    {"topupOptionPromotion", topupOptionPromotion},
    {"syncGold", syncGold},
};

}  // namespace standin
