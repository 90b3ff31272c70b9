// The online events of the notice board (onlineevents.json), in the file's order;
// each picture's address lies on the resource server's "/res/pictures/" path,
// which serves the pictures of the events marked served and answers 404 for the
// others.

#include "server/GameCommand.h"

namespace standin {

namespace {

GameReply aperiodicityEvents(GameContext& c) {
    Json::Value events(Json::arrayValue);
    for (const OnlineEvent& event : c.world().onlineEvents) {
        Json::Value record = event.record;
        record["image"] = c.gameUrl + "/res/pictures/" + event.picture;
        events.append(record);
    }
    return GameReply::ok(events);
}

}  // namespace

const CommandTable kOnlineEventsCommands = {
    {"aperiodicityEvents", aperiodicityEvents},
};

}  // namespace standin
