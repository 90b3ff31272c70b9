// The master server: the account session after a login ("initData", also to
// switch roles), the server list, creating and deleting roles, the version check,
// the top-up options, payment orders and the 91 store's payment confirmation. The account is always the one of the
// login token or master session the request carries.

#include <cerrno>
#include <cstdlib>

#include "server/Answers.h"
#include "server/Protocol.h"
#include "server/Records.h"

namespace standin {

namespace {

// A status of 2 or more closes a server to its roles.
constexpr int kServerClosed = 2;

// Callers come here once in.ok() has turned false; the reader's own fault text becomes the message
// of the error.
Json::Value bad(const FieldReader& in) {
    return serviceError(status::kBadRequest, in.fault());
}

// One answer for an unknown login token, an unknown master session and a switch that names another
// account's session, so the client can't tell these cases apart.
Json::Value sessionEnded() {
    return serviceError(status::kSessionEnded, "the session is unknown or has ended");
}

Json::Value wrongGame() {
    return serviceError(status::kRefused, "g: not this game's id");
}

// One width unit per ASCII character, two per other character; no control
// characters or blanks.
bool nameWidth(const std::string& name, int& width) {
    // Reset first, so the result depends on the name alone. After a false return it holds a
    // partial sum, which is why createPlayer looks at it only when the call returned true.
    width = 0;
    for (unsigned char c : name) {
        // Bytes below 0x21 are the control characters and the blank; 0x7f is the delete character.
        if (c < 0x21 || c == 0x7f) return false;
        if (c < 0x80) {
            width += 1;
        } else if (c >= 0xc0) {
            // Only the lead byte of a UTF-8 sequence counts. The bytes 0x80 to 0xbf that follow it
            // add nothing, so two letters and one three-byte character make 1 + 1 + 2 = 4.
            width += 2;
        }
    }
    return true;
}

// Shared by a login and a role switch. records::gameUser copies account.masterSession into the
// reply, so a login has to open its session before this runs.
Json::Value accountData(State& state, LiveAccount& account, const std::string& gameUrl) {
    const World& world = state.world();
    Json::Value data;
    data["gameId"] = world.gameId();
    data["lastPlayerId"] = account.lastPlayed;
    data["gameUser"] = records::gameUser(world, account);
    Json::Value& players = data["players"];
    // Set to an array explicitly: an account without roles then sends an empty list instead of
    // null.
    players = Json::Value(Json::arrayValue);
    for (int id : account.roles) {
        if (const Role* role = state.role(id)) players.append(records::player(world, *role, gameUrl));
    }
    data["data"]["action"] = 0;
    return data;
}

// Answers both a login and a role switch. All fields are read first and judged together by
// in.ok(), then the game id, then the login token; state changes only after these checks.
Json::Value initData(State& state, FieldReader& in, const std::string& gameUrl) {
    const std::string loginToken = in.text("stoken");
    const int game = in.integer("g");
    // Read without keeping the value: a fault the reader notes here still shows in the in.ok()
    // check below.
    in.integer("src");
    in.text("version");
    // The presence of "action" alone makes the request a switch, so a plain login is never asked
    // for msid or toPlayer.
    const bool switching = in.has("action");
    std::string msid;
    int toPlayer = 0;
    if (switching) {
        // Returned at once, ahead of in.ok(), so a wrong action is reported even when an earlier
        // field was at fault too.
        if (in.text("action") != "switch") return serviceError(status::kBadRequest, "action: not \"switch\"");
        msid = in.text("msid");
        toPlayer = in.integer("toPlayer");
    }
    if (!in.ok()) return bad(in);
    if (game != state.world().gameId()) return wrongGame();
    LiveAccount* account = state.accountOfLogin(loginToken);
    if (!account) return sessionEnded();
    if (!switching) {
        state.openMasterSession(*account);
        return serviceOk(accountData(state, *account, gameUrl));
    }
    // A switch keeps the session it names; it must be the login's own.
    if (state.accountOfMasterSession(msid) != account) return sessionEnded();
    const Role* role = state.role(toPlayer);
    // An unknown role and another account's role get the same refusal.
    if (!role || role->account != account->account.id) {
        return serviceError(status::kRefused, "toPlayer: no role of this account");
    }
    // Set only after every check has passed, so a refused switch leaves the last played role as it
    // was.
    account->lastPlayed = role->id;
    return serviceOk(accountData(state, *account, gameUrl));
}

// A live master session is required, but its account is not used: the list is the same for
// everyone. Closed servers are listed as well, with their status, and it is createPlayer that
// turns them away.
Json::Value serverList(State& state, FieldReader& in, const std::string& gameUrl) {
    const std::string msid = in.text("msid");
    const int game = in.integer("g");
    in.text("language");
    if (!in.ok()) return bad(in);
    if (game != state.world().gameId()) return wrongGame();
    if (!state.accountOfMasterSession(msid)) return sessionEnded();
    const World& world = state.world();
    Json::Value list;
    list["source"] = world.source;
    list["game"] = world.game;
    Json::Value& servers = list["servers"];
    servers = Json::Value(Json::arrayValue);
    for (const GameServer& server : world.servers) servers.append(records::server(world, server, gameUrl));
    return serviceOk(list);
}

// Runs its checks from the general to the particular: fields, game, session, server, profession,
// portrait, name. addRole comes last, so a refusal at any step leaves no half-made role behind.
Json::Value createPlayer(State& state, FieldReader& in, const std::string& gameUrl) {
    const std::string msid = in.text("msid");
    const std::string name = in.text("name");
    const int sex = in.integer("sex");
    const int serverId = in.integer("server");
    const std::string image = in.text("image");
    in.text("avatar");
    in.text("language");
    const int game = in.integer("g");
    in.integer("src");
    const int profession = in.integer("profession");
    if (!in.ok()) return bad(in);
    if (game != state.world().gameId()) return wrongGame();
    LiveAccount* account = state.accountOfMasterSession(msid);
    if (!account) return sessionEnded();
    const GameServer* server = state.world().server(serverId);
    // The null test must come first. With the limit of 2, a server of status 0 or 1 takes new
    // roles and one of status 2 does not.
    if (!server || server->status >= kServerClosed) return serviceError(status::kRefused, "server: not open");
    if (!state.world().profession(profession)) {
        return serviceError(role_error::kProfessionUnknown, "profession: not one of this world");
    }
    // The image limit counts bytes, not characters.
    if (sex < 1 || sex > 6 || image.empty() || image.size() > 16) {
        return serviceError(status::kBadRequest, "sex, image: no portrait of the game");
    }
    int width = 0;
    // Six characters of two units each make 12 and pass, a seventh makes 14 and is refused; "ab"
    // is refused with 2.
    if (!nameWidth(name, width) || width < 3 || width > 12) {
        return serviceError(role_error::kNameRefused, "name: 3 to 12 width units, no blanks");
    }
    // Asked with the server id, after the width test, so only a well-formed name is looked up.
    if (state.nameTaken(serverId, name)) return serviceError(role_error::kNameTaken, "name: taken on this server");
    const Role& role = state.addRole(*account, serverId, name, profession, sex, image);
    return serviceOk(records::player(state.world(), role, gameUrl));
}

// deleteRole gets the account along with the role id; its false becomes the refusal, and nothing
// else is looked up here.
Json::Value deletePlayer(State& state, FieldReader& in) {
    const int player = in.integer("player");
    const std::string msid = in.text("msid");
    const int game = in.integer("g");
    if (!in.ok()) return bad(in);
    if (game != state.world().gameId()) return wrongGame();
    LiveAccount* account = state.accountOfMasterSession(msid);
    if (!account) return sessionEnded();
    if (!state.deleteRole(*account, player)) return serviceError(status::kRefused, "player: no role of this account");
    return serviceOk();
}

// Needs no session. The channel is read but does not select the answer: every channel gets the
// world's one version record.
Json::Value version(State& state, FieldReader& in) {
    in.text("channel");
    if (!in.ok()) return bad(in);
    return serviceOk(state.world().version);
}

// Needs no session and does not compare the game id; the fields are only read, and the options are
// the same for every request.
Json::Value topupOptions(State& state, FieldReader& in) {
    in.integer("game");
    in.text("gateway");
    in.text("mac");
    in.integer("uid");
    if (!in.ok()) return bad(in);
    return serviceOk(state.world().topupOptions);
}

// The options are grouped in several lists, which are searched in turn; the first entry with the
// id wins. The pointer leads into the world's own data, so it holds only while topupOptions stays
// unchanged. Null means no such option.
const Json::Value* topupOption(const World& world, int id) {
    for (const Json::Value& list : world.topupOptions["options"]) {
        if (!list.isArray()) continue;
        for (const Json::Value& option : list) {
            // The type tests come before asInt, which throws on a value that does not convert,
            // such as a text.
            if (option.isObject() && option["id"].isInt() && option["id"].asInt() == id) return &option;
        }
    }
    return nullptr;
}

// Builds an order for the reply from the chosen top-up option. No gold moves here; for the 91
// store that happens in recall91.
Json::Value addOrder(State& state, FieldReader& in) {
    const int game = in.integer("gameId");
    const int user = in.integer("userId");
    const int option = in.integer("serviceId");
    const int player = in.integer("playerId");
    const int serverId = in.integer("serverId");
    const std::string msid = in.text("msid");
    in.text("channel");
    in.text("mac");
    if (!in.ok()) return bad(in);
    if (game != state.world().gameId()) return wrongGame();
    LiveAccount* account = state.accountOfMasterSession(msid);
    if (!account) return sessionEnded();
    // The order is the session's account's: another user id is not taken on trust.
    if (user != account->account.id) return serviceError(status::kRefused, "userId: not the session's account");
    const Role* role = state.role(player);
    // The server has to match as well: a role of the account on another server is refused.
    if (!role || role->account != account->account.id || role->server != serverId) {
        return serviceError(status::kRefused, "playerId: no role of this account on that server");
    }
    const Json::Value* chosen = topupOption(state.world(), option);
    if (!chosen) return serviceError(status::kRefused, "serviceId: no top-up option");
    Json::Value order;
    order["id"] = Json::Int64(state.nextId());
    order["type"] = 1;
    order["userId"] = account->account.id;
    order["gameId"] = game;
    order["serverId"] = serverId;
    order["playerId"] = player;
    // Amount, currency and gold come from the world's option. The request picks an option by id
    // and cannot state a price.
    order["amount"] = (*chosen)["amount"];
    order["currency"] = (*chosen)["currency"];
    order["gameMoney"] = (*chosen)["money"];
    order["orderTime"] = Json::Int64(state.epochMillis());
    order["orderStatus"] = 0;
    order["paymentGateway"] = (*chosen)["paymentGateway"];
    order["paymentMethod"] = (*chosen)["paymentMethod"];
    // A web payment opens the method's page for the order; a store pays in its own
    // screen and gets no page.
    const auto page = state.world().orderPages.find((*chosen)["paymentMethod"].asString());
    if (page != state.world().orderPages.end()) {
        // The order id is appended to the page's address as a query, so order 57 ends in
        // "?order=57".
        order["data"] = page->second + "?order=" + std::to_string(order["id"].asInt64());
    }
    return serviceOk(order);
}

// The 91 store's payment confirmed, by the order id the store gave: a confirmed
// order credits its gold to its role once.
Json::Value recall91(State& state, FieldReader& in) {
    // Taken as text because it is parsed below into 64 bits.
    const std::string orderText = in.text("orderId");
    const std::string uin = in.text("uin");
    in.integer("sourceId");
    if (!in.ok()) return bad(in);
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an older ERANGE would otherwise
    // refuse a good number.
    errno = 0;
    const long long orderId = std::strtoll(orderText.c_str(), &end, 10);
    // Empty text needs its own test, since the parse then stops at the terminator just as after a
    // full number. "12a" fails on the rest left over, "0" and "-5" on the last test.
    if (orderText.empty() || *end != '\0' || errno == ERANGE || orderId <= 0) {
        return serviceError(status::kBadRequest, "orderId: not a whole number above 0");
    }
    const StoreOrder* order = state.world().storeOrder(orderId);
    // An unknown order and one of another store user get the same refusal.
    if (!order || order->uin != uin) return serviceError(status::kRefused, "orderId: no payment of this store user");
    if (order->outcome == "refused") return serviceError(status::kRefused, "the store refused the payment");
    // confirmStoreOrder is called only for an order not yet marked "used", and its false ends the
    // request before any gold is credited. Moving the credit above this line would pay an order
    // again on each repeat.
    if (order->outcome == "used" || !state.confirmStoreOrder(orderId)) {
        return serviceError(payment_error::kStoreOrderUsed, "the payment is settled already");
    }
    if (Role* role = state.role(order->role)) role->gold += order->gold;
    return serviceOk();
}

Json::Value unknown(const std::string& cmd) {
    return serviceError(status::kUnknownCommand, "unknown command \"" + cmd + "\"");
}

}  // namespace

// Chooses the handler by path first, then by "cmd"; one FieldReader serves the whole request, so a
// handler continues with the reader that has already read "cmd".
Json::Value answerMaster(State& state, const std::string& path, const FormFields& fields, const std::string& gameUrl) {
    FieldReader in(fields);
    // These two paths are settled before "cmd" is read, because their handlers do not use it and a
    // missing one would be answered as a bad request.
    if (path == "/addorder.jsp") return addOrder(state, in);
    if (path == "/91recall.jsp") return recall91(state, in);
    const std::string cmd = in.text("cmd");
    if (!in.ok()) return bad(in);
    // This path and the payment path accept one command each. Any other path falls through and is
    // decided by the command alone.
    if (path == "/public/version") return cmd == "check" ? version(state, in) : unknown(cmd);
    if (path == "/payment/payment") return cmd == "topupOptionsEx" ? topupOptions(state, in) : unknown(cmd);
    if (cmd == "initData") return initData(state, in, gameUrl);
    if (cmd == "serverList") return serverList(state, in, gameUrl);
    if (cmd == "createPlayer") return createPlayer(state, in, gameUrl);
    if (cmd == "deletePlayer") return deletePlayer(state, in);
    return unknown(cmd);
}

}  // namespace standin
