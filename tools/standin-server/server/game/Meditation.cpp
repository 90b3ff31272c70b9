// The meditation grounds: the seats of the sender's level bracket, taking a free
// seat, fighting the occupant of another for it, and leaving the seat with the
// experience gained.
//
// A place (level bracket) of meditation.json serves the roles whose level is at
// least its "actorLevel", up to the next place's; it has "amount" seats, numbered
// from 0, and gives "expStep" experience for every whole 10 seconds seated. A seat
// is a role's record (Role::meditation) of status 1; a record of status 0 is a
// seat taken from the role, kept with what it gained until the role checks out.
// Every change to a seat is pushed to the bracket's topic, except to the role that
// made it.

#include <algorithm>
#include <string>

#include "server/Battle.h"
#include "server/GameCommand.h"

namespace standin {

namespace {

constexpr int kSeated = 1;
constexpr int kEnded = 0;
constexpr int64_t kStepMillis = 10000;
// The refusals the client tells apart: no place for the role's level, and a seat
// that cannot be had (none free, or the fought-for seat no longer held).
constexpr int kNoPlace = 8023;
constexpr int kNoSeat = 8037;
// The battle type of a seat fight: one against another player.
constexpr int kSeatBattle = 2;

// The place of a role of `level`: the one with the highest "actorLevel" not above
// it; none below every place.
const Json::Value* placeFor(const World& world, int level) {
    const Json::Value* best = nullptr;
    for (const Json::Value& place : world.meditation["places"]) {
        const int lowest = place["actorLevel"].asInt();
        if (lowest <= level && (!best || lowest >= (*best)["actorLevel"].asInt())) best = &place;
    }
    return best;
}

const Json::Value* placeById(const World& world, const Json::Value& id) {
    for (const Json::Value& place : world.meditation["places"]) {
        if (place["id"] == id) return &place;
    }
    return nullptr;
}

bool seatedIn(const Role& role, int place) {
    return role.meditation.isObject() && role.meditation["status"].asInt() == kSeated &&
           role.meditation["placeId"].asInt() == place;
}

// The record as it stands now: a seated one has been gaining since it started.
Json::Value liveRecord(const State& state, const Json::Value& kept) {
    Json::Value record = kept;
    if (kept["status"].asInt() != kSeated) return record;
    const int64_t span = std::max<int64_t>(0, state.epochMillis() - kept["startTime"].asInt64());
    record["spanTime"] = Json::Int64(span);
    record["exp"] = Json::Int64(span / kStepMillis * kept["expStep"].asInt64());
    return record;
}

// A new seat record of `role` at `position` of `place`, started at `start`.
Json::Value seatRecord(State& state, const Role& role, const Json::Value& place, int position, int64_t start) {
    Json::Value record;
    record["id"] = Json::Int64(state.nextId());
    record["actorId"] = role.id;
    record["actorName"] = role.name;
    record["actorImage"] = role.image;
    record["actorLevel"] = role.level;
    const Profession* profession = state.world().profession(role.profession);
    record["actorProfession"] = profession ? profession->name : std::string();
    record["placeId"] = place["id"];
    record["startTime"] = Json::Int64(start);
    record["endTime"] = Json::Int64(0);
    record["status"] = kSeated;
    record["grabberId"] = 0;
    record["position"] = position;
    record["spanTime"] = Json::Int64(0);
    record["expStep"] = place["expStep"];
    record["exp"] = 0;
    return record;
}

// The roles seated in `place` on `server`, by seat.
std::vector<Role*> seatedRoles(State& state, int server, int place) {
    std::vector<Role*> seated;
    for (const Role* r : state.rolesOfServer(server)) {
        if (seatedIn(*r, place)) seated.push_back(state.role(r->id));
    }
    std::sort(seated.begin(), seated.end(), [](const Role* a, const Role* b) {
        return a->meditation["position"].asInt() < b->meditation["position"].asInt();
    });
    return seated;
}

std::string topicOf(const Json::Value& place) { return kMeditationTopic + std::to_string(place["actorLevel"].asInt()); }

void publishSeat(State& state, const Role& sender, const Json::Value& place, const Json::Value& record) {
    state.publish(topicOf(place), record, {sender.server, sender.id, 0});
}

// The sender's place, or the refusal for a role below every place.
const Json::Value* senderPlace(GameContext& c, GameReply& refusal) {
    const Json::Value* place = placeFor(c.world(), c.role->level);
    if (!place) refusal = GameReply::refused(kNoPlace, "no meditation place for the role's level");
    return place;
}

GameReply meditationPlace(GameContext& c) {
    GameReply refusal = GameReply::ok();
    const Json::Value* place = senderPlace(c, refusal);
    if (!place) return refusal;
    Json::Value seats(Json::arrayValue);
    for (const Role* r : seatedRoles(c.state, c.role->server, (*place)["id"].asInt())) {
        seats.append(liveRecord(c.state, r->meditation));
    }
    return GameReply::ok(seats);
}

GameReply startMeditation(GameContext& c) {
    GameReply refusal = GameReply::ok();
    const Json::Value* place = senderPlace(c, refusal);
    if (!place) return refusal;
    Role& role = *c.role;
    if (role.meditation.isObject()) return refused("the role holds a meditation record already");
    std::vector<bool> taken((*place)["amount"].asUInt(), false);
    for (const Role* r : seatedRoles(c.state, role.server, (*place)["id"].asInt())) {
        const int position = r->meditation["position"].asInt();
        if (position >= 0 && position < static_cast<int>(taken.size())) taken[position] = true;
    }
    const auto free = std::find(taken.begin(), taken.end(), false);
    if (free == taken.end()) return GameReply::refused(kNoSeat, "every seat is taken");
    const int position = static_cast<int>(free - taken.begin());
    role.meditation = seatRecord(c.state, role, *place, position, c.state.epochMillis());
    publishSeat(c.state, role, *place, role.meditation);
    return GameReply::ok(role.meditation);
}

GameReply grabberMeditationPosition(GameContext& c) {
    const int targetId = c.in.integer("targetId");
    if (!c.in.ok()) return badFields(c);
    GameReply refusal = GameReply::ok();
    const Json::Value* place = senderPlace(c, refusal);
    if (!place) return refusal;
    Role& role = *c.role;
    if (role.meditation.isObject()) return refused("the role holds a meditation record already");
    if (role.openFight != 0) return refused("the role is in a fight already");
    Role* target = c.state.role(targetId);
    if (!target || target->id == role.id || target->server != role.server ||
        !seatedIn(*target, (*place)["id"].asInt())) {
        return GameReply::refused(kNoSeat, "targetId: holds no seat of the sender's place");
    }
    Json::Value result;
    result["fightReport"] = fightRole(c.state, role, *target, kSeatBattle);
    if (!result["fightReport"]["victory"].asBool()) return GameReply::ok(result);

    const int64_t now = c.state.epochMillis();
    Json::Value ended = liveRecord(c.state, target->meditation);
    ended["status"] = kEnded;
    ended["endTime"] = Json::Int64(now);
    ended["grabberId"] = role.id;
    ended["grabberName"] = role.name;
    ended["grabberLevel"] = role.level;
    const Profession* profession = c.world().profession(role.profession);
    ended["grabberProfession"] = profession ? profession->name : std::string();
    target->meditation = ended;
    role.meditation = seatRecord(c.state, role, *place, ended["position"].asInt(), now);
    publishSeat(c.state, role, *place, role.meditation);
    result["record"] = role.meditation;
    return GameReply::ok(result);
}

GameReply checkoutMeditation(GameContext& c) {
    Role& role = *c.role;
    if (!role.meditation.isObject()) return refused("the role holds no meditation record");
    const Json::Value record = liveRecord(c.state, role.meditation);
    if (record["status"].asInt() == kSeated) {
        // The seat is free again for the bracket.
        Json::Value freed = record;
        freed["status"] = kEnded;
        freed["endTime"] = Json::Int64(c.state.epochMillis());
        if (const Json::Value* place = placeById(c.world(), record["placeId"]))
            publishSeat(c.state, role, *place, freed);
    }
    const int64_t gained = record["exp"].asInt64();
    role.exp += gained;
    role.meditation = Json::Value();
    return GameReply::ok(Json::Int64(gained));
}

}  // namespace

void seedMeditation(State& state) {
    const World& world = state.world();
    const int64_t now = state.epochMillis();
    for (const Json::Value& seat : world.meditation["seats"]) {
        Role* role = state.role(seat["role"].asInt());
        const Json::Value* place = placeById(world, seat["place"]);
        if (!role || !place) continue;
        role->meditation =
            seatRecord(state, *role, *place, seat["position"].asInt(), now - seat["seatedFor"].asInt64());
    }
}

std::string meditationTopic(const World& world, const Role& role) {
    const Json::Value* place = placeFor(world, role.level);
    return place ? topicOf(*place) : std::string(kMeditationTopic) + "0";
}

void addMeditationFields(State& state, const Role& role, Json::Value& bean) {
    Json::Value& places = bean["meditationPlaces"];
    places = Json::Value(Json::objectValue);
    for (const Json::Value& place : state.world().meditation["places"]) {
        Json::Value& row = places[std::to_string(place["id"].asInt())];
        row["actorLevel"] = place["actorLevel"];
        row["amount"] = place["amount"];
    }
    if (role.meditation.isObject()) bean["actor"]["meditation"] = liveRecord(state, role.meditation);
}

const CommandTable kMeditationCommands = {
    {"meditationPlace", meditationPlace},
    {"startMeditation", startMeditation},
    {"grabberMeditationPosition", grabberMeditationPosition},
    {"checkoutMeditation", checkoutMeditation},
};

}  // namespace standin
