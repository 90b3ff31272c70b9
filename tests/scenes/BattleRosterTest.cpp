// The battle roster of the playback manager: fighters keyed and numbered per side,
// a round's start state copied into its fighter, actions resolved to playback ids
// and skill sounds, and the cells and names from a report that it refuses.

#include <gtest/gtest.h>

#include <string>

#include "Models/RecordLookup.h"
#include "Models/RecordTestSupport.h"
#include "Models/model/BattleReportVO.h"
#include "Models/model/FightActionVO.h"
#include "Models/model/FightEffectVO.h"
#include "Models/model/FightResultVO.h"
#include "Models/model/FightRoleStatusVO.h"
#include "database/BDSkill.h"
#include "database/TestBattleDatabase.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/battle/RoleVO.h"

using database_test::TestBattleDatabase;
using engine::LogSink;
using records_test::at;
using records_test::parse;

namespace {

// Each fighter of a side as "key:ZQ id", in the dictionary's order.
std::string sideOf(const engine::Dictionary* side) {
    if (!side) return "<none>";
    std::string all;
    for (const auto& entry : *side) {
        const auto* role = dynamic_cast<const RoleVO*>(entry.object);
        // An entry that is not a RoleVO shows "?" instead of crashing the test, and the comma goes
        // before every entry but the first. Two attackers read "1-5:1000,2-7:1001".
        all += (all.empty() ? "" : ",") + entry.key + ":" + (role ? std::to_string(role->getZQId()) : "?");
    }
    return all;
}

// Gives each case a new manager, a database and an object pool. A case feeds a report through
// playRoles or playFourFighters, which builds the roster, and then asks the manager for fighters
// or has it resolve actions against that roster. The action helper and getBattlingRole find nobody
// unless a roster was built first.
class BattleRosterTest : public testing::Test {
protected:
    void SetUp() override {
        // The log is shared by the whole process, so lines left by an earlier case could satisfy a
        // contains() check here.
        LogSink::clear();
        manager_ = BattleManager::create();
    }

    // The manager playing a report of one fight with these roles (a JSON array).
    void playRoles(const std::string& roles) {
        // The text goes into the report unquoted, so a caller may pass the word null as well as an
        // array. The report has no rounds, as the roster needs only the roles.
        manager_->setBattleReport(
            BattleReportVO::createWithJsonValue(parse(R"({"fights": [{"roles": )" + roles + "}]}")));
        // The roster is built by this call and not by setting the report, so the two must stay in
        // this order.
        manager_->setupBattleReport();
    }

    // The roster that most cases use: a player character of profession 2 and a
    // mercenary attacking, a monster and a rival player character defending.
    void playFourFighters() {
        // In this order the fighters get the numbers 1000 (Hero), 1001 (Mercenary), 2000 (Wolf)
        // and 2001 (Rival), which the cases below expect. Hero and Rival share id 5 on purpose:
        // only the role type tells them apart.
        playRoles(R"([
            {"roleType": 1, "roleId": 5, "roleName": "Hero", "resource": "r_hero", "professionId": 2},
            {"roleType": 2, "roleId": 7, "roleName": "Mercenary", "resource": "m01"},
            {"roleType": 4, "roleId": 9, "roleName": "Wolf", "resource": "m03"},
            {"roleType": 3, "roleId": 5, "roleName": "Rival", "resource": "r_rival", "professionId": 2}])");
    }

    // Reads the JSON as the given action class and has the manager fill in its playback ids. The
    // caller names the class, so it has to fit the "type" in the body. The roster must exist by
    // then, or the ids stay unresolved.
    template <class Action>
    Action* action(const std::string& body) {
        auto* read = Action::createWithJsonValue(parse(body));
        EXPECT_EQ(manager_->setupFightAction(read), read) << "the same action comes back";
        return read;
    }

    // A sound for the wood element's SLASH, beside the fixture's "m01" one.
    TestBattleDatabase db_{"insert into bd_skill_sound values ('WOD', 'SLASH', 'wood_slash.ogg');"};
    // Declared after db_ and so destroyed before it: objects that the pool lets go at the end of a
    // case still find the database open.
    engine::PoolScope pool_;
    // A plain pointer that the fixture never releases; it is set anew for each case.
    BattleManager* manager_ = nullptr;
};

