/*
 * Builds a JsonCpp value tree from the counts in a Shape and writes it out as one text.
 * replyText() is the entry: it sets the envelope and calls detail::bean(), which calls the
 * builders for the actor and the category tree, and these in turn call those for bags,
 * mercenaries, skills and tasks. Ids and amounts are worked out from loop indices, with no clock
 * and no random numbers, so the same shape gives the same text and a reader can calculate what to
 * expect. Both id lists of the shape must be filled before the text is made.
 */
#pragma once
// A game-server reply to "initialCall" of realistic size, made from a compact
// shape rather than kept as a large file: a leading actor with five full bags,
// mounted equipment, mercenaries, learned and studied skills and tasks, and the
// configuration lists (skill-category tree, VIP levels, price lists and the
// rest). The text is compact, as the server sends it. The record tests read it
// with expected counts; the records benchmark reads it against the raw parse.
//
// Owned articles name the definitions in `equipmentIds` and `propertyIds`, which
// the local game database of the reader must hold; fixtureShape() names those of
// tests/fixtures/database/game.sql.

#include <json/value.h>
#include <json/writer.h>

#include <string>
#include <vector>

namespace initial_call {

// The counts have defaults but the two id lists start empty. Builders pick an id by taking an
// index modulo the list's size, so an empty list would mean a division by zero; fixtureShape()
// fills both.
struct Shape {
    std::vector<int> equipmentIds;
    std::vector<int> propertyIds;
    int bagEquipments = 240;  // spread over the five bags
    // Properties are numbered after the equipment: with the defaults, indices 0 to 239 are
    // equipment and 240 to 399 are properties.
    int bagProperties = 160;
    int mercenaries = 12;  // each with two mounted pieces and two states
    int skills = 60;
    int learningSkills = 3;
    int tasks = 25;  // each with two monster goals and one item goal
    // The number of categories grows with the square of this: 8 branches give 1 + 8 + 64 = 73.
    // Branch ids start at 10 and child ids at 100, so more than 90 branches would make the two
    // ranges overlap.
    int categoryBranches = 8;  // under the root "ALL", each with this many children
    int vipLevels = 11;
    int priceEntries = 50;  // of each price list
    int professions = 5;
    int ranks = 20;
    int realms = 9;
    int roles = 4;  // the account's roles in "actorList"
    int completedTasks = 300;

