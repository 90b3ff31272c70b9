// The achievements: the tree of achievements.json with the progress of the role
// asked for ("targetId" 0: the sender), each achievement as an ActorAchievementVO.
// A role the servers do not know is answered with 8032.

#include <string>

#include "server/GameCommand.h"

namespace standin {

namespace {

constexpr int kNoSuchPlayer = 8032;

// The ActorAchievementVO of `role` on the achievement `definition` (its world entry).
Json::Value actorAchievement(const Json::Value& definition, int role) {
    const std::string id = std::to_string(role);
    const Json::Value& progress =
        definition["byRole"].isMember(id) ? definition["byRole"][id] : definition["progress"];
    Json::Value record;
    record["id"] = definition["id"].asInt() * 1000 + role % 1000;
    record["actorId"] = role;
    Json::Value achievement = definition;
    achievement.removeMember("progress");
    achievement.removeMember("byRole");
    record["achievement"] = achievement;
    record["achieveAmount"] = progress["achieveAmount"];
    record["status"] = progress["status"];
    record["achieveTime"] = Json::Int64(0);
    return record;
}

Json::Value treeOf(const Json::Value& categories, int role) {
    Json::Value tree(Json::arrayValue);
    for (const Json::Value& category : categories) {
        Json::Value top = category;
        for (Json::Value& sub : top["subCategories"]) {
            if (!sub.isMember("achievements")) continue;
            Json::Value rows(Json::arrayValue);
            for (const Json::Value& definition : sub["achievements"]) {
                Json::Value row = actorAchievement(definition, role);
                row["achievement"]["categoryId"] = sub["id"];
                rows.append(row);
            }
            sub["achievements"] = rows;
        }
        tree.append(top);
    }
    return tree;
}

GameReply achievements(GameContext& c) {
    const int targetId = c.in.integer("targetId");
    if (!c.in.ok()) return badFields(c);
    const Role* role = targetId == 0 ? c.role : c.state.role(targetId);
    if (!role) return GameReply::refused(kNoSuchPlayer, "no role " + std::to_string(targetId));
    return GameReply::ok(treeOf(c.world().achievements, role->id));
}

}  // namespace

const CommandTable kAchievementsCommands = {
    {"achievements", achievements},
};

}  // namespace standin
