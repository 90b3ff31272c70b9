// The battle report records: a report of two fights read whole, the battle
// database asked once per name while a report is read, containers that the reply
// does not hold as such, and records that are never sent.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Models/CEObject.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/BattleReportVO.h"
#include "Models/model/FigureVO.h"
#include "Models/model/FightActionVO.h"
#include "Models/model/FightEffectVO.h"
#include "Models/model/FightResultVO.h"
#include "Models/model/FightRoleStatusVO.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "database/BDBuff.h"
#include "database/BDEquipment.h"
#include "database/BDSfx.h"
#include "database/BDSkill.h"
#include "database/TestBattleDatabase.h"
#include "engine/base/AutoreleasePool.h"

using database_test::TestBattleDatabase;
using records_test::at;
using records_test::fixtureResult;
using records_test::keys;
using records_test::parse;

namespace {

// The tree as indented lines, one per record: what each record holds, "null" for
// a placeholder, "none" for a missing container.
class TreeText {
public:
    // Writes the report top down into out_ and returns all of it. The stream is never cleared, so
    // a second call on the same object would return both reports; use a new TreeText for each one.
    // The order of the lines is fixed here, and the expected text below depends on it.
    std::string of(BattleReportVO* report) {
        line(0, "report " + num(report->getBattleId()) + " type " + num(report->getType()) + "." +
                    num(report->getSubType()) + " victory " + num(report->getVictory()) + " defeatHome " +
                    num(report->getDefeatHome()));
        list<FightResultVO>(0, "fights", report->getFights(), [this](FightResultVO* f) { fight(f); });
        acquisitions("awards", report->getAwards());
        acquisitions("losses", report->getLosses());
        // The changes sit one record deeper than awards and losses. A missing changes record and a
        // missing array inside it both print as "none".
        acquisitions("changes", report->getChanges() ? report->getChanges()->getAcquisitions() : nullptr);
        // A missing actor leaves out the whole line, where a missing array is spelled out as
        // "none".
        if (FigureVO* actor = report->getActor()) line(0, "actor " + figure(actor));
        line(0, "mercenaries" + elements<FigureVO>(report->getMercenaries(),
                                                   [](FigureVO* f) { return num(f->getId()); }));
        return out_.str();
    }

private:
    // Takes long long so that battle ids and amounts such as 5000000000 pass unchanged; smaller
    // types widen to it.
    static std::string num(long long n) { return std::to_string(n); }
    // Names a role by type and id together: type 4 and id 9 read "4-9".
    static std::string side(int type, int id) { return num(type) + "-" + num(id); }
    static std::string figure(FigureVO* f) {
        return num(f->getId()) + " hp " + num(f->getHP()) + " mp " + num(f->getMP());
    }

    // Two blanks for each level, so depth 2 indents by four.
    void line(int depth, const std::string& text) { out_ << std::string(2 * depth, ' ') << text << "\n"; }

    // Each element of T through `visit`, a placeholder as "null"; "<what> none"
    // for no array.
    template <class T>
    void list(int depth, const char* what, engine::Array* array, const std::function<void(T*)>& visit) {
        // Only a missing array is reported. An empty one prints nothing at all, which keeps the
        // two apart in the text.
        if (!array) return line(depth, std::string(what) + " none");
        for (engine::Object* element : *array) {
            if (T* record = dynamic_cast<T*>(element)) {
                visit(record);
            } else {
                // The "?" stands for an element that is neither a T nor a placeholder. A wrong
                // class thus shows up as a difference in the text instead of being skipped.
                line(depth, dynamic_cast<CENull*>(element) ? "null" : "?");
            }
        }
    }

    // The elements of T on one line, each after a blank, a placeholder as "null";
    // " none" for no array.
    template <class T>
    static std::string elements(engine::Array* array, const std::function<std::string(T*)>& text) {
        // Starts with a blank, as each element does, so that the result can be put straight behind
        // a label: "mercenaries" and the elements 3 and null give "mercenaries 3 null".
        if (!array) return " none";
        std::string all;
        for (engine::Object* element : *array) {
            T* record = dynamic_cast<T*>(element);
            all += " " + (record ? text(record) : dynamic_cast<CENull*>(element) ? "null" : "?");
        }
        return all;
    }