    // Keep the sum a multiple of 5 when changing the counts: the articles are dealt over five
    // bags, and a reader that expects bagArticles() / 5 in one bag, here 400 / 5 = 80, relies on
    // an even share.
    int bagArticles() const { return bagEquipments + bagProperties; }
    // The root, the branches and their children.
    int categories() const { return 1 + categoryBranches + categoryBranches * categoryBranches; }
    // With 12 mercenaries this is 24 + 2 = 26. The 2 is the number of pieces mountedEquipments()
    // makes for each wearer, so both must change together.
    int mountedPieces() const { return 2 * mercenaries + 2; }  // the actor wears two
};

// The shape above over the definitions of the fixture database.
inline Shape fixtureShape() {
    Shape shape;
    shape.equipmentIds = {1001, 1002, 1003, 1004, 1201, 1211};
    shape.propertyIds = {501, 2001};
    return shape;
}

constexpr int kActorId = 3;
constexpr int kFirstBagId = 40;  // bags 40 to 44 hold the types 1 to 5
// Bag articles count up from here, 100000 to 100399 by default. Pieces worn by mercenaries start
// at 200000 and those of the actor at 300000, so no two owned articles share an id unless the bags
// hold more than 100000.
constexpr int kFirstOwnedId = 100000;

namespace detail {

// Makes one owned article whose changing fields follow from its id, so a reader can work them out.
// The flag decides which members are sent: equipment gets enhancement and enchant members, while a
// property gets "count" and "level" instead.
inline Json::Value ownedArticle(int id, int articleId, int packId, bool equipment) {
    Json::Value article;
    article["id"] = id;
    article["actorId"] = kActorId;
    article["articleId"] = articleId;
    article["actorPackId"] = packId;
    article["frozen"] = id % 7 == 0;
    // The cast picks the 64-bit constructor of Json::Value. A plain long long can be ambiguous
    // where Json::Int64 is a different type of the same width.
    article["energy"] = static_cast<Json::Int64>(5000000000LL + id);
    if (equipment) {
        article["enhancementLevel"] = id % 10;
        article["enhancementStep"] = id % 4;
        for (int k = 0; k < 2; ++k) {
            Json::Value enchant;
            enchant["id"] = k + 1;
            enchant["value"] = 10 * (k + 1);
            // A Json::Value starts as null and turns into an array on the first append, or into an
            // object on the first use of a name. The builders rely on this and seldom declare a
            // kind.
            article["enchantAttributes"].append(enchant);
        }
    } else {
        article["count"] = 1 + id % 20;
        article["level"] = id % 3;
    }
    return article;
}

inline Json::Value valuePair(int value, int percent) {
    Json::Value pair;
    pair["value"] = value;
    pair["percentValue"] = percent;
    return pair;
}

// The seed shifts the numbers so that figures differ: seed 3 gives "hp" 103 and "hpMax" with value
// 303 and 5 percent. The modulo keeps the attack and defence values below 17 and their percentages
// below 5.
inline Json::Value addition(int seed) {
    Json::Value sheet;
    sheet["hp"] = 100 + seed;
    sheet["mp"] = 50 + seed;
    sheet["hpMax"] = valuePair(300 + seed, 5);
    sheet["mpMax"] = valuePair(120 + seed, 2);
    sheet["fitnessMax"] = 20;
    for (const char* kind : {"minAttack", "maxAttack", "defense"}) {
        for (const char* code : {"ALL", "MEL", "MAG"}) sheet[kind][code] = valuePair(seed % 17, seed % 5);
    }
    return sheet;
}

// The costs grow with the level: level 2 asks for actor level 10, a study cost of 5000 and a study
// time of 7200000.
inline Json::Value skill(int id, int level) {
    Json::Value definition;
    definition["id"] = id;
    definition["name"] = "Skill " + std::to_string(id);
    definition["code"] = "SK_" + std::to_string(id);
    definition["description"] = "Strikes one enemy and slows it for two rounds.";
    // Gives ids from 10 to 17, which are the branch ids that categoryTree() makes for the default
    // eight branches. With fewer branches some skills would name a category that is not in the
    // reply.
    definition["categoryId"] = 10 + id % 8;
    definition["level"] = level;
    definition["type"] = id % 4;
    definition["minActorLevel"] = level * 5;
    definition["studyCost"] = 2500 * level;
    definition["studyTime"] = static_cast<Json::Int64>(3600000LL * level);
    definition["icon"] = "skill_icon_" + std::to_string(id % 50);
    return definition;
}

inline Json::Value states(int figureId) {
    Json::Value list;
    for (int k = 0; k < 2; ++k) {
        Json::Value state;
        // Two ids are set aside out of ten for each figure: the actor with id 3 gets 30 and 31,
        // and the mercenary with id 500 gets 5000 and 5001, so they do not meet.
        state["id"] = figureId * 10 + k;
        state["figureId"] = figureId;
        state["state"]["id"] = 900 + k;
        state["state"]["effect"] = k ? "shield" : "poison";
        state["state"]["remain"] = 3;
        list.append(state);
    }
    return list;
}

inline Json::Value mountedEquipments(const Shape& shape, int firstId) {
    Json::Value mounted;
    for (int k = 0; k < 2; ++k) {
        // Walks round the list of ids from the owned id. With six ids, 300000 % 6 is 0 and gives
        // 1001, and 300001 gives 1002. The cast makes both sides of the modulo unsigned.
        const int articleId = shape.equipmentIds[static_cast<size_t>(firstId + k) % shape.equipmentIds.size()];
        // The member name is the slot, "1" or "2". A worn piece still names a bag, and it is the
        // first one for all of them, though bags() does not list it there.
        mounted[std::to_string(k + 1)] = ownedArticle(firstId + k, articleId, kFirstBagId, true);
    }
    return mounted;
}

inline Json::Value bags(const Shape& shape) {
    Json::Value packs;
    for (int type = 1; type <= 5; ++type) {
        const int id = kFirstBagId + type - 1;
        // The reference writes straight into the object in `packs`; a copy would lose what is set
        // on the lines below.
        Json::Value& pack = packs[std::to_string(id)];
        pack["id"] = id;
        pack["actorId"] = kActorId;
        pack["type"] = type;
        pack["pack"]["id"] = type;
        pack["pack"]["name"] = "Bag " + std::to_string(type);
        pack["pack"]["size"] = 120;
        pack["pack"]["packMax"] = 200;
        // Set as an empty object on purpose: a bag that gets no article is then sent with {}
        // instead of lacking the member.
        pack["equipments"] = Json::Value(Json::objectValue);
        pack["properties"] = Json::Value(Json::objectValue);
    }
    for (int i = 0; i < shape.bagArticles(); ++i) {
        const bool equipment = i < shape.bagEquipments;
        const int own = kFirstOwnedId + i;
        // Deals the articles out in turn. Index 241 goes to bag 41 with the owned id 100241; it is
        // a property, and 241 % 2 = 1 picks the second property id, 2001.
        const int packId = kFirstBagId + i % 5;
        const std::vector<int>& ids = equipment ? shape.equipmentIds : shape.propertyIds;
        const int articleId = ids[static_cast<size_t>(i) % ids.size()];
        packs[std::to_string(packId)][equipment ? "equipments" : "properties"][std::to_string(own)] =
            ownedArticle(own, articleId, packId, equipment);
    }
    return packs;
}

inline Json::Value mercenary(const Shape& shape, int index) {
    const int id = 500 + index;
    Json::Value owned;
    owned["id"] = id;
    owned["hp"] = 400 + index;
    owned["mp"] = 90 + index;
    owned["addition"] = addition(index);
    // Each mercenary uses two ids, so the step is 2: index 0 wears 200000 and 200001, and index 1
    // wears 200002 and 200003. With a step of 1 neighbours would share an id.
    owned["mountedEquipments"] = mountedEquipments(shape, 200000 + 2 * index);
    owned["actorId"] = kActorId;
    owned["exp"] = 1000 * index;
    owned["status"] = index < 3 ? 1 : 2;
    owned["hireTime"] = static_cast<Json::Int64>(1690000000000LL + index);
    owned["displayImage"] = "merc_" + std::to_string(index);
    owned["states"] = states(id);
    Json::Value& definition = owned["mercenary"];
    definition["id"] = 40 + index;
    definition["creatureCode"] = "CR" + std::to_string(index);
    definition["description"] = "A loyal companion.";
    Json::Value& monster = definition["monster"];
    monster["id"] = 900 + index;
    monster["name"] = "Companion " + std::to_string(index);
    monster["level"] = 20 + index;
    monster["race"]["id"] = 1 + index % 3;
    monster["race"]["name"] = "Beast";
    // Ten ids are set aside for each mercenary, of which three are used with levels 1 to 3: index
    // 11 gets 3110, 3111 and 3112.
    for (int k = 0; k < 3; ++k) monster["skills"].append(skill(3000 + index * 10 + k, 1 + k));
    owned["cultivation"]["figureId"] = id;
    owned["cultivation"]["attack"]["id"] = 1;
    return owned;
}

inline Json::Value task(int index) {
    Json::Value owned;
    owned["id"] = 600 + index;
    owned["actorId"] = kActorId;
    owned["status"] = 1 + index % 3;
    owned["acceptTime"] = static_cast<Json::Int64>(1700000000000LL + index);
    owned["task"]["id"] = 1000 + index;
    owned["task"]["name"] = "Task " + std::to_string(index);
    owned["task"]["description"] = "Clear the road to the next town of wolves and bandits.";
    owned["task"]["level"] = 10 + index;
    for (int k = 0; k < 2; ++k) {
        Json::Value& goal = owned["monsters"][std::to_string(k + 1)];
        goal["id"] = k + 1;
        goal["actorTaskId"] = 600 + index;
        goal["monsterId"] = 900 + k;
        goal["monsterName"] = "Wolf";
        goal["requiredAmount"] = 10;
        // The remainder stays between 0 and 9, so a goal always falls short of the 10 required.
        goal["finishedAmount"] = index % 10;
    }
    Json::Value& item = owned["articles"]["1"];
    item["id"] = 1;
    // This id is fixed and does not follow `propertyIds`, so a shape with other definitions still
    // asks for article 501 here.
    item["articleId"] = 501;
    item["requiredAmount"] = 5;
    return owned;
}

inline Json::Value leadingActor(const Shape& shape) {
    Json::Value actor;
    actor["id"] = kActorId;
    actor["hp"] = 820;
    actor["mp"] = 310;
    actor["addition"] = addition(3);
    actor["mountedEquipments"] = mountedEquipments(shape, 300000);
    actor["name"] = "Yang Jian";
    actor["image"] = "head_3";
    actor["exp"] = static_cast<Json::Int64>(5000000000LL);
    actor["money"] = static_cast<Json::Int64>(9000000001LL);
    actor["gold"] = static_cast<Json::Int64>(9000000002LL);
    actor["token"] = 77;
    actor["fitness"] = 80;
    actor["honor"] = 1200;
    actor["mercenarySize"] = 3;
    for (const char* code : {"MTC", "ATK", "DEF", "SPD"}) {
        actor["attributes"][code]["name"] = code;
        actor["attributes"][code]["value"] = "12";
    }
    // The loop is what creates the member, so with a count of 0 "mercenaries" is left out of the
    // reply and not sent as an empty list. The same goes for the other counted lists and maps of
    // the actor.
    for (int i = 0; i < shape.mercenaries; ++i) actor["mercenaries"].append(mercenary(shape, i));
    for (int i = 0; i < shape.skills; ++i) {
        // Learned and studied skills are sent as objects named by the id of the owned record,
        // while mercenaries and tasks are arrays. The reader's lookups by "700" depend on this
        // form.
        Json::Value& learned = actor["skills"][std::to_string(700 + i)];
        learned["id"] = 700 + i;
        learned["actorId"] = kActorId;
        learned["skill"] = skill(1000 + i, 1 + i % 5);
    }
    for (int i = 0; i < shape.learningSkills; ++i) {
        Json::Value& studied = actor["learningSkills"][std::to_string(800 + i)];
        studied["id"] = 800 + i;
        studied["skill"] = skill(2000 + i, 2);
        studied["startTime"] = static_cast<Json::Int64>(1700000000000LL);
        studied["finishTime"] = static_cast<Json::Int64>(1700003600000LL);
    }
    actor["onFightSkills"]["defaultSkill"] = 700;
    // Names the learned records 700 to 703, so the shape needs at least four skills for all of
    // them to exist.
    for (int i = 0; i < 4; ++i) actor["onFightSkills"]["activeSkills"].append(700 + i);
    actor["states"] = states(kActorId);
    for (int i = 0; i < shape.tasks; ++i) actor["tasks"].append(task(i));
    actor["user"]["id"] = 100;
    actor["user"]["username"] = "yangjian";
    actor["level"]["level"] = 40;
    actor["level"]["exp"] = static_cast<Json::Int64>(6000000000LL);
    actor["title"]["title"]["name"] = "Hero";
    actor["profession"]["id"] = 2;
    actor["profession"]["name"] = "Warrior";
    // Only the level is sent here, without the number of purchases that level allows. The
    // whole-tree test expects a remaining allowance of 0 because of that, so adding the member
    // changes its result.
    actor["vipRecord"]["vip"]["level"] = 3;
    actor["vipRecord"]["fitnessPurchaseCount"]["count"] = 2;
    actor["rank"]["id"] = 4;
    actor["rank"]["name"] = "Captain";
    actor["realm"]["id"] = 2;
    actor["position"]["mapId"] = "M101";
    actor["country"]["id"] = 3;
    actor["clanMemberShip"]["clanId"] = 31;
    actor["cultivation"]["cooldown"] = 7200000;
    actor["packs"] = bags(shape);
    return actor;
}

inline Json::Value categoryTree(const Shape& shape) {
    Json::Value list;
    // Appends to `list` by reference. Parents are added before their children, and a child names
    // its parent by id in "belongTo"; the root names 0, which is no category's id.
    auto add = [&list](int id, const std::string& code, int level, int parent) {
        Json::Value category;
        category["id"] = id;
        category["code"] = code;
        category["level"] = level;
        category["index"] = id % 10;
        category["name"] = "Category " + code;
        category["belongTo"] = parent;
        list.append(category);
    };
    add(1, "ALL", 0, 0);
    for (int b = 0; b < shape.categoryBranches; ++b) {
        const int branch = 10 + b;
        add(branch, "B" + std::to_string(b), 1, 1);
        for (int c = 0; c < shape.categoryBranches; ++c) {
            // The product leaves room for each branch's children without gaps or repeats: branch 7
            // and child 7 give 100 + 7 * 8 + 7 = 163, with the code "B7C7" and the parent 17.
            add(100 + b * shape.categoryBranches + c, "B" + std::to_string(b) + "C" + std::to_string(c), 2, branch);
        }
    }
    return list;
}

inline Json::Value bean(const Shape& shape) {
    // From here on the name means this variable and no longer the function, so nothing below can
    // call bean() again by its plain name.
    Json::Value bean;
    bean["sessionId"] = "c2Vzc2lvbi1vZi15YW5namlhbg";
    bean["sourceToken"] = "store-token";
    bean["gameId"] = 7;
    bean["serverId"] = 12;
    bean["userId"] = 100;
    bean["fbzbyPurchaseCost"] = 20;
    bean["cultivationCooldownTime"] = static_cast<Json::Int64>(7200000);
    bean["cultivationCooldownCost"] = 10;
    bean["joukLimit"] = 60;
    bean["defenseDamageReduceLimit"] = 75;
    bean["actor"] = leadingActor(shape);
    bean["fightGroup"]["id"] = 55;
    bean["fightGroup"]["leader"]["id"] = kActorId;
    for (int i = 0; i < shape.professions; ++i) {
        Json::Value profession;
        profession["id"] = i + 1;
        profession["name"] = "Profession " + std::to_string(i + 1);
        bean["professions"].append(profession);
    }
    for (int i = 0; i < 5; ++i) {
        Json::Value row;
        row["id"] = i + 1;
        row["minLevel"] = 10 * i;
        row["attack"] = 5 * i;
        bean["feMatrix"].append(row);
    }
    for (int i = 0; i < shape.completedTasks; ++i) bean["completedTaskIds"].append(1000 + i);
    bean["skillCategories"] = categoryTree(shape);
    for (int i = 0; i < shape.roles; ++i) {
        Json::Value role;
        role["id"] = kActorId + i;
        role["name"] = "Role " + std::to_string(i);
        role["server"]["id"] = 12;
        role["property"]["profession"] = "2";
        bean["actorList"].append(role);
    }
    for (int i = 0; i < shape.ranks; ++i) {
        Json::Value rank;
        rank["id"] = i + 1;
        rank["name"] = "Rank " + std::to_string(i + 1);
        rank["exploit"] = 1000 * i;
        rank["followLimit"] = i;
        bean["ranks"].append(rank);
    }
    for (int i = 0; i < shape.realms; ++i) {
        Json::Value realm;
        realm["id"] = i + 1;
        realm["name"] = "Realm " + std::to_string(i + 1);
        // Whole-number division makes steps of three: nine realms get 1, 1, 1, 2, 2, 2, 3, 3 and
        // 3.
        realm["mercenarySize"] = 1 + i / 3;
        bean["realms"].append(realm);
    }
    Json::Value invitation;
    invitation["inviterId"] = 8;
    invitation["type"] = 2;
    bean["invitationMessages"].append(invitation);
    for (const char* list : {"treasureLotteryCost", "fitnessPrices", "brewPrice", "nectarPrice"}) {
        // The four lists share the same prices, 10 to 500 by default. The position gives the
        // price, so the entry at index i is 10 * (i + 1).
        for (int i = 0; i < shape.priceEntries; ++i) bean[list].append(10 * (i + 1));
    }
    for (int i = 0; i < 4; ++i) {
        Json::Value& config = bean["soulBeadConfig"][std::to_string(i + 1)];
        config["soulBeadId"] = i + 1;
        config["usingCost"] = 5;
    }
    // The costs are named by the property ids of the shape, so a lookup by article id finds one
    // for each property and none for equipment.
    for (int id : shape.propertyIds) {
        Json::Value& cost = bean["chestOpenCost"][std::to_string(id)];
        cost["chestId"] = id;
        cost["targetType"] = 3;
        cost["amount"] = 50;
    }
    for (int i = 0; i < 6; ++i) bean["meditationPlaces"][std::to_string(i + 1)]["actorLevel"] = 20 + 10 * i;
    // The same content as the first of the actor's own tasks, with id 600, made as a separate
    // copy.
    bean["myTask"] = task(0);
    bean["task"]["id"] = 9;
    bean["task"]["npcId"] = 5;
    // VIP levels keyed by level in decimal: the members' order ("0", "1", "10", "2",
    // ...) is not the levels' order.
    for (int level = 0; level < shape.vipLevels; ++level) {
        Json::Value& vip = bean["vips"][std::to_string(level)];
        vip["level"] = level;
        vip["name"] = "VIP " + std::to_string(level);
        vip["fitnessPurchaseTimes"] = 2 + level;
        vip["meditationTime"] = static_cast<Json::Int64>(3600000LL * level);
    }
    bean["suggestions"].append(12);
    // The pair of opposite signs lets a reader check that the minus is kept when the numbers
    // become texts.
    bean["suggestions"].append(-12);
    bean["firstTopup"] = true;
    bean["unreadEmails"] = 4;
    bean["creditEventRemainTime"] = static_cast<Json::Int64>(86400000);
    bean["onlineRewardRemainTime"] = static_cast<Json::Int64>(1500);
    return bean;
}

}  // namespace detail

// The whole reply: the envelope with the bean as its "resultData".
inline std::string replyText(const Shape& shape) {
    Json::Value reply;
    reply["name"] = "initialCall";
    reply["status"] = 0;
    reply["type"] = 1;
    reply["resultData"] = detail::bean(shape);
    Json::StreamWriterBuilder writer;
    // An empty indentation makes the writer put everything on one line without added spaces. With
    // the default setting the text would be longer, and both its size and the parse time measured
    // on it would change.
    writer["indentation"] = "";
    return Json::writeString(writer, reply);
}

}  // namespace initial_call
