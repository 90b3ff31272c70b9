#pragma once
// The reply envelopes of the three servers and the statuses they answer with.
//
// The game server answers every command with {"name", "status", "type",
// "resultData"}; the master and user servers with {"ok", "error": {"errorCode",
// "errorMessage"}, "message"}. A body that is no form, or is too large, gets an
// HTTP status instead (400, 413): there is no command to answer.

#include <json/value.h>

#include <string>

namespace standin {

namespace status {

constexpr int kOk = 0;
// The session token (or the master session, or the login) is unknown or has
// expired: the client returns the player to role selection.
constexpr int kSessionEnded = 8001;
// The world does not allow it: a map, role, NPC or task that is not there, a cell
// that cannot be walked on, a task not offered.
constexpr int kRefused = 8002;
// The treasure dig: no free dig left and none paid for; nothing to dig on this
// map; the treasure map is used up (the chest was found); too little gold for a
// paid dig.
constexpr int kNoFreeDig = 8028;
constexpr int kNothingToDig = 8057;
constexpr int kTreasureMapUsed = 8020;
constexpr int kDigGoldShort = 8043;
// Buying with gold (an instance entry, a skipped playback): too little gold.
constexpr int kGoldShort = 8043;
// A check code the role used already, and one the world does not know.
constexpr int kCheckCodeUsed = 8028;
constexpr int kCheckCodeUnknown = 9003;
// Purchases: the receiving pack lacks the cells; too little gold (or token and
// gold, kGoldShort); too little of another currency; a mall offer has too few pieces left.
constexpr int kPackFull = 8016;
constexpr int kCurrencyShort = 8060;
constexpr int kSoldOut = 8020;
// A market sale: the role has as many offers as it may; the item may not be traded.
constexpr int kOfferLimit = 9002;
constexpr int kNotTradeable = 8022;
// Another player's card: no player of that id.
constexpr int kNoSuchPlayer = 8032;
// A mandatory task may not be abandoned.
constexpr int kTaskMandatory = 8051;
// A field is missing, or not of its kind. Statuses of 9000 and above also stop
// the client's long poll, as a malformed poll should.
constexpr int kBadRequest = 9400;
constexpr int kUnknownCommand = 9404;

// Clans: an application the role has made already; a clan at its member limit (or
// an applicant who joined another clan meanwhile); a clan name taken; a clan name
// or description the server does not take (empty, too long).
constexpr int kClanAppliedAlready = 8018;
constexpr int kClanFull = 8020;
constexpr int kClanNameTaken = 8093;
constexpr int kClanTextRefused = 1406;

}  // namespace status

// Error codes of the user server's refusals, as the account panel reads them.
namespace account_error {
constexpr int kWrongPassword = 8001;
constexpr int kNoAccount = 8002;
constexpr int kEmailTaken = 8003;
}  // namespace account_error

// Error codes of the master server's role creation, as the creation page reads them.
namespace role_error {
constexpr int kNameRefused = 1008;
constexpr int kNameTaken = 1062;
constexpr int kProfessionUnknown = 1012;
}  // namespace role_error

// Error codes of the store payments' confirmation ("/91recall.jsp").
namespace payment_error {
// The store has settled the order already (also: confirmed before).
constexpr int kStoreOrderUsed = 8071;
}  // namespace payment_error

// A game-server reply. `resultData` stays out of a refusal.
struct GameReply {
    int status = status::kOk;
    Json::Value result;  // null: no "resultData"
    std::string detail;  // why it was refused, for the log

    static GameReply ok(Json::Value result = Json::Value()) { return {status::kOk, std::move(result), {}}; }
    static GameReply refused(int code, std::string why) { return {code, Json::Value(), std::move(why)}; }
};

Json::Value gameEnvelope(const std::string& command, const GameReply& reply);

// A master- or user-server reply.
Json::Value serviceOk(const Json::Value& message = Json::Value());
Json::Value serviceError(int code, const std::string& message);

}  // namespace standin
