// The world's seasoned role: a player far along, who holds something for every
// page of the game to show. seasoned.json names the role and its kit: a piece in
// every slot of its own (enhanced and refined ones among them, talismans in the
// four talisman slots), the items of its packs by pack type (the materials that
// upgrading, enhancing, refining, the forge and a high-grade evolution ask for),
// its party of mercenaries (one of them following it), its tasks under way and
// handed in, the fight group it leads, its titles, its cultivation, and the chat
// lines others said to it a little before its player comes (on the world, its
// country, clan and fight group, and one to it alone; server/game/Chat.cpp hands
// them to its sessions). What other world files give it (its realm, country and
// purse, its clan, VIP record, stock of mercenaries, apprentices and followers,
// arena standing, ...) they hold themselves.

#include <cstdint>
#include <string>
#include <vector>

#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

constexpr int kEquipmentPackType = 1;
constexpr int kTaken = 1;

int packIdOf(const Role& role, int type) {
    const std::string key = records::packKeyOfType(role, type);
    return key.empty() ? 0 : std::stoi(key);
}

void giveItems(State& state, Role& role, const Json::Value& packs) {
    for (const Json::Value& seeds : packs) {
        const std::string key = records::packKeyOfType(role, seeds["type"].asInt());
        if (key.empty()) continue;
        Json::Value& pack = role.packs[key];
        for (const char* kind : {"equipments", "properties"}) {
            for (const Json::Value& seed : seeds[kind]) {
                const Json::Value item = records::ownedItem(state, role.id, std::stoi(key), seed);
                pack[kind][std::to_string(item["id"].asInt())] = item;
            }
        }
    }
}

void giveParty(State& state, Role& role, const Json::Value& party) {
    for (const Json::Value& seed : party) {
        const Json::Value mercenary = mercenaryOfSeed(state, role, seed, kTaken);
        if (seed.get("follows", false).asBool()) role.showMercenary = mercenary["id"].asInt();
        role.mercenaries.append(mercenary);
    }
}

// The lines as their senders wrote them, with what the server gives each line it
// relays: an id, the sender's name and the time, `minutesAgo` before the start.
void giveEarlierLines(State& state, Role& role, const Json::Value& lines) {
    constexpr int64_t kMinute = 60 * 1000;
    const int64_t start = state.epochMillis();
    for (const Json::Value& said : lines) {
        const RoleSeed* sender = state.clanFigure(said["senderId"].asInt());
        Json::Value line;
        line["id"] = state.nextId();
        line["channelType"] = said["channelType"];
        line["channelName"] = said["channelName"];
        line["message"] = said["message"];
        line["messageType"] = 1;
        line["senderId"] = said["senderId"];
        line["senderName"] = sender ? sender->name : std::string();
        line["createtime"] = Json::Int64(start - said["minutesAgo"].asInt() * kMinute);
        role.earlierLines.push_back(line);
    }
}

}  // namespace

void giveSeasonedKit(State& state, Role& role) {
    const Json::Value& kit = state.world().seasoned;
    // A worn piece is one of the equipment pack, which it goes back into when taken off.
    const int equipmentPack = packIdOf(role, kEquipmentPackType);
    for (const Json::Value& worn : kit["worn"]) {
        Json::Value seed = worn;
        seed.removeMember("position");
        role.worn[std::to_string(worn["position"].asInt())] = records::ownedItem(state, role.id, equipmentPack, seed);
    }
    giveItems(state, role, kit["packs"]);
    giveParty(state, role, kit["party"]);
    for (const Json::Value& held : kit["tasks"]) role.tasks[held["task"].asInt()] = held["status"].asInt();
    for (const Json::Value& done : kit["completedTasks"]) role.completedTasks.insert(done.asInt());
    for (const Json::Value& title : kit["titles"]) giveTitle(state, role, title);
    role.shownTitle = kit.get("shownTitle", role.shownTitle).asInt();
    if (kit.isMember("fightGroup")) {
        std::vector<int> members;
        for (const Json::Value& member : kit["fightGroup"]["members"]) members.push_back(member.asInt());
        formFightGroup(state, role, members);
    }
    giveCultivation(state, role, kit["cultivation"]);
    giveEarlierLines(state, role, kit["chatLines"]);
}

}  // namespace standin
