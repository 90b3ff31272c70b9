// The player market: every player's offers, paged and searched by item name; the
// role's own offers; buying an offer; putting an item of the role's packs on sale;
// withdrawing an own offer. Offers are TradeItemVO records kept in the state,
// seeded from market.json at the first call (every role also has the world's own
// offers on sale from its first call on).
//
// Buying takes the price from the role (money or gold by the offer's currency;
// other currencies are taken from their balance too) and puts the item into the
// role's pack of the article's pack type. A sale freezes the item in its pack; a withdrawal
// unfreezes it (an offer from the start puts its item into the pack of its pack type).
//
// Refusals, each changing nothing: no such offer, the role's own offer, a price
// below 1, or an item the role does not hold 8002; the receiving pack full 8016;
// too little gold 8043, of another currency 8060; the role at its offer limit 9002;
// an item frozen or not tradable 8022.

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

#include <json/reader.h>

#include "server/Battle.h"
#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kEquipment = 1;
constexpr int kReceivingPack = 1;
constexpr int kMoney = 1;
constexpr int kGold = 2;

Json::Value offerRecord(const Context& c, const MarketOffer& seed, int sellerId, const std::string& sellerName,
                        const Json::Value& item) {
    const Json::Value* article = c.world().article(seed.articleId);
    Json::Value offer;
    offer["id"] = seed.id;
    offer["type"] = seed.articleType;
    offer["subType"] = 0;
    offer["searchType"] = 0;
    offer["level"] = seed.level;
    offer["grade"] = 0;
    offer["price"] = seed.price;
    offer["currency"] = seed.currency;
    offer["sellerId"] = sellerId;
    offer["sellerName"] = sellerName;
    offer["createTime"] = Json::Int64(c.state.epochMillis());
    offer["name"] = article ? (*article)["name"] : Json::Value("");
    offer["description"] = "";
    offer["actorArticle"] = item;
    return offer;
}

Json::Value offeredItem(Context& c, const MarketOffer& seed, int sellerId) {
    Json::Value item;
    item["id"] = c.state.nextId();
    item["actorId"] = sellerId;
    item["actorPackId"] = 0;
    item["articleId"] = seed.articleId;
    item["frozen"] = true;
    if (seed.articleType != kEquipment) item["count"] = 1;
    return item;
}

// The offers as they stand, with the role's offers from the start joined.
std::map<int, Json::Value>& offers(Context& c) {
    std::map<int, Json::Value>& all = c.state.marketOffers();
    if (!c.state.marketSeeded()) {
        c.state.marketSeeded() = true;
        for (const MarketOffer& seed : c.world().marketOffers) {
            all[seed.id] = offerRecord(c, seed, seed.sellerId, seed.sellerName, offeredItem(c, seed, seed.sellerId));
        }
    }
    Role& role = *c.role;
    if (c.state.marketRoles().insert(role.id).second) {
        for (const MarketOffer& own : c.world().ownMarketOffers) {
            MarketOffer seed = own;
            seed.id = c.state.nextId();
            all[seed.id] = offerRecord(c, seed, role.id, role.name, offeredItem(c, seed, role.id));
        }
    }
    return all;
}

Json::Value pageOf(const Context& c, const Json::Value& items, int pageNum) {
    return records::pageOf(items, pageNum, c.world().marketPageSize);
}

std::string lower(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

GameReply tradeItems(Context& c) {
    const int pageNum = c.in.integer("pageNum");
    c.in.integer("totalCount");
    const Json::Value cond = c.in.json("cond", Json::objectValue);
    if (!c.in.ok()) return badFields(c);
    const std::string name = lower(cond.get("name", "").asString());
    Json::Value items(Json::arrayValue);
    for (const auto& [id, offer] : offers(c)) {
        if (name.empty() || lower(offer["name"].asString()).find(name) != std::string::npos) items.append(offer);
    }
    return GameReply::ok(pageOf(c, items, pageNum));
}

GameReply myTradeItems(Context& c) {
    const int pageNum = c.in.integer("pageNum");
    c.in.integer("totalCount");
    if (!c.in.ok()) return badFields(c);
    Json::Value items(Json::arrayValue);
    for (const auto& [id, offer] : offers(c)) {
        if (offer["sellerId"].asInt() == c.role->id) items.append(offer);
    }
    return GameReply::ok(pageOf(c, items, pageNum));
}

int64_t* balanceOf(Role& role, int currency) {
    switch (currency) {
    case 1: return &role.money;
    case 2: return &role.gold;
    case 3: return &role.token;
    case 4: return &role.honor;
    case 5: return &role.brew;
    case 6: return &role.nectar;
    default: return nullptr;
    }
}

// The pack type that holds an offer's article.
int packTypeOf(const Context& c, const Json::Value& offer) {
    const Json::Value* article = c.world().article(offer["actorArticle"]["articleId"].asInt());
    return article ? (*article)["pack_type"].asInt() : kReceivingPack;
}

GameReply buyTradeItem(Context& c) {
    const int itemId = c.in.integer("itemId");
    if (!c.in.ok()) return badFields(c);
    std::map<int, Json::Value>& all = offers(c);
    auto found = all.find(itemId);
    if (found == all.end()) return refused("itemId: no such offer");
    Json::Value& offer = found->second;
    Role& role = *c.role;
    if (offer["sellerId"].asInt() == role.id) return refused("itemId: the role's own offer");
    Json::Value* pack = packOfType(role, packTypeOf(c, offer));
    if (!pack || freeCells(*pack) < 1) return GameReply::refused(status::kPackFull, "the pack has no free cell");
    const int currency = offer["currency"].asInt();
    int64_t* balance = balanceOf(role, currency);
    const int64_t price = offer["price"].asInt64();
    if (!balance || *balance < price) {
        return GameReply::refused(currency == kGold ? status::kGoldShort : status::kCurrencyShort, "too little to pay");
    }
    *balance -= price;
    Json::Value item = offer["actorArticle"];
    const int articleId = item["articleId"].asInt();
    if (offer["type"].asInt() == kEquipment) {
        const int id = c.state.nextId();
        item["id"] = id;
        item["actorId"] = role.id;
        item["actorPackId"] = (*pack)["id"];
        item["frozen"] = false;
        (*pack)["equipments"][std::to_string(id)] = item;
    } else {
        addToPack(c.state, role, *pack, articleId, item.get("count", 1).asInt());
    }
    all.erase(found);
    return GameReply::ok(records::leadingActor(c.world(), role));
}

// The owned item of that id in one of the role's packs, with its pack's id.
Json::Value* heldItem(Role& role, const char* kind, int id, Json::Value& packId) {
    for (const std::string& key : role.packs.getMemberNames()) {
        Json::Value& pack = role.packs[key];
        Json::Value& items = pack[kind];
        if (items.isObject() && items.isMember(std::to_string(id))) {
            packId = pack["id"];
            return &items[std::to_string(id)];
        }
    }
    return nullptr;
}

bool readPrice(const std::string& text, int64_t& price) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, price);
    return error == std::errc() && at == end;
}

