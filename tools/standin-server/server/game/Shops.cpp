// The NPCs' shops and the mall: the goods of an NPC's shop by item type, the
// mall's offers by item type, and the four purchases. A purchase charges the role
// in the good's currency (token before gold for currency 3) and puts the pieces
// into the role's pack of the good's pack type: equipment one piece a cell,
// properties onto the stack of their article (a new stack takes a cell). It
// answers that pack as it is now (ActorPackVO).
//
// Refusals, each changing nothing: a quantity outside 1 to 99 or a good that is
// not there 8002, a pack without the cells 8016, too little gold or token 8043,
// too little of another currency 8060, a mall offer without the pieces left 8020.

#include <cstdint>
#include <limits>
#include <string>

#include "server/Battle.h"
#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kMaxQuantity = 99;
constexpr int kEquipment = 1;
constexpr int kProperty = 2;

// ---- the lists

// The NPC's goods of one kind and item type, as one page of ShopItemVO.
GameReply shopGoods(Context& c, int articleType) {
    const int npcId = c.in.integer("npcId");
    const int itemType = c.in.integer("itemType");
    if (articleType == kEquipment) c.in.integer("subType");
    c.in.integer("pageNum");
    c.in.integer("totalCount");
    if (!c.in.ok()) return badFields(c);
    if (!c.world().npc(npcId)) return refused("npcId: no such NPC");
    const NpcShop* shop = c.world().npcShop(npcId);
    if (!shop) return refused("npcId: the NPC keeps no shop");
    Json::Value items(Json::arrayValue);
    for (const ShopGood& good : shop->goods) {
        if (good.articleType != articleType || good.itemType != itemType) continue;
        Json::Value item;
        item["id"] = good.id;
        item["articleId"] = good.articleId;
        item["articleType"] = good.articleType;
        item["itemType"] = good.itemType;
        item["subType"] = 0;
        item["listPrice"] = good.listPrice;
        item["buybackPrice"] = good.listPrice / 2;
        items.append(item);
    }
    return GameReply::ok(records::page(items));
}

GameReply equipmentShop(Context& c) { return shopGoods(c, kEquipment); }
GameReply propertyShop(Context& c) { return shopGoods(c, kProperty); }

int soldOf(Context& c, const MallGood& good) { return good.soldAmount + c.state.mallSold(good.id); }

GameReply itemsInMall(Context& c) {
    const int itemType = c.in.integer("itemType");
    if (!c.in.ok()) return badFields(c);
    Json::Value items(Json::arrayValue);
    for (const MallGood& good : c.world().mall) {
        if (good.itemType != itemType) continue;
        Json::Value item;
        item["id"] = good.id;
        item["articleId"] = good.articleId;
        item["itemType"] = good.itemType;
        item["currency"] = good.currency;
        item["listPrice"] = good.listPrice;
        item["onsalePrice"] = good.onsalePrice;
        item["remainTime"] = Json::Int64(good.remainTime);
        item["soldAmount"] = soldOf(c, good);
        item["stockAmount"] = good.stockAmount;
        item["stockType"] = good.stockType;
        items.append(item);
    }
    return GameReply::ok(items);
}

// ---- buying

struct Purchase {
    int articleId = 0;
    int articleType = 0;
    int packType = 0;
    int currency = 0;
    int64_t price = 0;
};

bool holdsStack(const Json::Value& pack, int articleId) {
    const Json::Value& properties = pack["properties"];
    for (const std::string& id : properties.getMemberNames()) {
        if (properties[id]["articleId"].asInt() == articleId) return true;
    }
    return false;
}

// The balance a currency code is paid from; none for currency 3, which pays from
// token and gold together.
int64_t* balanceOf(Role& role, int currency) {
    switch (currency) {
    case 1: return &role.money;
    case 2: return &role.gold;
    case 4: return &role.honor;
    case 5: return &role.brew;
    case 6: return &role.nectar;
    default: return nullptr;
    }
}

int64_t heldOf(Role& role, int currency) {
    if (currency == 3) return role.token + role.gold;
    const int64_t* balance = balanceOf(role, currency);
    return balance ? *balance : 0;
}