// Before a report is set up the sides are null, not empty. A report without roles gives empty
// sides instead, as the "no roles" case below shows.
TEST_F(BattleRosterTest, ANewManagerHoldsNothing) {
    EXPECT_EQ(manager_->getDelegate(), nullptr);
    EXPECT_EQ(manager_->getBattleReport(), nullptr);
    EXPECT_EQ(manager_->getAttackRoles(), nullptr);
    EXPECT_EQ(manager_->getDefenseRoles(), nullptr);
    EXPECT_FALSE(manager_->getBattling());
    EXPECT_FALSE(manager_->getIsReplay());
    EXPECT_EQ(manager_->getInBaseMapId(), "");
    EXPECT_EQ(manager_->getInMapSerialCode(), "");
    EXPECT_EQ(manager_->currentFight(), nullptr);
}

TEST_F(BattleRosterTest, FightersAreKeyedAndNumberedPerSide) {
    // Types 1 and 2 attack and count from 1000, types 3 and 4 defend and count from 2000, each
    // side on its own. In the duplicate case 2-7 takes 1000, 1-5 takes 1001, and the second 2-7
    // takes 1002, which replaces the number but not the place in the dictionary.
    const struct {
        const char* name;
        const char* roles;
        const char* attackers;
        const char* defenders;
    } cases[] = {
        {"both sides in report order",
         R"([{"roleType": 1, "roleId": 5}, {"roleType": 4, "roleId": 9}, {"roleType": 2, "roleId": 7},
             {"roleType": 3, "roleId": 5}])",
         "1-5:1000,2-7:1001", "4-9:2000,3-5:2001"},
        {"other role types use no number",
         R"([{"roleType": 1, "roleId": 5}, {"roleType": 0, "roleId": 1}, {"roleType": 5, "roleId": 2},
             {"roleType": 2, "roleId": 7}, {"roleType": -3, "roleId": 4}, {"roleType": 4, "roleId": 9}])",
         "1-5:1000,2-7:1001", "4-9:2000"},
        {"a placeholder ends the walk",
         R"([{"roleType": 1, "roleId": 5}, null, {"roleType": 2, "roleId": 7}])", "1-5:1000", ""},
        {"a fighter listed twice keeps its place and the later number",
         R"([{"roleType": 2, "roleId": 7}, {"roleType": 1, "roleId": 5}, {"roleType": 2, "roleId": 7}])",
         "2-7:1002,1-5:1001", ""},
        {"no roles", R"(null)", "", ""},
    };
    // One manager plays all the cases in turn, so a fighter left over from the case before would
    // show up in the next one's sides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        playRoles(c.roles);
        EXPECT_EQ(sideOf(manager_->getAttackRoles()), c.attackers);
        EXPECT_EQ(sideOf(manager_->getDefenseRoles()), c.defenders);
    }

    // Each side goes to the log, a line of dashes between them.
    LogSink::clear();
    playFourFighters();
    // A log line is the fighter's key, three tabs, then number and name joined by a colon.
    EXPECT_TRUE(LogSink::contains("1-5\t\t\t1000:Hero"));
    EXPECT_TRUE(LogSink::contains("2-7\t\t\t1001:Mercenary"));
    EXPECT_TRUE(LogSink::contains("-------------------------------------"));
    EXPECT_TRUE(LogSink::contains("4-9\t\t\t2000:Wolf"));
    EXPECT_TRUE(LogSink::contains("3-5\t\t\t2001:Rival"));

    // A fighter carries the report's description and no state yet.
    RoleVO* wolf = manager_->getRole(9, 4);
    ASSERT_NE(wolf, nullptr);
    playRoles(R"([{"roleType": 4, "roleId": 9, "roleName": "Wolf", "resource": "m01", "image": "w-01", "level": 10,
                  "grade": 3, "monsterId": 301, "monsterType": 2, "professionId": 6, "summoned": true}])");
    // getRole takes the id first and the type second, the reverse of the key: getRole(9, 4) finds
    // "4-9".
    RoleVO* fresh = manager_->getRole(9, 4);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, wolf) << "every fight has a roster of its own";
    EXPECT_EQ(fresh->getZQId(), 2000);
    EXPECT_EQ(fresh->getRoleName(), "Wolf");
    EXPECT_EQ(fresh->getResource(), "m01");
    EXPECT_EQ(fresh->getImage(), "w-01");
    EXPECT_EQ(fresh->getLevel(), 10);
    EXPECT_EQ(fresh->getGrade(), 3);
    EXPECT_EQ(fresh->getMonsterId(), 301);
    EXPECT_EQ(fresh->getMonsterType(), 2);
    EXPECT_EQ(fresh->getProfessionId(), 6);
    EXPECT_TRUE(fresh->getSummoned());
    // The report's description has no hit points, cell or status, so these fields are still 0 and
    // so is their sum. They are filled later, from a round's start state.
    EXPECT_EQ(fresh->getCurrentHp() + fresh->getMaxHp() + fresh->getMapX() + fresh->getStatus(), 0);
    EXPECT_EQ(fresh->getBuffs(), nullptr);
}

