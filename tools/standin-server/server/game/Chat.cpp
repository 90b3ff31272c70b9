// The chat: "chatMessage" takes a ChatMessageVO ("cmvo") from its sender and relays
// it to every session listening to its channel's topic, the sender's own included
// (the client drops the echo of its own lines):
//
//   world    "chat.world.world"      channelId "world"
//   map      "chat.map.<map id>"     the map the role stands on
//   country  "chat.country.<id>"     the role's country
//   clan     "chat.clan.<id>"        the role's clan (clans.json)
//   group    "chat.group.<id>"       the role's fight group (its leader's id)
//   private  "chat.private.<id>"     another role of the game server
//
// The line goes out with a server id, the time and the session's role as its
// sender, whatever the record said. Refusals, each relaying nothing: a line
// holding a blocked word (chat.json) 8000; a world line within the pause after
// the role's last one 8051; a private line whose receiver is not in the game 8052;
// an empty line or one over 300 bytes, a channel the role does not belong to or an
// unknown one 8002.
//
// Lines said before the servers started (the seasoned role's, seasoned.json) are
// heard by each session of their role as it first listens to their channel's topic,
// the topic the role's country, clan or fight group gives at that moment.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <string>

#include "server/GameCommand.h"

namespace standin {

namespace {

constexpr int kBlockedWord = 8000;
constexpr int kWorldTooSoon = 8051;
constexpr int kReceiverAway = 8052;
constexpr size_t kMaxMessageBytes = 300;

std::string lowerCase(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

bool holdsBlockedWord(const World& world, const std::string& message) {
    const std::string lower = lowerCase(message);
    return std::any_of(world.chat.blockedWords.begin(), world.chat.blockedWords.end(),
                       [&](const std::string& word) { return lower.find(word) != std::string::npos; });
}

// A role id written in decimal; 0 for anything else.
int decimalId(const std::string& text) {
    int id = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, id);
    return parsed.ec == std::errc() && parsed.ptr == end && id > 0 ? id : 0;
}

// The fight group the role is in: its leader's id, 0 for none.
int fightGroupOf(const State& state, const Role& role) {
    if (role.fightGroupLeader) return role.fightGroupLeader;
    const std::vector<const Role*> others = state.rolesOfServer(role.server);
    const bool leads = std::any_of(others.begin(), others.end(),
                                   [&](const Role* other) { return other->fightGroupLeader == role.id; });
    return leads ? role.id : 0;
}

// The target the role may speak to on `type`: "" when it belongs to no such channel.
std::string ownTarget(const State& state, const Role& role, const std::string& type) {
    const auto decimal = [](int id) { return id ? std::to_string(id) : std::string(); };
    if (type == "world") return "world";
    if (type == "map") return role.onMap ? role.map : std::string();
    if (type == "country") return decimal(role.country);
    if (type == "clan") {
        const Clan* clan = state.clanOf(role.id);
        return decimal(clan ? clan->id : 0);
    }
    if (type == "group") return decimal(fightGroupOf(state, role));
    return std::string();
}

// The target on which the role hears lines of `type`: its own channel of that
// type, on "private" its own id.
std::string heardTarget(const State& state, const Role& role, const std::string& type) {
    return type == "private" ? std::to_string(role.id) : ownTarget(state, role, type);
}

GameReply chatMessage(GameContext& c) {
    const Json::Value record = c.in.json("cmvo", Json::objectValue);
    if (!c.in.ok()) return badFields(c);
    const Json::Value& type = record["channelType"];
    const Json::Value& target = record["channelId"];
    const Json::Value& message = record["message"];
    const Json::Value& messageType = record["messageType"];
    if (!type.isString() || !target.isString() || !message.isString() || !messageType.isInt()) {
        return GameReply::refused(status::kBadRequest, "cmvo: channelType, channelId, message or messageType missing");
    }
    const std::string text = message.asString();
    if (text.empty() || text.size() > kMaxMessageBytes) return refused("a chat line is empty or over 300 bytes");
    if (holdsBlockedWord(c.world(), text)) return GameReply::refused(kBlockedWord, "the line holds a blocked word");

    Role& role = *c.role;
    const std::string channel = type.asString();
    const std::string to = target.asString();
    Role* receiver = nullptr;
    if (channel == "private") {
        const int id = decimalId(to);
        receiver = id && id != role.id ? c.state.role(id) : nullptr;
        if (!receiver || receiver->server != role.server) return refused("no other role " + to + " to speak to");
    } else if (const std::string own = ownTarget(c.state, role, channel); own.empty() || own != to) {
        return refused("the role does not speak on " + channel + "." + to);
    }
    const Clock::time_point now = c.state.now();
    if (channel == "world" && role.spokeOnWorld &&
        now - role.lastWorldLine < std::chrono::seconds(c.world().chat.worldPauseSeconds)) {
        return GameReply::refused(kWorldTooSoon, "another world line too soon");
    }

    Json::Value line;
    line["id"] = c.state.nextId();
    line["channelType"] = channel;
    line["channelId"] = to;
    line["channelName"] = record["channelName"].isString() ? record["channelName"] : Json::Value("");
    line["message"] = text;
    line["messageType"] = messageType.asInt();
    line["senderId"] = role.id;
    line["senderName"] = role.name;
    line["createtime"] = Json::Int64(c.state.epochMillis());
    const bool heard = c.state.publish("chat." + channel + "." + to, line, {role.server, 0, 0});
    if (receiver && !heard) return GameReply::refused(kReceiverAway, "the receiver is not in the game");
    if (channel == "world") {
        role.spokeOnWorld = true;
        role.lastWorldLine = now;
    }
    return GameReply::ok();
}

}  // namespace

void hearEarlierLines(State& state, GameSession& session, const Role& role, const std::string& topic) {
    if (role.earlierLines.empty() || !session.caughtUp.insert(topic).second) return;
    for (const Json::Value& said : role.earlierLines) {
        const std::string type = said["channelType"].asString();
        const std::string target = heardTarget(state, role, type);
        if (target.empty() || topic != "chat." + type + "." + target) continue;
        Json::Value line = said;
        line["channelId"] = target;
        state.deliver(session, topic, line);
    }
}

const CommandTable kChatCommands = {
    {"chatMessage", chatMessage},
};

}  // namespace standin
