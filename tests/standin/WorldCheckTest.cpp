// The world's data files are checked whole before anything is served: each fault
// is named by file, field and what is wrong, all of them at once.

#include <gtest/gtest.h>
#include <json/value.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "server/Form.h"
#include "server/World.h"
#include "server/WorldCheck.h"
#include "standin/StandinTesting.h"

namespace fs = std::filesystem;

namespace {

// Breaks a temporary copy of the world's data, loads it and compares the faults that the loader
// throws with the exact text expected. WorldCopy owns the copy: its methods edit the files on
// disk, and faults() runs the loader and turns its exception into a list. The table of broken
// worlds feeds one parameterised test, while separate tests cover the unbroken world, the longest
// chat line and several faults at once. Since the unbroken copy must give no fault, a fault that
// appears can be put down to the edit.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the text is written out before the loader or the next edit reads it.
void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The member at a path such as "roles[0].server" (made when absent).
Json::Value& at(Json::Value& root, const std::string& path) {
    // Walks down from the root one step at a time. For a name that is absent, jsoncpp's operator[]
    // makes a null member, which lets set() add fields such as roles[5].actor.level.
    Json::Value* value = &root;
    std::string name;
    // Runs one step past the end with a dot in place of a character, so that the last name is
    // taken like the others. The path "roles[0].server" takes roles at the bracket, index 0 at its
    // close, nothing at the dot and server at the end.
    for (size_t i = 0; i <= path.size(); ++i) {
        const char c = i < path.size() ? path[i] : '.';
        if (c == '.' || c == '[') {
            // The name is empty at a dot after a closing bracket and at the end of a path such as
            // npcs[0].tasks[0]. Without this test the walk would go on into a member with an empty
            // name.
            if (!name.empty()) value = &(*value)[name];
            name.clear();
        } else if (c == ']') {
            // Digits are an index only inside brackets: in clans[0].ranks.103 the 103 is a member
            // name. What stands in the brackets must be a number, or std::stoi throws.
            value = &(*value)[static_cast<Json::ArrayIndex>(std::stoi(name))];
            name.clear();
        } else {
            name += c;
        }
    }
    return *value;
}

// A copy of the source tree's world in a folder of its own, to be broken.
class WorldCopy {
public:
    WorldCopy() {
        // mkdtemp writes the folder's name over the X's, so the pattern has to be a writable array
        // and not a literal. A folder for each copy keeps tests that run at the same time apart.
        char pattern[] = "/tmp/standin-world-XXXXXX";
        dir_ = mkdtemp(pattern);
        // Recursive, as the map files lie in a folder beneath.
        fs::copy(STANDIN_WORLD_DIR, dir_, fs::copy_options::recursive);
    }
    ~WorldCopy() {
        // With an error code, remove_all does not throw a filesystem error; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Writes the file back in jsoncpp's own layout, so a later replace() on the same file may no
    // longer find text in its original spacing. A failed ASSERT returns from this method only, and
    // the test goes on with the file unchanged.
    void set(const std::string& file, const std::string& path, const Json::Value& value) {
        Json::Value root;
        ASSERT_TRUE(standin::parseJson(read(dir_ / file), root)) << file;
        at(root, path) = value;
        write(dir_ / file, root.toStyledString());
    }
    // Splits the path at its last dot: roles[1].name gives the parent roles[1] and the member
    // name. The path therefore needs a dot before the member to be removed.
    void remove(const std::string& file, const std::string& path) {
        Json::Value root;
        ASSERT_TRUE(standin::parseJson(read(dir_ / file), root)) << file;
        const size_t dot = path.rfind('.');
        at(root, path.substr(0, dot)).removeMember(path.substr(dot + 1));
        write(dir_ / file, root.toStyledString());
    }
    // Replaces the first `from` of a file's text.
    void replace(const std::string& file, const std::string& from, const std::string& to) {
        // Works on the raw text, which suits the map files in plist form, as those cannot go
        // through the JSON parser.
        std::string text = read(dir_ / file);
        const size_t found = text.find(from);
        // A search text that is gone from the data fails here and is named, instead of showing up
        // later as a world without its expected fault.
        ASSERT_NE(std::string::npos, found) << from;
        text.replace(found, from.size(), to);
        write(dir_ / file, text);
    }
    void erase(const std::string& file) { fs::remove(dir_ / file); }

    // The faults of loading this world (none when it loads).
    std::vector<std::string> faults() const {
        // Only a WorldError counts as a finding; another exception passes through and fails the
        // test. The loaded world itself is dropped, as only the faults matter.
        try {
            standin::World::load(dir_.string());
        } catch (const standin::WorldError& e) {
            return e.faults();
        }
        return {};
    }

private:
    fs::path dir_;
};

// One row of the table: the function makes the edit on a fresh copy, and the last text is the
// complete fault expected for it, from the file's name to the reason.
struct BrokenWorld {
    const char* what;
    std::function<void(WorldCopy&)> breakIt;
    const char* fault;
};

// Empty, because the copy is made in the test body itself; no case sees the damage of another.
class WorldCheckTest : public ::testing::TestWithParam<BrokenWorld> {};

// The ground that the other tests stand on: were the source world at fault, its faults would be
// added to those of the edits.
TEST(WorldCheck, TheSourceTreesWorldIsSound) {
    WorldCopy world;
    EXPECT_EQ(std::vector<std::string>(), world.faults());
}

TEST_P(WorldCheckTest, NamesTheFileTheFieldAndTheFault) {
    WorldCopy world;
    GetParam().breakIt(world);
    const std::vector<std::string> faults = world.faults();
    // Exactly one fault is wanted, so a row's edit must not upset a second check. It is an ASSERT
    // because front() on an empty list is undefined.
    ASSERT_EQ(1u, faults.size()) << ::testing::PrintToString(faults);
    EXPECT_EQ(GetParam().fault, faults.front());
}

// Numbers in the expected texts follow from the data and the edit. One value taken out of a grid
// of 30 x 50 = 1500 leaves 1499. Widening the same map to 190 columns would call for 9500 values,
// yet only the path finder's limit is reported. The indices rely on the order of entries in the
// source files, so an entry put in before one used here shifts the row's target.
const BrokenWorld kBrokenWorlds[] = {
    {"a reference to no server", [](WorldCopy& w) { w.set("roles.json", "roles[0].server", 9); },
     "roles.json: roles[0].server: names no server"},
    {"a missing field", [](WorldCopy& w) { w.remove("roles.json", "roles[1].name"); },
     "roles.json: roles[1].name: missing"},
    {"a number given as text", [](WorldCopy& w) { w.set("tasks.json", "tasks[0].monsterGroup", "401"); },
     "tasks.json: tasks[0].monsterGroup: must be an integer, not a text"},
    {"a guest that cannot log in", [](WorldCopy& w) { w.set("accounts.json", "accounts[1].password", "secret"); },
     "accounts.json: accounts[1].password: must be the guest name's 15 characters from the sixth on"},
    {"an NPC on an obstacle", [](WorldCopy& w) { w.set("maps.json", "maps[0].npcs[0].x", 0); },
     "maps.json: maps[0].npcs[0].x: (0, 18) is no walkable cell of \"chaoge\""},
    {"an exit to no map", [](WorldCopy& w) { w.set("maps.json", "maps[1].links[0].to", "nowhere"); },
     "maps.json: maps[1].links[0].to: names the map \"nowhere\", which maps.json does not hold"},
    {"an NPC offering no task", [](WorldCopy& w) { w.set("npcs.json", "npcs[0].tasks[0]", 999); },
     "npcs.json: npcs[0].tasks: 999 names no task"},
    {"a location that is no cell", [](WorldCopy& w) { w.set("monsters.json", "groups[0].location", "12"); },
     "monsters.json: groups[0].location: must be \"column,row\""},
    {"a clan owner outside the clan", [](WorldCopy& w) { w.set("clans.json", "clans[0].owner", 102); },
     "clans.json: clans[0].owner: must be one of the members"},
    {"a clan rank of no clan role", [](WorldCopy& w) { w.set("clans.json", "clans[0].ranks.103", 7); },
     "clans.json: clans[0].ranks.103: must lie in 2..5, not 7"},
    {"an application by a clan member", [](WorldCopy& w) { w.set("clans.json", "applications[0].actor", 103); },
     "clans.json: applications[0].actor: belongs to a clan already"},
    {"a profession that names the role", [](WorldCopy& w) { w.set("professions.json", "professions[0].actor.id", 5); },
     "professions.json: professions[0].actor.id: is the role's own: it must not be given here"},
    {"a missing file", [](WorldCopy& w) { w.erase("mails.json"); }, "mails.json: cannot be read"},
    {"a mail sent on no day", [](WorldCopy& w) { w.set("mail.json", "mails[0].sent", "2026-02-30 25:00"); },
     "mail.json: mails[0].sent: is no \"YYYY-MM-DD HH:MM\" time"},
    {"a mail id used twice", [](WorldCopy& w) { w.set("mail.json", "mails[0].id", 501); },
     "mail.json: mails[0].id: is used twice"},
    {"a cell grid one value short",
     [](WorldCopy& w) { w.replace("maps/chaoge.plist", "<string>1,1,1,", "<string>1,1,"); },
     "maps/chaoge.plist: maparray.data: holds 1499 values, not col x row = 1500"},
    {"a start cell on an obstacle",
     [](WorldCopy& w) { w.replace("maps/chaoge.plist", "<key>sptx</key><string>15", "<key>sptx</key><string>0"); },
     "maps/chaoge.plist: maparray.sptx: the start cell (0, 25) is not walkable ground of the map"},
    {"a map too large for the client's path finder",
     [](WorldCopy& w) { w.replace("maps/chaoge.plist", "<key>col</key><string>30", "<key>col</key><string>190"); },
     "maps/chaoge.plist: maparray: a map of 190 x 50 cells does not fit the client's path finder"},
    {"a bag article without its row", [](WorldCopy& w) { w.set("bag.json", "packs[0].properties[1].articleId", 2999); },
     "bag.json: packs[0].properties[1].articleId: 2999 has no sys_article row in gamedb.json"},
    {"a shop article without its row", [](WorldCopy& w) { w.set("shops.json", "npcShops[1].goods[0].articleId", 2999); },
     "shops.json: npcShops[1].goods[0].articleId: 2999 has no sys_article row in gamedb.json"},
    {"a mall article of another kind", [](WorldCopy& w) { w.set("shops.json", "mall[0].articleId", 1001); },
     "shops.json: mall[0].articleId: 1001 is no property of gamedb.json (article_type 2 and a sys_property row)"},
    {"an award that is no property", [](WorldCopy& w) { w.set("monsters.json", "groups[0].awards.articles[0].articleId", 1001); },
     "monsters.json: groups[0].awards.articles[0].articleId: 1001 is no property of gamedb.json (article_type 2 and "
     "a sys_property row)"},
    {"a contribution by nobody", [](WorldCopy& w) { w.set("challenges.json", "events[0].contributions[0].member", 4242); },
     "challenges.json: events[0].contributions[0].member: names no role and none of the clan folk"},
    {"a rank award without its row",
     [](WorldCopy& w) { w.set("challenges.json", "events[1].rankingPrizes.1.articles[0].articleId", 2999); },
     "challenges.json: events[1].rankingPrizes.1.articles[0].articleId: 2999 has no sys_article row in gamedb.json"},
    {"a monster without its fighter model", [](WorldCopy& w) { w.set("monsters.json", "groups[1].monsters[0].resource", "troll"); },
     "monsters.json: groups[1].monsters[0].resource: \"troll\" has no bd_role_action row in battledb.json"},
    {"no row of the battles' skill", [](WorldCopy& w) { w.set("battledb.json", "bd_skill[0].code", "SMITE"); },
     "battledb.json: bd_skill: has no row of the battles' skill \"ATTACK\""},
    {"a column the table does not have", [](WorldCopy& w) { w.set("gamedb.json", "sys_article[0].colour", "red"); },
     "gamedb.json: sys_article[0].colour: is no column of sys_article"},
    {"a column of the wrong kind", [](WorldCopy& w) { w.set("battledb.json", "bd_role_action[0].normal", "2"); },
     "battledb.json: bd_role_action[0].normal: must be an integer"},
    // The last level's row, which no worn piece stands on.
    {"a row given twice", [](WorldCopy& w) { w.set("gamedb.json", "sys_equipment_enhancement[5].level", 4); },
     "gamedb.json: sys_equipment_enhancement[5].level: is used twice"},
    {"a meditation seat beyond its place's", [](WorldCopy& w) { w.set("meditation.json", "seats[0].position", 7); },
     "meditation.json: seats[0].position: lies beyond the place's seats"},
    {"a meditation seat of no role", [](WorldCopy& w) { w.set("meditation.json", "seats[0].role", 999); },
     "meditation.json: seats[0].role: names no role of roles.json"},
    // What the seasoned role names, in its kit and beside it.
    {"a seasoned role the world lacks", [](WorldCopy& w) { w.set("seasoned.json", "role", 999); },
     "seasoned.json: role: names no role of roles.json"},
    {"a worn piece without its row", [](WorldCopy& w) { w.set("seasoned.json", "worn[3].articleId", 1999); },
     "seasoned.json: worn[3].articleId: 1999 has no sys_article row in gamedb.json"},
    {"a worn piece in a slot it does not fit", [](WorldCopy& w) { w.set("seasoned.json", "worn[3].articleId", 1101); },
     "seasoned.json: worn[3].position: slot 4 takes no piece of position 2 (article 1101)"},
    {"an enhancement level the table lacks", [](WorldCopy& w) { w.set("seasoned.json", "worn[4].enhancementLevel", 9); },
     "seasoned.json: worn[4].enhancementLevel: 9 has no sys_equipment_enhancement row in gamedb.json"},
    {"an enchant line enhance.json lacks",
     [](WorldCopy& w) { w.set("seasoned.json", "worn[0].enchantAttributes[1].label", "Defence +99"); },
     "seasoned.json: worn[0].enchantAttributes[1].label: \"Defence +99\" is no enchant line of enhance.json"},
    {"a packed material that is no property",
     [](WorldCopy& w) { w.set("seasoned.json", "packs[1].properties[2].articleId", 9701); },
     "seasoned.json: packs[1].properties[2].articleId: 9701 is no property of gamedb.json (article_type 2 and a "
     "sys_property row)"},
    {"a mercenary's sixth slot below grade 5", [](WorldCopy& w) { w.set("seasoned.json", "party[0].grade", 4); },
     "seasoned.json: party[0].worn[4].position: is locked below grade 5"},
    {"a seasoned party beyond her realm's places",
     [](WorldCopy& w) {
         // These three records give the same realm, and files that disagree about a realm are a
         // fault of their own. They are lowered to 2 together, so that only the size of the party
         // remains to be reported.
         w.set("roles.json", "roles[5].realm.mercenarySize", 2);
         w.set("roles.json", "roles[6].realm.mercenarySize", 2);
         w.set("taskawards.json", "awards[6].realm.mercenarySize", 2);
     },
     "seasoned.json: party: holds more mercenaries than the 2 places of the role's realm"},
    {"a realm named apart in two files", [](WorldCopy& w) { w.set("initial.json", "constants.realms[1].name", "Qi"); },
     "initial.json: constants.realms[1]: realm 2 is \"Qi\" with 3 places here, \"Foundation\" with 3 in roles.json"},
    {"a realm without its places", [](WorldCopy& w) { w.remove("taskawards.json", "awards[1].realm.mercenarySize"); },
     "taskawards.json: awards[1].realm.mercenarySize: missing"},
    {"a task the world lacks", [](WorldCopy& w) { w.set("seasoned.json", "tasks[1].task", 399); },
     "seasoned.json: tasks[1].task: names no task of tasks.json"},
    {"a fight-group member who is no role", [](WorldCopy& w) { w.set("seasoned.json", "fightGroup.members[1]", 9001); },
     "seasoned.json: fightGroup.members: 9001 names no other role of the role's server"},
    // Her chat lines: each said by another figure of her server who may speak on its channel.
    {"a chat line from a role of another server", [](WorldCopy& w) { w.set("seasoned.json", "chatLines[0].senderId", 102); },
     "seasoned.json: chatLines[0].senderId: 102 names no other role of the role's server nor clan folk"},
    {"a chat line of her own", [](WorldCopy& w) { w.set("seasoned.json", "chatLines[5].senderId", 106); },
     "seasoned.json: chatLines[5].senderId: 106 names no other role of the role's server nor clan folk"},
    {"a country line from a role without her country",
     [](WorldCopy& w) { w.set("seasoned.json", "chatLines[2].senderId", 103); },
     "seasoned.json: chatLines[2].senderId: 103 is no role of the role's country"},
    {"a country line from clan folk", [](WorldCopy& w) { w.set("seasoned.json", "chatLines[2].senderId", 9023); },
     "seasoned.json: chatLines[2].senderId: 9023 is no role of the role's country"},
    {"a clan line from folk of another clan", [](WorldCopy& w) { w.set("seasoned.json", "chatLines[3].senderId", 9001); },
     "seasoned.json: chatLines[3].senderId: 9001 is no member of the role's clan"},
    {"a group line from a role outside her group",
     [](WorldCopy& w) { w.set("seasoned.json", "chatLines[4].senderId", 101); },
     "seasoned.json: chatLines[4].senderId: 101 is no member of the role's fight group"},
    {"a line on the map, which she may have left", [](WorldCopy& w) { w.set("seasoned.json", "chatLines[0].channelType", "map"); },
     "seasoned.json: chatLines[0].channelType: \"map\" is none of world, country, clan, group and private"},
    {"a chat line of 301 bytes", [](WorldCopy& w) { w.set("seasoned.json", "chatLines[1].message", std::string(301, 'a')); },
     "seasoned.json: chatLines[1].message: is over 300 bytes"},
    {"a chat line without its time", [](WorldCopy& w) { w.remove("seasoned.json", "chatLines[1].minutesAgo"); },
     "seasoned.json: chatLines[1].minutesAgo: missing"},
    {"a country the world lacks", [](WorldCopy& w) { w.set("roles.json", "roles[5].country", 7); },
     "roles.json: roles[5].country: names no country of countries.json"},
    {"a VIP record of no role", [](WorldCopy& w) { w.set("rewards.json", "vip.records[2].actorId", 999); },
     "rewards.json: vip.records[2].actorId: names no role of roles.json"},
    {"a role's own fields that name its level", [](WorldCopy& w) { w.set("roles.json", "roles[5].actor.level", 3); },
     "roles.json: roles[5].actor.level: is the role's own: it must not be given here"},
};

// Makes one test of each row. gtest wants the generated names to be unique within the suite, so
// two rows must not end up with the same one.
INSTANTIATE_TEST_SUITE_P(BrokenWorlds, WorldCheckTest, ::testing::ValuesIn(kBrokenWorlds),
                         standin_testing::caseNameOf<BrokenWorld>);

// A piece the game database lacks is named wherever the seasoned kit wears it: on
// the role and on its mercenary.
TEST(WorldCheck, APieceTheGameDatabaseLacksIsNamedWhereTheSeasonedKitWearsIt) {
    WorldCopy world;
    // Id and name are matched together, so the pendant's own row is renumbered to 1199 and the
    // references to 1105 are left without one. The text has to match the file's spacing exactly.
    world.replace("gamedb.json", R"({"id": 1105, "name": "Jade Pendant")", R"({"id": 1199, "name": "Jade Pendant")");
    // One missing row gives two faults, one for each wearer. The lists are compared in order too:
    // the role's own piece comes before the mercenary's.
    EXPECT_EQ(world.faults(),
              (std::vector<std::string>{
                  "seasoned.json: worn[5].articleId: 1105 has no sys_article row in gamedb.json",
                  "seasoned.json: party[0].worn[4].articleId: 1105 has no sys_article row in gamedb.json",
              }));
}

// A chat line as long as a player may send one is sound.
TEST(WorldCheck, AChatLineOfThreeHundredBytesLoads) {
    WorldCopy world;
    // 300 bytes is the greatest length allowed; the table's row with 301 covers the other side of
    // the limit.
    world.set("seasoned.json", "chatLines[1].message", std::string(300, 'a'));
    EXPECT_EQ(std::vector<std::string>(), world.faults());
}

TEST(WorldCheck, ReportsEveryFaultAtOnce) {
    WorldCopy world;
    // Three edits in three files: a loader that stopped at its first fault, or after its first bad
    // file, would report fewer than three.
    world.set("roles.json", "roles[0].server", 9);
    world.set("servers.json", "servers[1].status", "open");
    world.remove("mails.json", "mails[0].title");
    const std::vector<std::string> faults = world.faults();
    EXPECT_EQ(3u, faults.size()) << ::testing::PrintToString(faults);
    try {
        // The load has to throw; the line after it is reached only when it returns.
        standin::World::load("/nonexistent-world");
        ADD_FAILURE() << "a world that is not there loaded";
    } catch (const standin::WorldError& e) {
        // The text is searched and not compared whole, as it may name more than this one file.
        EXPECT_NE(std::string::npos, std::string(e.what()).find("game.json: cannot be read"));
    }
}

}  // namespace