TEST_F(BattleRosterTest, RolesAreFoundByTypeAndId) {
    playFourFighters();
    RoleVO* hero = manager_->getRole(5, 1);
    RoleVO* rival = manager_->getRole(5, 3);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(rival, nullptr);
    EXPECT_NE(hero, rival);
    EXPECT_EQ(hero->getRoleName(), "Hero");
    // Three ways to miss: type 7 belongs to no side, id 5 exists only with types 1 and 3, and the
    // wolf is "4-9", so asking for "3-9" fails although both types defend.
    EXPECT_EQ(manager_->getRole(5, 7), nullptr);
    EXPECT_EQ(manager_->getRole(5, 2), nullptr);
    EXPECT_EQ(manager_->getRole(9, 3), nullptr) << "the key names the role type";
}

TEST_F(BattleRosterTest, ARoundStartStateIsCopiedIntoItsFighter) {
    playFourFighters();
    auto* status = FightRoleStatusVO::createWithJsonValue(parse(
        R"({"roleType": 4, "roleId": 9, "hp": 80, "mp": 12, "maxHp": 150, "maxMp": 20, "x": 7, "y": 3,
            "buffs": ["poison"]})"));
    RoleVO* wolf = manager_->getBattlingRole(status);
    // The result is the roster's own object and not a copy, so what the state writes is seen by
    // whoever asks getRole later.
    ASSERT_EQ(wolf, manager_->getRole(9, 4));
    EXPECT_EQ(wolf->getCurrentHp(), 80);
    EXPECT_EQ(wolf->getCurrentMp(), 12);
    EXPECT_EQ(wolf->getMaxHp(), 150);
    EXPECT_EQ(wolf->getMaxMp(), 20);
    EXPECT_EQ(std::make_pair(wolf->getMapX(), wolf->getMapY()), std::make_pair(7, 3));
    // Compares pointers: both hold the same array, so a change to one would show in the other.
    EXPECT_EQ(wolf->getBuffs(), status->getBuffs()) << "the fighter shares the state's buffs";
    // A state on a valid cell must log no refusal; otherwise the log checks in the loop below
    // would prove nothing.
    EXPECT_FALSE(LogSink::contains("refused"));

    // A state of a fighter that is not in the roster changes nothing.
    auto* stranger = FightRoleStatusVO::createWithJsonValue(parse(R"({"roleType": 4, "roleId": 10, "hp": 1})"));
    EXPECT_EQ(manager_->getBattlingRole(stranger), nullptr);
    EXPECT_EQ(manager_->getBattlingRole(nullptr), nullptr);

    // A cell off the field is refused; the rest of the state is taken.
    const struct {
        // Columns run from 0 to 8 and rows from 0 to 6, so (9, 0) and (0, 7) are the first cells
        // past the edge. The largest int checks that the range test does not overflow.
        int x, y;
    } offField[] = {{-1, 3}, {9, 0}, {0, 7}, {3, -1}, {2147483647, 0}};
    for (const auto& cell : offField) {
        SCOPED_TRACE(std::to_string(cell.x) + "," + std::to_string(cell.y));
        LogSink::clear();
        auto* away = FightRoleStatusVO::createWithJsonValue(parse(
            R"({"roleType": 4, "roleId": 9, "hp": 70, "x": )" + std::to_string(cell.x) +
            R"(, "y": )" + std::to_string(cell.y) + "}"));
        ASSERT_EQ(manager_->getBattlingRole(away), wolf);
        EXPECT_EQ(wolf->getCurrentHp(), 70);
        // The cell is taken or refused as a whole. For (0, 7) the x alone would be valid, yet the
        // fighter stays on (7, 3) and does not move to column 0.
        EXPECT_EQ(std::make_pair(wolf->getMapX(), wolf->getMapY()), std::make_pair(7, 3));
        EXPECT_TRUE(LogSink::contains("BattleField: refused the fighter cell"));
    }
}

