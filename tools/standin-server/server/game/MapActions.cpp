// What a role does on its map beyond walking: gathering an article that lies
// there, reading an NPC's dialog, buying an instance entry, refreshing a private
// map.

#include <string>

#include "server/Battle.h"
#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

GameReply pickArticles(GameContext& c) {
    const std::string mapId = c.in.text("mapId");
    const int id = c.in.integer("maid");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    if (!role.onMap || role.map != mapId) return refused("mapId: the role does not stand on that map");
    const MapArticle* found = nullptr;
    for (const MapArticle& article : c.world().mapArticles) {
        if (article.id == id && article.map == mapId) found = &article;
    }
    if (!found) return refused("maid: no article lies on that map");
    if (role.gathered.count(id)) return refused("maid: gathered already");
    role.gathered.insert(id);
    BattleStakes gain;
    gain.articles.emplace_back(found->articleId, found->count);
    return GameReply::ok(giveAwards(c.state, role, gain));
}

// The dialog line `id` among `lines` and their follow-ups; none when not there.
const Json::Value* dialogLine(const Json::Value& lines, int id) {
    if (!lines.isArray()) return nullptr;
    for (const Json::Value& line : lines) {
        if (line["id"].asInt() == id) return &line;
        if (const Json::Value* found = dialogLine(line["subLines"], id)) return found;
    }
    return nullptr;
}

// Reading a topic of an NPC's dialog: the role as it stands, and the topics that
// follow it.
GameReply readDialog(GameContext& c) {
    const int dialogId = c.in.integer("dialogId");
    const int npcId = c.in.integer("npcId");
    if (!c.in.ok()) return badFields(c);
    const Npc* npc = c.world().npc(npcId);
    if (!npc) return refused("npcId: no such NPC");
    const Json::Value* line = dialogLine(npc->record["dialogs"], dialogId);
    if (!line) return refused("dialogId: no dialog of that NPC");
    Json::Value read;
    read["actor"] = records::leadingActor(c.world(), *c.role);
    read["dialogs"] = (*line)["subLines"].isArray() ? (*line)["subLines"] : Json::Value(Json::arrayValue);
    return GameReply::ok(read);
}

// An entry into the instance of `mscode`, for the initial call's price in gold.
GameReply buyFbzby(GameContext& c) {
    const std::string code = c.in.text("mscode");
    if (!c.in.ok()) return badFields(c);
    bool known = false;
    for (const Instance& instance : c.world().instances) known = known || instance.serialCode == code;
    if (!known) return refused("mscode: no such instance");
    Role& role = *c.role;
    const int64_t price = c.world().constants.get("fbzbyPurchaseCost", 0).asInt64();
    if (role.gold < price) return GameReply::refused(status::kGoldShort, "too little gold");
    role.gold -= price;
    ++role.instanceEntries[code];
    return GameReply::ok(true);
}

// Every map of this world is shared: a refresh has nothing to renew.
GameReply refreshPrivateMap(GameContext& c) {
    const std::string mapId = c.in.text("baseMapId");
    if (!c.in.ok()) return badFields(c);
    if (!c.world().map(mapId)) return refused("baseMapId: no such map");
    return GameReply::ok(true);
}

}  // namespace

const CommandTable kMapActionsCommands = {
    {"pickArticles", pickArticles},
    {"readDialog", readDialog},
    {"buyFbzby", buyFbzby},
    {"refreshPrivateMap", refreshPrivateMap},
};

}  // namespace standin