void charge(Role& role, int currency, int64_t cost) {
    if (currency != 3) {
        *balanceOf(role, currency) -= cost;
        return;
    }
    const int64_t fromToken = cost < role.token ? cost : role.token;
    role.token -= fromToken;
    role.gold -= cost - fromToken;
}

GameReply buy(Context& c, const Purchase& p, int quantity) {
    Role& role = *c.role;
    Json::Value* pack = packOfType(role, p.packType);
    if (!pack) return refused("the role carries no pack of type " + std::to_string(p.packType));
    const int cells = p.articleType == kEquipment ? quantity : (holdsStack(*pack, p.articleId) ? 0 : 1);
    if (freeCells(*pack) < cells) return GameReply::refused(status::kPackFull, "the pack has too few free cells");
    const int64_t cost = p.price * quantity;
    if (heldOf(role, p.currency) < cost) {
        const bool gold = p.currency == 2 || p.currency == 3;
        return GameReply::refused(gold ? status::kGoldShort : status::kCurrencyShort, "too little to pay");
    }

    charge(role, p.currency, cost);
    if (p.articleType == kEquipment) {
        Json::Value& equipments = (*pack)["equipments"];
        for (int i = 0; i < quantity; ++i) {
            const int id = c.state.nextId();
            Json::Value piece;
            piece["id"] = id;
            piece["actorId"] = role.id;
            piece["actorPackId"] = (*pack)["id"];
            piece["articleId"] = p.articleId;
            equipments[std::to_string(id)] = piece;
        }
    } else {
        addToPack(c.state, role, *pack, p.articleId, quantity);
    }
    return GameReply::ok(*pack);
}

bool readPurchase(Context& c, int& itemId, int& quantity) {
    itemId = c.in.integer("itemId");
    quantity = c.in.integer("quantity");
    return c.in.ok();
}

GameReply buyFromShop(Context& c, int articleType) {
    int itemId = 0, quantity = 0;
    if (!readPurchase(c, itemId, quantity)) return badFields(c);
    if (quantity < 1 || quantity > kMaxQuantity) return refused("quantity: must be 1 to 99");
    const ShopGood* good = c.world().shopGood(itemId, articleType);
    if (!good) return refused("itemId: no such good of the NPCs' shops");
    return buy(c, {good->articleId, articleType, good->packType, 1, good->listPrice}, quantity);
}

GameReply buyFromMall(Context& c, int articleType) {
    int itemId = 0, quantity = 0;
    if (!readPurchase(c, itemId, quantity)) return badFields(c);
    if (quantity < 1 || quantity > kMaxQuantity) return refused("quantity: must be 1 to 99");
    const MallGood* good = c.world().mallGood(itemId);
    if (!good || good->articleType != articleType) return refused("itemId: no such offer of the mall");
    if (good->stockAmount - soldOf(c, *good) < quantity) {
        return GameReply::refused(status::kSoldOut, "the offer has too few pieces left");
    }
    GameReply reply = buy(c, {good->articleId, articleType, good->packType, good->currency, good->onsalePrice}, quantity);
    if (reply.status == status::kOk) c.state.mallSold(good->id) += quantity;
    return reply;
}

GameReply purchaseEquipmentFromShop(Context& c) { return buyFromShop(c, kEquipment); }
GameReply purchasePropertyFromShop(Context& c) { return buyFromShop(c, kProperty); }
GameReply purchaseEquipmentFromMall(Context& c) { return buyFromMall(c, kEquipment); }
GameReply purchasePropertyFromMall(Context& c) { return buyFromMall(c, kProperty); }

}  // namespace

const CommandTable kShopsCommands = {
    {"equipmentShop", equipmentShop},
    {"propertyShop", propertyShop},
    {"itemsInMall", itemsInMall},
    {"purchaseEquipmentFromShop", purchaseEquipmentFromShop},
    {"purchasePropertyFromShop", purchasePropertyFromShop},
    {"purchaseEquipmentFromMall", purchaseEquipmentFromMall},
    {"purchasePropertyFromMall", purchasePropertyFromMall},
};

}  // namespace standin