TEST_F(BattleRosterTest, ActionsGetThePlaybackIdsOfTheirFighters) {
    playFourFighters();
    auto* skill = action<FightActionSkillVO>(
        R"({"type": 1, "actorId": 5, "actorType": 1, "targetId": 9, "targetType": 4, "skillCode": "SLASH",
            "effects": [{"takerType": 4, "takerId": 9}, {"takerType": 2, "takerId": 7},
                        {"takerType": 4, "takerId": 99}, null, {"takerType": 3, "takerId": 5}]})");
    EXPECT_EQ(skill->getActorZQId(), 1000);
    EXPECT_EQ(skill->getTargetZQId(), 2000);
    // The third taker, "4-99", is not in the roster and gets 0, but the walk goes on after it.
    // Only the null entry stops it: the fifth effect names "3-5", which is number 2001, and still
    // keeps 0.
    const int takers[] = {2000, 1001, 0};
    for (unsigned i = 0; i < 3; ++i) {
        auto* effect = at<FightEffectVO>(skill->getEffects(), i);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getTakerZQId(), takers[i]) << i;
    }
    ASSERT_NE(at<FightEffectVO>(skill->getEffects(), 4), nullptr);
    EXPECT_EQ(at<FightEffectVO>(skill->getEffects(), 4)->getTakerZQId(), 0) << "a placeholder ends the walk";

    auto* article = action<FightActionArticleVO>(
        R"({"type": 3, "actorId": 5, "actorType": 3, "targetId": 7, "targetType": 2, "articleId": 2001,
            "effects": [{"takerType": 2, "takerId": 7}]})");
    // This is the rival's number, the second defender after 2000. The articleId has the same value
    // by coincidence and plays no part in it.
    EXPECT_EQ(article->getActorZQId(), 2001);
    EXPECT_EQ(article->getTargetZQId(), 1001);
    EXPECT_EQ(at<FightEffectVO>(article->getEffects(), 0)->getTakerZQId(), 1001);

    // This action names neither actor nor target, so its effects' takers are all there is to
    // resolve.
    auto* status = action<FightActionStatusVO>(
        R"({"type": 2, "buff": "poison", "effects": [{"takerType": 1, "takerId": 5}]})");
    EXPECT_EQ(at<FightEffectVO>(status->getEffects(), 0)->getTakerZQId(), 1000);

    // The cell (8, 6) is the last one on the field, so it must still pass the range check that the
    // loop below fails.
    EXPECT_EQ(action<FightActionMoveVO>(R"({"type": 4, "actorId": 9, "actorType": 4, "x": 8, "y": 6})")
                  ->getActorZQId(),
              2000);
    EXPECT_EQ(action<FightActionDefenseVO>(R"({"type": 6, "actorId": 7, "actorType": 2})")->getActorZQId(), 1001);
    // Id 7 is in the roster only as "2-7". With type 4 the key is "4-7", which finds nobody, and
    // the id stays 0.
    EXPECT_EQ(action<FightActionDefenseVO>(R"({"type": 6, "actorId": 7, "actorType": 4})")->getActorZQId(), 0);
    EXPECT_EQ(manager_->setupFightAction(nullptr), nullptr);

    // A move to a cell off the field names no fighter, so the scene moves nobody.
    for (const char* target : {R"("x": 9, "y": 0)", R"("x": 0, "y": 7)", R"("x": -1, "y": 2)"}) {
        SCOPED_TRACE(target);
        LogSink::clear();
        auto* move =
            action<FightActionMoveVO>(std::string(R"({"type": 4, "actorId": 9, "actorType": 4, )") + target + "}");
        // The same actor got 2000 for a valid cell above, so the 0 comes from the target and not
        // from a failed lookup.
        EXPECT_EQ(move->getActorZQId(), 0);
        EXPECT_TRUE(LogSink::contains("BattleField: refused the move target cell"));
    }
}