    void fight(FightResultVO* f) {
        line(0, "fight " + f->getAttackerName() + " / " + f->getDefenderName());
        list<FightRoleVO>(1, "roles", f->getRoles(), [this](FightRoleVO* r) {
            line(1, "role " + side(r->getRoleType(), r->getRoleId()) + " " + r->getRoleName() + " " +
                        r->getResource() + " " + r->getImage() + " level " + num(r->getLevel()) + " grade " +
                        num(r->getGrade()) + " monster " + num(r->getMonsterId()) + "." + num(r->getMonsterType()) +
                        " profession " + num(r->getProfessionId()) + " summoned " + num(r->getSummoned()));
        });
        list<FightRoundVO>(1, "rounds", f->getRounds(), [this](FightRoundVO* r) { round(r); });
    }

    // States are printed before actions, whatever the order of the keys in the reply.
    void round(FightRoundVO* r) {
        line(1, "round");
        list<FightRoleStatusVO>(2, "states", r->getInitRoleStatus(), [this](FightRoleStatusVO* s) { state(2, s); });
        list<FightActionVO>(2, "actions", r->getActions(), [this](FightActionVO* a) { action(a); });
    }

    // The depth is a parameter because states appear in two places: at 2 in a round and at 4 below
    // the effect that summons a role.
    void state(int depth, FightRoleStatusVO* s) {
        // Three outcomes are kept apart: "none" for no dictionary, "-" for an empty one, otherwise
        // the buff names. In the expected text role 4-9 has "buffs -", so its dictionary exists
        // but is empty.
        std::string buffs = s->getBuffs() ? keys(s->getBuffs()) : "none";
        line(depth, "state " + side(s->getRoleType(), s->getRoleId()) + " hp " + num(s->getHp()) + "/" +
                        num(s->getMaxHp()) + " mp " + num(s->getMp()) + "/" + num(s->getMaxMp()) + " at " +
                        num(s->getX()) + "," + num(s->getY()) + " buffs " + (buffs.empty() ? "-" : buffs));
    }

    // Chooses by the class of the record, not by its type number, so the text also proves that the
    // reader made the right class. Skill, status and article go on to the shared effects list at
    // the end; move and defense return early, as no effects are printed for them.
    void action(FightActionVO* a) {
        engine::Array* effects = nullptr;
        if (auto* skill = dynamic_cast<FightActionSkillVO*>(a)) {
            // Prints the code next to the presentation's name. A missing presentation would read
            // '?', while an unknown code that still has one reads '', as NO_SUCH_SKILL does below.
            line(2, "skill " + side(skill->getActorType(), skill->getActorId()) + " > " +
                        side(skill->getTargetType(), skill->getTargetId()) + " mp " + num(skill->getMpCost()) + " " +
                        skill->getSkillCode() + " as '" + (skill->getSkill() ? skill->getSkill()->getName() : "?") +
                        "'");
            effects = skill->getEffects();
        } else if (auto* status = dynamic_cast<FightActionStatusVO*>(a)) {
            line(2, "status " + (status->getBuff() ? status->getBuff()->getName() : std::string("none")));
            effects = status->getEffects();
        } else if (auto* article = dynamic_cast<FightActionArticleVO*>(a)) {
            line(2, "article " + side(article->getActorType(), article->getActorId()) + " > " +
                        side(article->getTargetType(), article->getTargetId()) + " " + num(article->getArticleId()) +
                        " as '" + (article->getArticle() ? article->getArticle()->getName() : "?") + "'");
            effects = article->getEffects();
        } else if (auto* move = dynamic_cast<FightActionMoveVO*>(a)) {
            return line(2, "move " + side(move->getActorType(), move->getActorId()) + " to " + num(move->getX()) +
                               "," + num(move->getY()));
        } else if (auto* defense = dynamic_cast<FightActionDefenseVO*>(a)) {
            return line(2, "defense " + side(defense->getActorType(), defense->getActorId()));
        } else {
            // Reached by an action of none of the classes above. The type number is printed so
            // that the failing text says which one it was.
            return line(2, "action of type " + num(a->getType()));
        }
        list<FightEffectVO>(3, "effects", effects, [this](FightEffectVO* e) { effect(e); });
    }

    void effect(FightEffectVO* e) {
        // With the label in front this reads "data 1:-120 null 20:13" for two values around a
        // placeholder, or "data none" if the effect has no array.
        const std::string data = elements<FightEffectDataVO>(
            e->getData(), [](FightEffectDataVO* d) { return num(d->getType()) + ":" + num(d->getValue()); });
        std::string changes;
        // Left out completely when there are no changes. Otherwise the pairs follow the order of
        // the dictionary, each value as text, as in "poison=add".
        if (engine::Dictionary* buffChanges = e->getBuffChanges()) {
            changes = " changes";
            for (const auto& change : *buffChanges) {
                changes += " " + change.key + "=" + records_test::textOf(buffChanges, change.key);
            }
        }
        line(3, "effect " + side(e->getTakerType(), e->getTakerId()) + " data" + data + changes);
        // The summoned role is described by a full state record, so it goes through the same
        // printer, one level below its effect.
        if (FightRoleStatusVO* summon = e->getSummon()) state(4, summon);
    }