GameReply sell(Context& c, const char* idField, const char* kind, int articleType) {
    const int itemId = c.in.integer(idField);
    const int currency = c.in.integer("currency");
    const std::string priceText = c.in.text("price");
    if (!c.in.ok()) return badFields(c);
    int64_t price = 0;
    if (!readPrice(priceText, price) || price < 1 || price > INT32_MAX) return refused("price: must be 1 to 2^31 - 1");
    if (!balanceOf(*c.role, currency)) return refused("currency: no such currency");
    Role& role = *c.role;
    Json::Value packId;
    Json::Value* item = heldItem(role, kind, itemId, packId);
    if (!item) return refused(std::string(idField) + ": the role holds no such item");
    const Json::Value* article = c.world().article((*item)["articleId"].asInt());
    if ((*item)["frozen"].asBool() || !article || !(*article)["tradable"].asBool()) {
        return GameReply::refused(status::kNotTradeable, "the item may not be traded");
    }
    int held = 0;
    for (const auto& [id, offer] : offers(c)) held += offer["sellerId"].asInt() == role.id ? 1 : 0;
    if (held >= c.world().marketOfferLimit) return GameReply::refused(status::kOfferLimit, "the role has its most offers");

    (*item)["frozen"] = true;
    MarketOffer seed;
    seed.id = c.state.nextId();
    seed.articleId = (*item)["articleId"].asInt();
    seed.articleType = articleType;
    seed.level = (*item).get("level", 0).asInt();
    seed.price = static_cast<int>(price);
    seed.currency = currency;
    Json::Value offer = offerRecord(c, seed, role.id, role.name, *item);
    offers(c)[seed.id] = offer;
    return GameReply::ok(offer);
}

GameReply sellEquipment(Context& c) { return sell(c, "aeid", "equipments", kEquipment); }
GameReply sellProperty(Context& c) { return sell(c, "apid", "properties", 2); }

GameReply withdrawTradeItem(Context& c) {
    const int itemId = c.in.integer("itemId");
    if (!c.in.ok()) return badFields(c);
    std::map<int, Json::Value>& all = offers(c);
    auto found = all.find(itemId);
    Role& role = *c.role;
    if (found == all.end() || found->second["sellerId"].asInt() != role.id) {
        return refused("itemId: no offer of the role");
    }
    const Json::Value& offer = found->second;
    const bool equipment = offer["type"].asInt() == kEquipment;
    const int ownedId = offer["actorArticle"]["id"].asInt();
    Json::Value packId;
    if (Json::Value* item = heldItem(role, equipment ? "equipments" : "properties", ownedId, packId)) {
        (*item)["frozen"] = false;
    } else if (Json::Value* pack = packOfType(role, packTypeOf(c, offer))) {
        Json::Value item = offer["actorArticle"];
        item["frozen"] = false;
        item["actorPackId"] = (*pack)["id"];
        (*pack)[equipment ? "equipments" : "properties"][std::to_string(ownedId)] = item;
    }
    all.erase(found);
    return GameReply::ok(Json::Value(true));
}

}  // namespace

const CommandTable kMarketCommands = {
    {"tradeItems", tradeItems},
    {"myTradeItems", myTradeItems},
    {"buyTradeItem", buyTradeItem},
    {"sellEquipment", sellEquipment},
    {"sellProperty", sellProperty},
    {"withdrawTradeItem", withdrawTradeItem},
};

}  // namespace standin