TEST_F(BattleRosterTest, ASkillSoundsByElementOrModel) {
    playFourFighters();
    const struct {
        const char* name;
        int actorId, actorType;
        const char* code;
        const char* sound;
        // The number of database queries the setup may make. A fighter outside the roster offers
        // neither a profession nor a resource to ask by, so it must cost none.
        unsigned long queries;
    } cases[] = {
        // Player characters (types 1 and 3) by their profession's element (2: "WOD").
        {"player character attacking", 5, 1, "SLASH", "wood_slash.ogg", 1},
        {"player character defending", 5, 3, "SLASH", "wood_slash.ogg", 1},
        // The others by their resource, bound as it stands.
        {"mercenary", 7, 2, "SLASH", "slash.ogg", 1},
        {"a model without that sound", 9, 4, "SLASH", "", 1},
        {"a skill without a sound for the model", 7, 2, "GHOST", "", 1},
        {"a fighter not in the roster", 8, 2, "SLASH", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built here and not through the action helper, so that the query count can be read
        // between parsing and setup.
        auto* skill = FightActionSkillVO::createWithJsonValue(
            parse(R"({"type": 1, "actorId": )" + std::to_string(c.actorId) + R"(, "actorType": )" +
                  std::to_string(c.actorType) + R"(, "skillCode": ")" + c.code + R"("})"));
        const unsigned long before = db_.reader().getQueryCount();
        manager_->setupFightAction(skill);
        EXPECT_EQ(skill->getSkill()->getSoundSfx(), c.sound);
        // The reader's count runs on from case to case, so only the difference belongs to this
        // setup.
        EXPECT_EQ(db_.reader().getQueryCount() - before, c.queries) << "only the sound is asked for";
    }
}

TEST_F(BattleRosterTest, NamesThatAreNotPlainShowNoSheet) {
    const struct {
        const char* name;
        // Letters, digits, "-" and "_" pass, and so does an empty name. Separators, dots, spaces
        // and bytes outside ASCII do not.
        bool plain;
    } cases[] = {
        {"m01", true},    {"w-01_A", true},    {"", true},         {"../m01", false},   {"a/b", false},
        {"/etc", false},  {"m01.plist", false}, {"a b", false},     {"a\\b", false},     {"\xe7\x8b\xbc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogSink::clear();
        Json::Value fighter = parse(R"({"roleType": 1, "roleId": 5})");
        // The name is set on the parsed value and not pasted into the JSON text, where a backslash
        // would be read as an escape.
        fighter["resource"] = c.name;
        fighter["image"] = c.name;
        RoleVO* role = RoleVO::create(1000, FightRoleVO::createWithJsonValue(fighter));
        EXPECT_EQ(role->getResource(), c.plain ? c.name : "");
        EXPECT_EQ(role->getImage(), c.plain ? c.name : "");
        // The resource and the image are checked one by one, so a bad name in both gives two
        // refusals.
        EXPECT_EQ(LogSink::count("RoleVO: refused the"), c.plain ? 0u : 2u);
    }
}

}  // namespace