    void acquisitions(const char* what, engine::Array* list) {
        std::string text = what;
        if (!list) text += " none";
        // There is no return for a missing list, so the loop runs for null too. It relies on
        // engine::each giving an empty range then; "losses none" in the expected text passes
        // through here.
        for (AcquisitionVO* acquisition : engine::each<AcquisitionVO>(list)) {
            text += " " + num(acquisition->getTargetType()) + ":" + num(acquisition->getTargetId()) + " x" +
                    num(acquisition->getAmount() ? acquisition->getAmount()->getBaseValue() : -1);
        }
        line(0, text);
    }

    std::ostringstream out_;
};

// GoogleTest builds a new fixture for each test, so every test starts with its own battle database
// and its own pool.
class BattleReportRecordsTest : public testing::Test {
protected:
    // Reads the file again on each call and builds a new tree, so the queries of one reading can
    // be counted.
    BattleReportVO* fixtureReport() { return BattleReportVO::createWithJsonValue(fixtureResult("battle_report.json")); }

    // Members are destroyed in reverse order: the pool goes first, while the database is still
    // open.
    TestBattleDatabase db_;
    engine::PoolScope pool_;
};

TEST_F(BattleReportRecordsTest, AReportOfTwoFightsIsReadWhole) {
    BattleReportVO* report = fixtureReport();
    ASSERT_NE(report, nullptr);
    // Unknown action types (5, 7, a null element, a text) leave no trace; nulls of
    // record arrays stay as placeholders; what is missing or not an array is none.
    EXPECT_EQ(TreeText().of(report),
              "report 7001 type 3.2 victory 1 defeatHome 1\n"
              "fight Hero / Wolves\n"
              "  role 1-5 Hero r_hero h01 level 12 grade 0 monster 0.0 profession 2 summoned 0\n"
              "  null\n"
              "  role 4-9 Wolf m01 w-01 level 10 grade 3 monster 301.2 profession 0 summoned 1\n"
              "  round\n"
              "    state 1-5 hp 300/320 mp 80/90 at 1,3 buffs poison\n"
              "    null\n"
              "    state 4-9 hp 150/150 mp 0/0 at 7,3 buffs -\n"
              "    skill 1-5 > 4-9 mp 10 SLASH as 'Slash'\n"
              "      effect 4-9 data 1:-120 null 20:13 changes poison=add rate=0.500000 rounds=3\n"
              "      null\n"
              "    status poison\n"
              "      effect 1-5 data 10:-30\n"
              "    article 1-5 > 1-5 2001 as 'Healing Potion'\n"
              "      effect 1-5 data 11:50\n"
              "    move 4-9 to 6,2\n"
              "    defense 4-9\n"
              "  round\n"
              "    states none\n"
              "    skill 4-9 > 1-5 mp 0 GHOST as 'Ghost Step'\n"
              "      effect 4-11 data none\n"
              "        state 4-11 hp 40/40 mp 5/5 at 8,6 buffs Ogre's Rage\n"
              "    status none\n"
              "      effects none\n"
              "fight Hero / Rival\n"
              "  role 3-44 Rival r_rival h02 level 15 grade 0 monster 0.0 profession 2 summoned 0\n"
              "  role 2-8 Mercenary m01 m08 level 11 grade 0 monster 0.0 profession 0 summoned 0\n"
              "  round\n"
              "    state 3-44 hp 500/500 mp 100/100 at 6,1 buffs poison\n"
              "    skill 3-44 > 2-8 mp 25 NO_SUCH_SKILL as ''\n"
              "      effects none\n"
              "    skill 2-8 > 3-44 mp 5 SLASH as 'Slash'\n"
              "      effect 3-44 data none\n"
              "    article 2-8 > 2-8 2001 as 'Healing Potion'\n"
              "      effects none\n"
              "null\n"
              "awards 3:1 x5000000000\n"
              "losses none\n"
              "changes 3:2 x7\n"
              "actor 77 hp 300 mp 70\n"
              "mercenaries 3 null\n");

    // The presentation records are the database's, defaults included.
    auto* fight = at<FightResultVO>(report->getFights(), 1);
    // Each step passes null on, so a missing fight or round ends in the ASSERT below as a failed
    // test, not as a crash.
    auto* round = fight ? at<FightRoundVO>(fight->getRounds(), 0) : nullptr;
    auto* unknown = round ? at<FightActionSkillVO>(round->getActions(), 0) : nullptr;
    ASSERT_NE(unknown, nullptr);
    ASSERT_NE(unknown->getSkill(), nullptr) << "an unknown code still has a presentation";
    // The presentation carries the code that was asked for although the database has no such
    // skill, and its other values are defaults, such as the gap.
    EXPECT_EQ(unknown->getSkill()->getCode(), "NO_SUCH_SKILL");
    EXPECT_EQ(unknown->getSkill()->getGap(), BDSkill::kDefaultGap);
    auto* slash = round ? at<FightActionSkillVO>(round->getActions(), 1) : nullptr;
    ASSERT_NE(slash, nullptr);
    ASSERT_NE(slash->getSkill()->getTakerSfx(), nullptr);
    // A known skill brings its effect record along, already resolved to a name.
    EXPECT_EQ(slash->getSkill()->getTakerSfx()->getSfx(), "flame_burst");
    EXPECT_EQ(slash->getActorZQId(), 0) << "playback ids wait for the roster";
}

TEST_F(BattleReportRecordsTest, EachNameIsAskedOnceWhileAReportIsRead) {
    BattleDB& db = db_.reader();
    // The counter is a running total, so each measurement takes the value before and subtracts it
    // afterwards.
    const unsigned long before = db.getQueryCount();
    BattleReportVO* report = fixtureReport();
    const unsigned long asked = db.getQueryCount() - before;

    // The fixture names three skills, three buffs (one unknown, one empty) and one
    // item, several of them many times: as many statements as asking each once.
    const unsigned long once = db.getQueryCount();
    // These direct calls set the yardstick. Comparing with their cost, instead of a fixed number,
    // keeps the test valid if one lookup takes several statements.
    for (const char* code : {"SLASH", "GHOST", "NO_SUCH_SKILL"}) db.getBDSkillByCode(code);
    // Names that find nothing are on the list too. A reader that remembered only hits would ask
    // for "unknown" each time it occurs and exceed the count.
    for (const char* name : {"poison", "unknown", "Ogre's Rage", ""}) db.getBDBuffByName(name);
    db.getBDEquipmentById(2001);
    EXPECT_EQ(asked, db.getQueryCount() - once);

    // Each action still holds a presentation of its own: the playback sets a
    // skill's sound per action.
    auto* first = at<FightActionSkillVO>(at<FightRoundVO>(at<FightResultVO>(report->getFights(), 0)->getRounds(), 0)
                                             ->getActions(),
                                         0);
    // The same skill as above, SLASH, but from the second fight, where it is the second action.
    // Both were served by a single lookup.
    auto* again = at<FightActionSkillVO>(at<FightRoundVO>(at<FightResultVO>(report->getFights(), 1)->getRounds(), 0)
                                             ->getActions(),
                                         1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    // Handing out one remembered object twice would pass the count above and fail here.
    ASSERT_NE(first->getSkill(), again->getSkill());
    first->getSkill()->setSoundSfx("slash.ogg");
    // The sound set on the first action must not show on the second one.
    EXPECT_EQ(again->getSkill()->getSoundSfx(), "");
    // The copy is shallow: both presentations point to the same effect record, so changing that
    // record would be seen by both, unlike the sound.
    EXPECT_EQ(again->getSkill()->getAttackerSfx(), first->getSkill()->getAttackerSfx()) << "effects are shared";

    // Outside a report every record asks for itself.
    const unsigned long alone = db.getQueryCount();
    FightActionStatusVO::createWithJsonValue(parse(R"({"type": 2, "buff": "unknown"})"));
    FightActionStatusVO::createWithJsonValue(parse(R"({"type": 2, "buff": "unknown"})"));
    // Two statements for the same name: what a report remembers does not reach records read on
    // their own, and the miss of the first call is not kept for the second.
    EXPECT_EQ(db.getQueryCount() - alone, 2u);
}

TEST_F(BattleReportRecordsTest, ContainersAreReadOnlyFromTheirOwnKind) {
    // The first four bodies have no array under "fights", be it missing, null, a number or an
    // object, and give a null container. The empty array gives an existing one. The last two count
    // actions: types 5 and 7 and the element without a type are dropped, which leaves 1 of 4; of
    // the loosely typed values, 2 of 3 are taken as known types.
    const struct {
        const char* body;
        bool hasFights;
        unsigned actions;  // of the first round of the first fight
    } cases[] = {
        {R"({})", false, 0},
        {R"({"fights": null})", false, 0},
        {R"({"fights": 3})", false, 0},
        {R"({"fights": {"0": {}}})", false, 0},
        {R"({"fights": []})", true, 0},
        {R"({"fights": [{"rounds": [{"actions": [{"type": 5}, {"type": 7}, {"type": 1}, {}]}]}]})", true, 1},
        {R"({"fights": [{"rounds": [{"actions": [{"type": "1"}, {"type": true}, {"type": 4.9}]}]}]})", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        BattleReportVO* report = BattleReportVO::createWithJsonValue(parse(c.body));
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->getFights() != nullptr, c.hasFights);
        // Called even if the container is null or empty, so this relies on at() returning null in
        // both cases.
        auto* fight = at<FightResultVO>(report->getFights(), 0);
        auto* round = fight ? at<FightRoundVO>(fight->getRounds(), 0) : nullptr;
        // A missing round or a missing action array counts as 0, which lets the cases without
        // fights share this check.
        EXPECT_EQ(round && round->getActions() ? round->getActions()->count() : 0u, c.actions);
    }

    // Buff names: one entry per known name, the last one given winning.
    auto* state = FightRoleStatusVO::createWithJsonValue(parse(R"({"buffs": ["poison", "poison", "unknown"]})"));
    // Three names are sent and one key remains: the repeated "poison" falls on the same key and
    // "unknown" gets none.
    EXPECT_EQ(keys(state->getBuffs()), "poison");
    // A single text is not taken as a list of one.
    EXPECT_EQ(FightRoleStatusVO::createWithJsonValue(parse(R"({"buffs": "poison"})"))->getBuffs(), nullptr);

    // Buff changes only from an object; a summon only when there is one.
    auto* effect = FightEffectVO::createWithJsonValue(parse(R"({"buffChanges": ["a"], "data": {"type": 1}})"));
    EXPECT_EQ(effect->getBuffChanges(), nullptr);
    // The mirror case: data is read only from an array, so a lone object is not wrapped into one.
    EXPECT_EQ(effect->getData(), nullptr);
    EXPECT_EQ(effect->getSummon(), nullptr);
    // A null body gives no record at all, whereas the empty object above gives a record with empty
    // fields. Callers have to check the result before using it.
    EXPECT_EQ(BattleReportVO::createWithJsonValue(parse("null")), nullptr);
}

TEST_F(BattleReportRecordsTest, NoRecordOfTheTreeIsEverSent) {
    // One body serves all the records, with values for several of them. They are thus not all
    // blank, and an output of null cannot be put down to a lack of data.
    const Json::Value body = parse(R"({"type": 1, "battleId": 3, "roleId": 4, "takerId": 5, "skillCode": "SLASH"})");
    // The creators are kept as functions, so each record is made in its own turn of the loop. They
    // refer to the body by reference, which holds because it is declared first and outlives them.
    const std::vector<std::function<JsonObject*()>> records = {
        [&] { return BattleReportVO::createWithJsonValue(body); },
        [&] { return FightResultVO::createWithJsonValue(body); },
        [&] { return FightRoleVO::createWithJsonValue(body); },
        [&] { return FightRoundVO::createWithJsonValue(body); },
        [&] { return FightRoleStatusVO::createWithJsonValue(body); },
        [&] { return FightActionVO::createWithJsonValue(body); },
        [&] { return FightActionSkillVO::createWithJsonValue(body); },
        [&] { return FightActionStatusVO::createWithJsonValue(body); },
        [&] { return FightActionArticleVO::createWithJsonValue(body); },
        [&] { return FightActionMoveVO::createWithJsonValue(body); },
        [&] { return FightActionDefenseVO::createWithJsonValue(body); },
        [&] { return FightEffectVO::createWithJsonValue(body); },
        [&] { return FightEffectDataVO::createWithJsonValue(body); },
    };
    for (const auto& make : records) {
        JsonObject* record = make();
        ASSERT_NE(record, nullptr);
        // Comes after the ASSERT because typeid on a dereferenced null pointer throws. It yields
        // the class actually made, which names the record in a failure message.
        SCOPED_TRACE(typeid(*record).name());
        // The text is a JSON null followed by the line break that the writer adds, so the
        // comparison has to include it.
        EXPECT_EQ(record->toJsonString(), "null\n");
    }
}

}  // namespace
